#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/setup/EngineWorld.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

namespace {

// A component with one field of every kind the loader understands.
struct Ficha : Component {
  float velocidad = 1.5f;
  int vueltas = 3;
  bool activo = false;
  std::string nombre = "x";
  Vec2 punto{0, 0};
  Vec3 lugar{0, 0, 0};
  Color color{};
  std::vector<int> tabla;
  std::vector<bool> bloqueados;
  // A scene gives a reference as an object path. For pareja the path leads to an object and the
  // loader takes the Ficha on it, so an object without one is an error.
  Object* destino = nullptr;
  Ficha* pareja = nullptr;
  std::vector<Object*> camino;
  // Given by bare name: "coche_rojo" finds art/coche_rojo.svg.
  const Picture* dibujo = nullptr;
  const Template* plantilla = nullptr;
  int secreto = 7;  // Private: reported, never set from a file.
  // Stays -1 until Created runs, then holds the vueltas seen at that moment; this shows whether
  // values from a file or an override were in place by then.
  int createdSawVueltas = -1;
  void Created() override { createdSawVueltas = vueltas; }

  // The names given here are the keys a scene may use. createdSawVueltas is not listed, so a scene
  // cannot set it.
  static void Describe(TypeBuilder<Ficha>& t) {
    t.Field("velocidad", &Ficha::velocidad)
        .Field("vueltas", &Ficha::vueltas)
        .Field("activo", &Ficha::activo)
        .Field("nombre", &Ficha::nombre)
        .Field("punto", &Ficha::punto)
        .Field("lugar", &Ficha::lugar)
        .Field("color", &Ficha::color)
        .Field("tabla", &Ficha::tabla)
        .Field("bloqueados", &Ficha::bloqueados)
        .Field("destino", &Ficha::destino)
        .Field("pareja", &Ficha::pareja)
        .Field("camino", &Ficha::camino)
        .Field("dibujo", &Ficha::dibujo)
        .Field("plantilla", &Ficha::plantilla)
        .ReadOnly("secreto", &Ficha::secreto);
  }
};

// Records its start and its destruction under its id. The list pointer is not a registered field,
// so a test has to hand it over after the load and before the first frame, when Started runs; a
// Journal without it stays silent.
struct Journal : Component {
  std::vector<std::string>* lines = nullptr;
  std::string id;
  static void Describe(TypeBuilder<Journal>& t) { t.Field("id", &Journal::id); }
  void Started() override {
    if (lines) lines->push_back(id + ".started");
  }
  void Destroyed() override {
    if (lines) lines->push_back(id + ".destroyed");
  }
};

// A content folder of its own per test, removed afterwards.
struct Content : ::testing::Test {
  testutil::ScratchDir scratch{"derrape-scenes"};
  // Initialised from scratch, so it must stay declared below it.
  fs::path dir = scratch.Path();
  std::vector<std::string> lines;  // Journal output; declared first, so it outlives the world.
  std::unique_ptr<World> world;

  void SetUp() override {
    // An ofstream does not create missing folders, so these must exist before the first Write.
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "art");
    fs::create_directories(dir / "templates");
    Write("art/coche_rojo.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="100"></svg>)");
    // vueltas is 1 here and 3 by default, so a copy shows whether the template's value reached it.
    // The child gives overrides a nested component to aim at.
    Write("templates/Cono.json",
          R"({"name": "Cono", "tag": "Cono", "components": [{"type": "Ficha", "vueltas": 1}],
        "children": [{"name": "Sombra", "components": [{"type": "Ficha"}]}]})");
  }
  // Ends the world while the journal list and the scratch folder still exist.
  void TearDown() override { world.reset(); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a load
  // reads it.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Replacing the world destroys the previous one, and references into it go stale. Types belong
  // to a world, so they are registered again each time.
  World& Make() {
    WorldSettings s;
    s.contentDir = dir.string();
    world = std::make_unique<EngineWorld>(s);
    world->Types().Add<Ficha>("Ficha");
    world->Types().Add<Journal>("Journal");
    return *world;
  }
  // Loads the scene text and returns the error message, or "" when it loaded.
  std::string LoadError(const std::string& sceneText) {
    // Written before the world is made. A scene file added to a world that already exists is
    // registered by hand with AddFile, as the template test does.
    Write("scenes/Prueba.json", sceneText);
    Make();
    // LoadSceneNow reports failure by throwing. The world outlives the exception, so a caller can
    // check what the failed load left in it.
    try {
      world->LoadSceneNow("Prueba");
      return "";
    } catch (const std::exception& e) {
      return e.what();
    }
  }
};

}  // namespace

TEST_F(Content, SetsEveryKindOfFieldAndResolvesReferences) {
  // Coche refers to Rival, which comes later in the file, so references can only be resolved after
  // the objects have been created.
  ASSERT_EQ(LoadError(R"({
    "layers": ["Puente"],
    "objects": [
      {"name": "Circuito", "children": [{"name": "Camino", "children": [{"name": "WP0"}, {"name": "WP1"}]}]},
      {"name": "Coche", "tag": "Player", "layer": "Puente", "position": [1, 2], "rotation": 90, "scale": 2,
       "components": [{"type": "Ficha", "velocidad": 4, "vueltas": 5, "activo": true, "nombre": "rojo",
                       "punto": [1, 2], "lugar": [1, 2, 3], "color": "#ff000080", "tabla": [1, 2, 3],
                       "bloqueados": [true, false], "destino": "Circuito/Camino", "pareja": "Rival",
                       "camino": ["Circuito/Camino/WP0", "Circuito/Camino/WP1"], "dibujo": "coche_rojo",
                       "plantilla": "Cono"}]},
      {"name": "Rival", "active": false, "components": [{"type": "Ficha", "enabled": false}]}
    ]})"),
            "");
  Object* coche = world->Find("Coche");
  ASSERT_NE(coche, nullptr);
  auto* f = coche->Get<Ficha>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(coche->Tag(), "Player");
  EXPECT_EQ(world->Layers().Name(coche->Layer()), "Puente");
  // Short forms are filled in: a position of two numbers gets z = 0, a plain rotation is degrees
  // about z, and a single scale goes to all three axes.
  EXPECT_EQ(coche->GetTransform().LocalPosition(), Vec3(1, 2, 0));
  EXPECT_NEAR(AngleZDegrees(coche->GetTransform().LocalRotation()), 90.0f, 1e-4f);
  EXPECT_EQ(coche->GetTransform().LocalScale(), Vec3(2, 2, 2));
  EXPECT_FLOAT_EQ(f->velocidad, 4.0f);
  EXPECT_EQ(f->createdSawVueltas, 5);  // Created runs once the fields are set.
  EXPECT_TRUE(f->activo);
  EXPECT_EQ(f->nombre, "rojo");
  EXPECT_EQ(f->lugar, Vec3(1, 2, 3));
  // The last pair of "#ff000080" is alpha: 0x80 = 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(f->color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(f->tabla, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(f->bloqueados, (std::vector<bool>{true, false}));
  EXPECT_EQ(f->destino, world->Find("Circuito/Camino"));
  ASSERT_NE(f->pareja, nullptr);  // Inactive objects and disabled components are still referable.
  EXPECT_EQ(f->pareja->GetObject().Name(), "Rival");
  EXPECT_FALSE(f->pareja->Enabled());
  ASSERT_EQ(f->camino.size(), 2u);
  EXPECT_EQ(f->camino[1]->Name(), "WP1");
  ASSERT_NE(f->dibujo, nullptr);
  EXPECT_EQ(f->dibujo->pixels, Vec2(60, 100));
  ASSERT_NE(f->plantilla, nullptr);
  EXPECT_EQ(f->secreto, 7);
  EXPECT_EQ(world->CurrentScene(), "Prueba");
}

TEST_F(Content, ErrorsNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* scene;
    std::vector<const char*> mustContain;
  };
  // The two overflow cases fail at different stages. 1E400 is beyond a double (about 1.8E308), so
  // the parser refuses the text; 1E39 parses, but is beyond a float (about 3.4E38), so the
  // transform is refused and the object can be named.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Nada"}]}]})",
       {"Prueba.json", "\"A\"", "unknown component type \"Nada\""}},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Ficha", "rapidez": 1}]}]}]})",
       {"Prueba.json", "object \"A/B\"", "Ficha.rapidez", "unknown field"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Ficha", "vueltas": "tres"}]}]})",
       {"Ficha.vueltas", "expected an integer, got a string"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Ficha", "vueltas": 1.5}]}]})",
       {"Ficha.vueltas", "integer"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Ficha", "tabla": [1, "x"]}]}]})",
       {"Ficha.tabla", "element 1"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Ficha", "destino": "No/Existe"}]}]})",
       {"object \"A\"", "Ficha.destino", "no object at path \"No/Existe\""}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Ficha", "pareja": "B"}]}, {"name": "B"}]})",
       {"Ficha.pareja", "has no Ficha component"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Ficha", "dibujo": "nada"}]}]})",
       {"Ficha.dibujo", "no picture named \"nada\""}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Ficha", "secreto": 1}]}]})",
       {"Ficha.secreto", "private"}},
      {R"({"objects": [{"name": "A", "layer": "Nube"}]})",
       {"object \"A\": layer", "no collision layer named \"Nube\""}},
      {R"({"objects": [{"name": "A", "position": [1]}]})", {"object \"A\": transform"}},
      {R"({"objects": [{"name": "A", "color": [1]}]})", {"unknown key \"color\""}},
      {R"({"objects": [{"tag": "x"}]})", {"needs a \"name\""}},
      {R"({"objects": [{"name": "A", "template": "Nada"}]})", {"no template named \"Nada\""}},
      {R"({"objects": {}})", {"\"objects\" must be an array"}},
      {R"({"objects": [)", {"Prueba.json", "not valid JSON"}},
      {R"({"objects": [{"name": "A", "position": [1E400, 0]}]})",
       {"Prueba.json", "not valid JSON"}},
      // Finite as a double, infinite as the float it is loaded into.
      {R"({"objects": [{"name": "A", "position": [1E39, 0]}]})",
       {"object \"A\": transform", "out of range"}},
      {R"([1, 2])", {"a scene is a JSON object"}},
  };
  for (const auto& c : cases) {
    // Each case gets a new world, so leftovers of one cannot hide or cause a failure in the next.
    const std::string error = LoadError(c.scene);
    ASSERT_FALSE(error.empty()) << c.scene;
    for (const char* part : c.mustContain) EXPECT_NE(error.find(part), std::string::npos) << error;
    // In the "A/B" case the error sits in the child, after its parent was read; the parent must
    // not stay behind either.
    EXPECT_TRUE(world->Roots().empty()) << "half a scene was left behind by " << c.scene;
  }
}

TEST_F(Content, SurvivorsAreCarriedOverAndTheRestIsReplaced) {
  Write(
      "scenes/Uno.json",
      R"({"objects": [{"name": "Estado", "survivesLoad": true, "components": [{"type": "Journal", "id": "estado"}]},
                                           {"name": "Menu", "components": [{"type": "Journal", "id": "menu"}]}]})");
  Write("scenes/Dos.json",
        R"({"objects": [{"name": "Pista", "components": [{"type": "Journal", "id": "pista"}]}]})");
  World& w = Make();
  w.LoadSceneNow("Uno");
  for (auto* j : w.Find("Estado")->GetAll<Journal>()) j->lines = &lines;
  w.Find("Menu")->Get<Journal>()->lines = &lines;
  w.RunFrame(0.02f);
  // Only asks for the switch; RunFrame carries it out at its end.
  w.LoadScene("Dos");
  EXPECT_EQ(w.CurrentScene(), "Uno");  // Not before the end of the frame.
  w.RunFrame(0.02f);
  EXPECT_EQ(w.CurrentScene(), "Dos");
  EXPECT_NE(w.Find("Estado"), nullptr);
  EXPECT_EQ(w.Find("Menu"), nullptr);
  EXPECT_NE(w.Find("Pista"), nullptr);
  // "estado" has no destroyed line because its object was carried over, and "pista" has no line at
  // all because its Journal never got the list.
  EXPECT_EQ(lines, (std::vector<std::string>{"estado.started", "menu.started", "menu.destroyed"}));
  w.LoadScene("NoHay");  // Unknown: logged, ignored.
  w.RunFrame(0.02f);
  EXPECT_EQ(w.CurrentScene(), "Dos");
  // Only scenes that loaded are listed, so the unknown name is absent.
  EXPECT_EQ(w.ScenesLoaded(), (std::vector<std::string>{"Uno", "Dos"}));
  EXPECT_NE(w.GetLog().Lines().back().find("NoHay"), std::string::npos);
}

TEST_F(Content, ABrokenSceneLeavesTheCurrentOneRunning) {
  Write("scenes/Uno.json", R"({"objects": [{"name": "Menu"}]})");
  // X is valid and stands before the broken Y, so this also checks that objects read before the
  // error are discarded.
  Write("scenes/Mala.json",
        R"({"objects": [{"name": "X"}, {"name": "Y", "components": [{"type": "Nada"}]}]})");
  World& w = Make();
  w.LoadSceneNow("Uno");
  w.LoadScene("Mala");
  // A requested load that fails does not throw out of the frame as LoadSceneNow does: the message
  // goes to the log and the current scene stays.
  w.RunFrame(0.02f);
  EXPECT_EQ(w.CurrentScene(), "Uno");
  EXPECT_NE(w.Find("Menu"), nullptr);
  EXPECT_EQ(w.Find("X"), nullptr);
  EXPECT_NE(w.GetLog().Lines().back().find("unknown component type"), std::string::npos);
}

TEST_F(Content, BackgroundLoadIsReadyOnALaterFrame) {
  Write("scenes/Uno.json", R"({"objects": [{"name": "Menu"}]})");
  Write("scenes/Dos.json", R"({"objects": [{"name": "Pista"}]})");
  World& w = Make();
  w.LoadSceneNow("Uno");
  // Held by reference, because the world updates it: ready turns true in the first frame, done
  // together with the switch in the second.
  const SceneLoad& load = w.LoadSceneInBackground("Dos");
  EXPECT_FALSE(load.ready);
  w.RunFrame(0.02f);
  EXPECT_TRUE(load.ready);
  EXPECT_EQ(w.CurrentScene(), "Uno");
  w.RunFrame(0.02f);
  EXPECT_TRUE(load.done);
  EXPECT_EQ(w.CurrentScene(), "Dos");
  // An unknown scene still returns a load to look at, one that is not ready, instead of throwing.
  EXPECT_FALSE(w.LoadSceneInBackground("Nada").ready);
}

TEST_F(Content, CodeBuiltScenesComeFromTheRegistry) {
  World& w = Make();
  // No file has this name; the function fills the world when the scene is loaded.
  w.Scenes().AddBuilder("Pista7", [](World& world) { world.CreateObject("Meta").SetTag("Meta"); });
  w.LoadSceneNow("Pista7");
  EXPECT_NE(w.FindWithTag("Meta"), nullptr);
  EXPECT_TRUE(w.Scenes().Has("Pista7"));
}

TEST_F(Content, ABuilderBuildsInPlaceOfAFileWhichStaysReadable) {
  World& w = Make();
  Write("scenes/Doble.json", R"({"objects": [{"name": "DelFichero"}]})");
  const std::string path = (dir / "scenes/Doble.json").string();
  w.Scenes().AddFile("Doble", path);
  w.Scenes().AddBuilder("Doble", [](World& world) { world.CreateObject("DelConstructor"); });
  EXPECT_EQ(w.Scenes().File("Doble"), path);
  for (bool fondo : {false, true}) {
    SCOPED_TRACE(fondo ? "in the background" : "at once");
    if (fondo) {
      w.LoadSceneInBackground("Doble");
      for (int i = 0; i < 3; ++i) w.RunFrame(0.02f);
    } else {
      w.LoadSceneNow("Doble");
    }
    EXPECT_NE(w.Find("DelConstructor"), nullptr);
    EXPECT_EQ(w.Find("DelFichero"), nullptr);
  }
}

TEST_F(Content, TemplatesInstantiateWithOverrides) {
  World& w = Make();
  const Template* cono = w.GetResources().FindTemplate("Cono");
  ASSERT_NE(cono, nullptr);
  // An override key is a component type on the copy's root, or a child path, a colon and the type:
  // "Sombra:Ficha" reaches the Ficha on the child.
  Object& a = w.Instantiate(
      *cono, {3, 4, 0}, RotationZ(45), nullptr,
      Json::parse(R"({"Ficha": {"vueltas": 9}, "Sombra:Ficha": {"nombre": "sombra"}})"));
  Object& b = w.Instantiate(*cono, {0, 0, 0}, Quat(1, 0, 0, 0));
  EXPECT_EQ(a.GetTransform().Position(), Vec3(3, 4, 0));
  EXPECT_EQ(a.Get<Ficha>()->vueltas, 9);
  // Overrides are in place before Created runs: it sees 9, not the template's 1.
  EXPECT_EQ(a.Get<Ficha>()->createdSawVueltas, 9);
  EXPECT_EQ(a.FindPath("Sombra")->Get<Ficha>()->nombre, "sombra");
  // Made after the copy with 9, yet it has the template's 1: overrides belong to one copy and
  // leave the template alone.
  EXPECT_EQ(b.Get<Ficha>()->vueltas, 1);
  EXPECT_EQ(w.FindAllWithTag("Cono").size(), 2u);
  EXPECT_THROW(
      w.Instantiate(*cono, {}, Quat(1, 0, 0, 0), nullptr, Json::parse(R"({"Ficha": {"nada": 1}})")),
      SceneError);
  EXPECT_EQ(w.FindAllWithTag("Cono").size(), 2u);  // The failed copy is gone.

  // A scene object may start from a template too.
  Write("scenes/Conos.json",
        R"({"objects": [{"name": "Cono7", "template": "Cono", "position": [7, 0],
                                              "overrides": {"Ficha": {"vueltas": 4}}}]})");
  w.Scenes().AddFile("Conos", (dir / "scenes/Conos.json").string());
  w.LoadSceneNow("Conos");
  Object* c7 = w.Find("Cono7");
  ASSERT_NE(c7, nullptr);
  // The scene object gives the name and the overrides; the tag and the child come from the
  // template.
  EXPECT_EQ(c7->Tag(), "Cono");
  EXPECT_EQ(c7->Get<Ficha>()->vueltas, 4);
  EXPECT_NE(c7->FindPath("Sombra"), nullptr);
}
