// Fields that a component does not declare itself: members of a base class, registered once in
// the base, and members of a struct the component holds. They list, load, refuse to be set
// when private, report and read as none once what they point at goes, like the component's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "engine/content/Report.h"
#include "engine/core/World.h"
#include "engine/setup/EngineWorld.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// The part two kinds of gauge share, listed once.
struct Medidor : Component {
  Object* objetivo = nullptr;
  float escala = 1;
  int LecturasHechas() const { return lecturas_; }

  // A template, so that the builder of whichever type derives from this one can be passed in: the
  // fields are then registered for that type, under its own name. Being a member, it can also list
  // the private lecturas_.
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("objetivo", &Medidor::objetivo)
        .Field("escala", &Medidor::escala)
        .ReadOnly("lecturas", &Medidor::lecturas_);
  }

 private:
  int lecturas_ = 4;
};

// A group of values held as one member.
struct Aguja {
  float angulo = 0;
  Object* marca = nullptr;
  int vueltas = 2;  // Private state of the needle.
};

struct Velocimetro : Medidor {
  float maximo = 200;
  Aguja aguja;

  static void Describe(TypeBuilder<Velocimetro>& t) {
    // Called first, which puts the base's fields ahead of the type's own in every listing. Without
    // this call a scene could not set them, since this Describe hides the base's.
    Medidor::Describe(t);
    // A field inside a part takes two member pointers, first the part and then the member in it.
    // It is listed flat, as "angulo", with no mention of aguja.
    t.Field("maximo", &Velocimetro::maximo)
        .Field("angulo", &Velocimetro::aguja, &Aguja::angulo)
        .Field("marca", &Velocimetro::aguja, &Aguja::marca)
        .ReadOnly("vueltas", &Velocimetro::aguja, &Aguja::vueltas);
  }
};

// Adds no field: takes the base's description as it is.
struct Termometro : Medidor {};

std::vector<std::string> FieldNames(World& world, const std::string& type) {
  std::vector<std::string> names;
  const ComponentType* t = world.Types().Find(type);
  // An unknown type gives an empty list, which fails the comparison in a test instead of
  // dereferencing null.
  if (!t) return names;
  for (const FieldInfo& f : t->Fields()) names.push_back(f.name);
  return names;
}

struct GaugeWorld {
  // world is declared further down but, as a member, is already built when this body runs.
  GaugeWorld() {
    world.Types().Add<Velocimetro>("Velocimetro");
    world.Types().Add<Termometro>("Termometro");
  }
  // The loader's message for `component` on an object "Panel", empty when it loaded.
  std::string Load(const std::string& component) {
    try {
      // The text is spliced into the component array as it is, so one argument may hold several
      // components separated by commas. Coche and Meta are there as targets for references.
      BuildScene(world, R"({"objects": [{"name": "Coche"}, {"name": "Meta"},
        {"name": "Panel", "components": [)" +
                            component + "]}]}");
    } catch (const SceneError& e) {
      return e.what();
    }
    return "";
  }
  EngineWorld world;
};

}  // namespace

TEST(InheritedFields, BaseFieldsComeFirstThenOwnAndPartFieldsInOrder) {
  GaugeWorld g;
  EXPECT_EQ(FieldNames(g.world, "Velocimetro"),
            (std::vector<std::string>{"objetivo", "escala", "lecturas", "maximo", "angulo", "marca",
                                      "vueltas"}));
  EXPECT_EQ(FieldNames(g.world, "Termometro"),
            (std::vector<std::string>{"objetivo", "escala", "lecturas"}));
  const ComponentType* t = g.world.Types().Find("Velocimetro");
  ASSERT_NE(t, nullptr);
  std::vector<bool> readOnly;
  for (const FieldInfo& f : t->Fields()) readOnly.push_back(f.readOnly);
  // Lines up with the names above: the two read-only fields are lecturas at index 2 and vueltas at
  // index 6.
  EXPECT_EQ(readOnly, (std::vector<bool>{false, false, true, false, false, false, true}));
}

TEST(InheritedFields, ASceneSetsBaseOwnAndPartFields) {
  GaugeWorld g;
  ASSERT_EQ(g.Load(R"({"type": "Velocimetro", "objetivo": "Coche", "escala": 2.5,
                       "maximo": 320, "angulo": 45, "marca": "Meta"},
                      {"type": "Termometro", "objetivo": "Meta", "escala": 0.5})"),
            "");
  Object* panel = g.world.Find("Panel");
  ASSERT_NE(panel, nullptr);
  const auto* v = panel->Get<Velocimetro>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->objetivo, g.world.Find("Coche"));
  // Exact comparison works because 2.5, 320, 45 and 0.5 have no rounding error as floats.
  EXPECT_EQ(v->escala, 2.5f);
  EXPECT_EQ(v->maximo, 320.0f);
  EXPECT_EQ(v->aguja.angulo, 45.0f);
  EXPECT_EQ(v->aguja.marca, g.world.Find("Meta"));
  // Both gauges sit on one object and set the same base fields, so this shows that each keeps its
  // own values.
  const auto* t = panel->Get<Termometro>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->objetivo, g.world.Find("Meta"));
  EXPECT_EQ(t->escala, 0.5f);
}

TEST(InheritedFields, PrivateBaseAndPartFieldsAreRefusedByName) {
  struct Case {
    const char* component;
    const char* field;
  };
  // The message must name the component type used in the scene, not Medidor or Aguja, where the
  // field is declared.
  for (const Case& c : {Case{R"({"type": "Velocimetro", "lecturas": 1})", "Velocimetro.lecturas"},
                        Case{R"({"type": "Velocimetro", "vueltas": 1})", "Velocimetro.vueltas"},
                        Case{R"({"type": "Termometro", "lecturas": 1})", "Termometro.lecturas"}}) {
    GaugeWorld g;
    const std::string error = g.Load(c.component);
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
    EXPECT_NE(error.find("private"), std::string::npos) << error;
  }
  GaugeWorld g;
  // angulo may be set, so this gets past the private check and fails on the value's type, still
  // under the flat name.
  const std::string error = g.Load(R"({"type": "Velocimetro", "angulo": "recto"})");
  EXPECT_NE(error.find("Velocimetro.angulo"), std::string::npos) << error;
  EXPECT_NE(error.find("expected a number"), std::string::npos) << error;
}

TEST(InheritedFields, TheReportShowsEveryFieldUnderItsName) {
  GaugeWorld g;
  ASSERT_EQ(g.Load(R"({"type": "Velocimetro", "objetivo": "Coche", "angulo": 90})"), "");
  const Json report = ObjectReport(*g.world.Find("Panel"));
  // Points into report, which therefore has to stay alive and unchanged while it is used.
  const Json* fields = nullptr;
  for (const Json& c : report["components"]) {
    if (c.value("type", "") == "Velocimetro") fields = &c["fields"];
  }
  ASSERT_NE(fields, nullptr) << report.dump(2);
  std::vector<std::string> keys;
  for (const auto& [key, value] : fields->items()) keys.push_back(key);
  // Compares the order as well as the names, which relies on Json keeping its keys in the order
  // they were added.
  EXPECT_EQ(keys, FieldNames(g.world, "Velocimetro"));
  EXPECT_EQ((*fields)["objetivo"], "Coche");
  EXPECT_EQ((*fields)["lecturas"], 4);
  EXPECT_EQ((*fields)["angulo"], 90.0);
  // A reference that was never set is still listed, as JSON null.
  EXPECT_EQ((*fields)["marca"], nullptr);
  EXPECT_EQ((*fields)["vueltas"], 2);
}

TEST(InheritedFields, ReferencesInTheBaseAndInAPartReadAsNoneOnceTheirObjectGoes) {
  GaugeWorld g;
  ASSERT_EQ(g.Load(R"({"type": "Velocimetro", "objetivo": "Coche", "marca": "Meta"})"), "");
  // Panel is not destroyed, so this pointer stays good through both frames.
  auto* v = g.world.Find("Panel")->Get<Velocimetro>();
  g.world.Destroy(*g.world.Find("Coche"));
  g.world.RunFrame(0.02f);
  EXPECT_EQ(v->objetivo, nullptr);
  EXPECT_EQ(v->aguja.marca, g.world.Find("Meta"));  // Not going: kept.
  // Goes in a later frame than Coche, so that the part's reference is seen to change on its own.
  g.world.Destroy(*g.world.Find("Meta"));
  g.world.RunFrame(0.02f);
  EXPECT_EQ(v->aguja.marca, nullptr);
}
