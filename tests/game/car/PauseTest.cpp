// The pause menu through the real loop: the race scene of the race tests with the level
// scenes' pause menu added to its HUD, loaded as the named scene "Carrera" so that restart has
// a scene to load again. Keys go through the input as a player's would: "P" releases "Pause",
// Return submits the selected button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../RaceScene.h"
#include "engine/audio/Sound.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"
#include "game/camera/CameraFollow.h"
#include "game/hud/UIMover.h"
#include "game/level/LevelScene.h"
#include "game/level/MenuPausaEscena.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// The buttons whose clickability the tests check: each must refuse clicks until the menu is out
// and again once it has gone.
const char* const kBotones[] = {"BotonResume", "BotonCamara", "BotonCamaraTipo", "BotonSonido",
                                "BotonFull",   "BotonReset",  "BotonExit"};
// The same seven and the panel behind them, which slides with them but has no clickability to
// check.
const char* const kPiezas[] = {"BotonResume", "BotonCamara", "BotonCamaraTipo", "BotonSonido",
                               "BotonFull",   "BotonReset",  "BotonExit",       "PanelPausa"};

// Records the broadcasts it receives.
class Oyente : public Component {
 public:
  // Builds an owned string from the view, so the entry stays valid after the call. The order of
  // arrival is kept, which lets a test compare the whole sequence.
  void Message(std::string_view name) override { oidos.emplace_back(name); }
  std::vector<std::string> oidos;
};

// Edits the race scene's JSON before anything is built: the menu goes under "Interfaz", a looping
// music Sound onto "EstadoJuego", and the car controller's reference fields get the paths of the
// menu's pieces. A piece that cannot be added shows up in missing and fails the calling test.
Json PauseScene(World& w, const RaceSceneOptions& o) {
  Json doc = SceneLoader::ParseText(RaceSceneJson(o), "pausa.json");
  std::vector<std::string> missing;
  for (Json& obj : doc["objects"]) {
    if (obj["name"] == "Interfaz") AddPauseMenu(obj["children"], w.Types(), missing);
    if (obj["name"] == "EstadoJuego")
      obj["components"].push_back({{"type", "Sound"}, {"clip", "musica"}, {"loop", true}});
    if (obj["name"] == "Coche") {
      Json& c = obj["overrides"]["Car2DController"];
      c["botonCameraTipo"] = "Interfaz/BotonCamaraTipo";
      // Field and object share the ending: "Resume" sets botonResume to "Interfaz/BotonResume".
      // The camera type button is set on its own above because its field says Camera and its
      // object Camara.
      for (const char* b : {"Resume", "Sonido", "Full", "Exit", "Reset"})
        c[std::string("boton") + b] = std::string("Interfaz/Boton") + b;
      c["imagePause"] = "Interfaz/PanelPausa";
    }
  }
  // front() is evaluated only when the check fails, and then the list has at least one entry.
  EXPECT_TRUE(missing.empty()) << missing.front();
  return doc;
}

// Loads the race under the name "Carrera" and keeps pointers to the pieces the tests touch. The
// GameWorld is held by reference and has to outlive the rig.
struct PauseRig {
  explicit PauseRig(GameWorld& g, const RaceSceneOptions& o = {}) : g(g) {
    // Leaving the race loads another scene by name, so both names need a builder; one empty object
    // is enough for that.
    for (const char* name : {"Inicio", "Menu"})
      g.world().Scenes().AddBuilder(name, [](World& w) { w.CreateObject("Vacio"); });
    const Json doc = PauseScene(g.world(), o);
    // The document is captured by value because the builder runs again on a restart, long after
    // this constructor has returned. Both loads therefore build from the same unchanged JSON.
    g.world().Scenes().AddBuilder("Carrera", [doc](World& w) {
      SceneLoader loader(w, "pausa.json");
      loader.Build(doc);
    });
    g.world().LoadSceneNow("Carrera");
    Find();
    // A frame of zero length runs the per-frame code once without moving the countdown, so the
    // tests still count from 0.
    g.Run(1, 0.0f);
  }
  // The scene's pieces, again after a reload.
  void Find() {
    // Looks the pieces up in the scene that is loaded now. After a restart a test has to call this
    // before it uses the rig's pointers again.
    World& w = g.world();
    coche = w.Find("Coche");
    car = coche->Get<Car2DController>();
    body = coche->Get<Body>();
    estado = w.Find("EstadoJuego")->Get<EstadoJuego>();
    fade = w.Find("Camara")->Get<Fade>();
    seleccion = w.Find("Interfaz/Seleccion")->Get<UiSelection>();
  }
  // The result of the lookup is dereferenced unchecked, so the name must be that of an object
  // directly under "Interfaz".
  Object& Pieza(const std::string& name) const { return *g.world().Find("Interfaz/" + name); }
  Button& Boton(const std::string& name) const { return *Pieza(name).Get<Button>(); }
  // Returns the picture's address. Tests compare it with the one from Dibujo, so a match means the
  // button shows the very picture the resources hold under that name.
  const Picture* Icono(const std::string& name) const {
    return Pieza(name).Get<UiImage>()->picture;
  }
  const Picture* Dibujo(const char* name) const {
    return g.world().GetResources().FindPicture(name);
  }
  Vec2 Donde(const std::string& name) const { return Pieza(name).Get<UiImage>()->position; }
  // Takes two frames, one with the key down and one after its release. Pausing happens on the
  // release, so the second frame is the one that pauses.
  void Tecla(const char* key) {
    g.input().PressKey(key);
    g.Run(1);
    g.input().ReleaseKey(key);
    g.Run(1);
  }
  // The countdown ends once it has passed 400 hundredths. Sixteen frames of 25 land exactly on 400
  // and do not start the race; the seventeenth reaches 425 and does. A failed ASSERT returns from
  // this helper only, not from the test that called it.
  void Empezar() {
    g.Run(17, 0.25f);
    ASSERT_TRUE(estado->carreraIniciada);
  }
  // A player's click: select the button and press Return; the click runs in that frame (the
  // release reaches the input with the next one).
  void Pulsar(const std::string& name) {
    // Runs one frame where Tecla runs two, so a test can read values just as the click left them,
    // such as the restored velocity.
    seleccion->Select(&Pieza(name));
    g.input().PressKey("Return");
    g.Run(1);
    g.input().ReleaseKey("Return");
  }
  // A position in this list is the sound number the tests use, so it depends on the order of the
  // car's Sound components.
  std::vector<Sound*> Sonidos() const { return coche->GetAll<Sound>(); }
  Sound& Musica() const { return *estado->GetObject().Get<Sound>(); }

  GameWorld& g;
  Object* coche = nullptr;
  Car2DController* car = nullptr;
  Body* body = nullptr;
  EstadoJuego* estado = nullptr;
  Fade* fade = nullptr;
  UiSelection* seleccion = nullptr;
};

// HaciaAtras false gives a race that is not timed, so no remaining time can run out during a test.
// The text is a piece of a JSON object, hence its closing comma.
RaceSceneOptions Plain(bool sonido = true) {
  RaceSceneOptions o;
  o.coche = R"("HaciaAtras": false,)";
  o.sonido = sonido;
  return o;
}

}  // namespace

// --- Pausing and resuming -------------------------------------------------------------------

TEST(Pause, DuringTheCountdownOnlyTheCursorShows) {
  GameWorld g;
  PauseRig rig(g, Plain());
  // Ten frames of 0.02 s bring the countdown to 20 of its 400 hundredths, so everything below
  // happens well before the start.
  g.Run(10);
  EXPECT_FALSE(g.world().App().CursorVisible());
  rig.Tecla("P");  // The key asks only once the race runs.
  EXPECT_FALSE(g.world().App().CursorVisible());
  // Calls the controller directly, past the check that made the key do nothing. The request then
  // shows the cursor but neither sets pause nor freezes the body nor opens the buttons.
  rig.car->PonerPause();  // As an on-screen pause button would.
  EXPECT_TRUE(g.world().App().CursorVisible());
  EXPECT_FALSE(rig.estado->pause);
  EXPECT_FALSE(rig.body->IsKinematic());
  for (const char* b : kBotones) EXPECT_FALSE(rig.Boton(b).interactable) << b;
  const float antes = rig.car->tiempoInicio;
  g.Run(5);
  EXPECT_GT(rig.car->tiempoInicio, antes);  // The countdown goes on.
}

// A closing fade limits a pause request as the countdown does: the cursor appears, but the game is
// not paused and the fade is left to finish.
TEST(Pause, NotWhileTheClosingFadeRuns) {
  GameWorld g;
  PauseRig rig(g, Plain());
  rig.Empezar();
  rig.fade->Salida("Menu", 1);
  rig.Tecla("P");
  EXPECT_TRUE(g.world().App().CursorVisible());
  EXPECT_FALSE(rig.estado->pause);
}

TEST(Pause, ASlidingCarGetsBackExactlyTheMotionItHad) {
  GameWorld g;
  PauseRig rig(g, Plain());
  rig.Empezar();
  // Nose up, thrown sideways and spinning: a drift.
  rig.body->SetVelocity(Vec2(6, 3));
  rig.body->SetAngularVelocity(90);
  // Two frames let the controller see the sideways motion and mark the car as drifting; the ASSERT
  // makes sure the pause really catches a drift.
  g.Run(2);
  ASSERT_TRUE(rig.car->derrapando);
  rig.Tecla("P");
  ASSERT_TRUE(rig.estado->pause);
  // The frames since SetVelocity have already changed the motion, so the expected values are those
  // the car saved on pausing, read through its type's field table. The vector comes out as an
  // array of three numbers.
  const Json v = rig.car->Type()->FindField("savedVelocity")->dump(*rig.car);
  const Vec3 guardada(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  const float giro =
      rig.car->Type()->FindField("savedAngularVelocity")->dump(*rig.car).get<float>();
  // Without these checks a car that had saved no motion at all would pass the comparisons after
  // resuming, zero against zero.
  EXPECT_GT(std::abs(guardada.x), 1.0f);
  EXPECT_EQ(guardada.z, 0.0f);
  EXPECT_NE(giro, 0.0f);
  EXPECT_TRUE(rig.body->IsKinematic());
  EXPECT_FALSE(rig.body->IsAwake());
  EXPECT_TRUE(g.world().App().CursorVisible());
  const Vec3 donde = rig.coche->GetTransform().Position();
  // Fifty frames are one second, in which a body that was still moving would clearly leave its
  // place.
  g.Run(50);
  EXPECT_EQ(rig.coche->GetTransform().Position(), donde);
  EXPECT_EQ(rig.body->Velocity(), Vec2(0, 0));

  rig.Pulsar("BotonResume");
  EXPECT_FALSE(rig.estado->pause);
  EXPECT_FALSE(g.world().App().CursorVisible());
  // Exact equality holds because Pulsar stops at the end of the click's own frame. One more frame
  // would let driving and drag change the velocity.
  EXPECT_EQ(rig.body->Velocity(), Vec2(guardada.x, guardada.y));
  EXPECT_EQ(rig.body->AngularVelocity(), giro);
  EXPECT_FALSE(rig.body->IsKinematic());
  EXPECT_TRUE(rig.body->IsAwake());
  g.Run(5);
  EXPECT_NE(rig.coche->GetTransform().Position(), donde);  // It drives on.
}

TEST(Pause, EveryObjectHearsPauseAndResume) {
  GameWorld g;
  PauseRig rig(g, Plain());
  // The listener sits on a waypoint, away from the car and the menu, so it hears the message only
  // if the broadcast reaches the whole scene. Comparing the full list also fails on a repeated or
  // extra message.
  Oyente& oyente = g.world().Find("Camino/WP2")->Add<Oyente>();
  rig.Empezar();
  rig.Tecla("P");
  EXPECT_EQ(oyente.oidos, std::vector<std::string>{"OnPauseGame"});
  rig.Pulsar("BotonResume");
  // The parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // between the two names; the single name above needs none.
  EXPECT_EQ(oyente.oidos, (std::vector<std::string>{"OnPauseGame", "OnResumeGame"}));
}

TEST(Pause, TheClockTheCountdownAndTheTurboStandStillAndResumeStaysSelected) {
  GameWorld g;
  RaceSceneOptions o = Plain();
  // A timed race with 9000 hundredths, or 90 s, left. An untimed one would have no remaining time
  // whose standstill could be checked.
  o.coche = R"("HaciaAtras": true, "tiempoAtras": 9000,)";
  PauseRig rig(g, o);
  rig.Empezar();
  g.Run(30);
  rig.Tecla("P");
  ASSERT_TRUE(rig.estado->pause);
  EXPECT_EQ(rig.seleccion->Selected(), &rig.Pieza("BotonResume"));
  const Json antes = rig.car->Type()->FindField("milisegundos")->dump(*rig.car);
  const float atras = rig.car->tiempoAtras;
  const float turbo = rig.car->TiempoTurbo();
  // Clears the selection so that the check below proves the paused game selects the resume button
  // again, rather than finding it still selected from before.
  rig.seleccion->Select(nullptr);
  // At 2 hundredths a frame, these 100 frames would take 200 from the remaining time if it still
  // ran.
  g.Run(100);
  EXPECT_EQ(rig.car->Type()->FindField("milisegundos")->dump(*rig.car), antes);
  EXPECT_EQ(rig.car->tiempoAtras, atras);
  EXPECT_EQ(rig.car->TiempoTurbo(), turbo);
  EXPECT_EQ(rig.seleccion->Selected(), &rig.Pieza("BotonResume"));
  // Releasing "Pause" again resumes, as the menu's resume button does; and pauses again.
  rig.Tecla("P");
  EXPECT_FALSE(rig.estado->pause);
  g.Run(10);
  // The remaining time falls again after resuming, so the pause held it and did not end it.
  EXPECT_LT(rig.car->tiempoAtras, atras);
  rig.Tecla("P");
  EXPECT_TRUE(rig.estado->pause);
  rig.Pulsar("BotonResume");
  EXPECT_FALSE(rig.estado->pause);
}

TEST(Pause, TheMenuSlidesInTakesClicksAndSlidesOut) {
  GameWorld g;
  PauseRig rig(g, Plain());
  // Expected places are read from each piece's own mover, so the test follows the menu's layout
  // instead of repeating its coordinates.
  const auto oculto = [&](const std::string& p) {
    return rig.Pieza(p).Get<UIMover>()->posNoVisible;
  };
  const auto visto = [&](const std::string& p) { return rig.Pieza(p).Get<UIMover>()->posVisible; };
  rig.Empezar();
  for (const char* p : kPiezas) {
    EXPECT_EQ(rig.Donde(p), Vec2(oculto(p))) << p;
    // If the two places were equal, the position checks below would pass for a menu that never
    // moved.
    EXPECT_NE(oculto(p), visto(p)) << p;
  }
  for (const char* b : kBotones) EXPECT_FALSE(rig.Boton(b).interactable) << b;
  rig.Tecla("P");
  g.Run(1);  // A mover places its object in the frame after it changes.
  for (const char* p : kPiezas) EXPECT_EQ(rig.Donde(p), Vec2(visto(p))) << p;
  for (const char* b : kBotones) EXPECT_TRUE(rig.Boton(b).interactable) << b;
  // The click tells the movers to hide within Pulsar's frame; the images follow in the extra frame
  // after it.
  rig.Pulsar("BotonResume");
  g.Run(1);
  for (const char* p : kPiezas) EXPECT_EQ(rig.Donde(p), Vec2(oculto(p))) << p;
  for (const char* b : kBotones) EXPECT_FALSE(rig.Boton(b).interactable) << b;
}

// --- Sounds and music -----------------------------------------------------------------------

TEST(PauseSound, PauseStopsTheCarAndPlaysMusicResumeStopsItAndRestartsTheEngine) {
  struct Case {
    bool sonido;
    bool musicaEnPausa;
    int sonidosAlSeguir;  // Extra plays of sounds 0 and 2 on resume.
  };
  // With sound on, pausing plays the music and resuming plays sounds 0 and 2 once more each. With
  // sound off, neither happens.
  for (const Case c : {Case{true, true, 1}, Case{false, false, 0}}) {
    SCOPED_TRACE(c.sonido);
    GameWorld g;
    PauseRig rig(g, Plain(c.sonido));
    rig.Empezar();
    const auto sonidos = rig.Sonidos();
    // Covers the indices used below; fewer sounds would mean the car was not set up as the test
    // assumes.
    ASSERT_GE(sonidos.size(), 13u);
    rig.Tecla("P");
    for (int n : {0, 1, 2}) EXPECT_FALSE(sonidos[n]->IsPlaying()) << n;
    EXPECT_EQ(rig.Musica().IsPlaying(), c.musicaEnPausa);
    // Counted after the pause, so that the difference at the end is what resuming alone played.
    std::vector<int> antes;
    for (Sound* s : sonidos) antes.push_back(s->PlayCount());
    rig.Pulsar("BotonResume");
    EXPECT_FALSE(rig.Musica().IsPlaying());
    for (std::size_t n = 0; n < sonidos.size(); ++n) {
      // With sound on, sounds 0 and 2 must be one play up and the others unchanged; with it off,
      // all counts must stay as they were.
      const int extra = (n == 0 || n == 2) ? c.sonidosAlSeguir : 0;
      EXPECT_EQ(sonidos[n]->PlayCount(), antes[n] + extra) << n;
      if (extra) {
        EXPECT_TRUE(sonidos[n]->IsPlaying()) << n;
      }
    }
  }
}

TEST(PauseSound, TheSoundButtonTogglesTheOptionTheMusicAndItsIcon) {
  GameWorld g;
  PauseRig rig(g, Plain());
  rig.Empezar();
  rig.Tecla("P");
  EXPECT_EQ(rig.Icono("BotonSonido"), rig.Dibujo("icono_sonido_on"));
  rig.Pulsar("BotonSonido");
  EXPECT_FALSE(rig.estado->sonido);
  EXPECT_FALSE(rig.Musica().IsPlaying());
  EXPECT_EQ(rig.Icono("BotonSonido"), rig.Dibujo("icono_sonido_off"));
  // The first click's release and this press reach the input in the same frame, and that must
  // still count as a second click.
  rig.Pulsar("BotonSonido");
  EXPECT_TRUE(rig.estado->sonido);
  EXPECT_TRUE(rig.Musica().IsPlaying());
  EXPECT_EQ(rig.Icono("BotonSonido"), rig.Dibujo("icono_sonido_on"));
}

// --- Options --------------------------------------------------------------------------------

TEST(PauseOptions, FullScreenSwitchesBothWaysWithItsIcon) {
  GameWorld g;
  PauseRig rig(g, Plain());
  rig.Empezar();
  rig.Tecla("P");
  // The icon names the mode a click leads to: icono_pantalla_completa while windowed,
  // icono_ventana while full screen. The sound icon instead names the state in force.
  EXPECT_EQ(rig.Icono("BotonFull"), rig.Dibujo("icono_pantalla_completa"));
  rig.Pulsar("BotonFull");
  EXPECT_TRUE(g.world().App().FullScreen());
  EXPECT_EQ(rig.Icono("BotonFull"), rig.Dibujo("icono_ventana"));
  rig.Pulsar("BotonFull");
  EXPECT_FALSE(g.world().App().FullScreen());
  EXPECT_EQ(rig.Icono("BotonFull"), rig.Dibujo("icono_pantalla_completa"));
}

TEST(PauseOptions, TheCameraButtonsCycleAndApplyAndTheKeysStillUseThem) {
  GameWorld g;
  PauseRig rig(g, Plain());
  Camera* camara = g.world().Find("Camara")->Get<Camera>();
  rig.Empezar();
  rig.Tecla("P");
  // The race starts with type 0 and distance 1, so one click on each button gives type 1 and
  // distance 2. The camera itself changes while the game is still paused.
  rig.Pulsar("BotonCamaraTipo");
  EXPECT_EQ(rig.estado->camaraTipo, 1);
  EXPECT_FALSE(camara->orthographic);
  EXPECT_EQ(rig.Icono("BotonCamaraTipo"), rig.Dibujo("icono_camara_inclinada"));
  rig.Pulsar("BotonCamara");
  EXPECT_EQ(rig.estado->distanciaCamara, 2);
  EXPECT_EQ(rig.Icono("BotonCamara"), rig.Dibujo("icono_distancia_lejos"));
  const CameraFollow& sigue = *g.world().Find("Camara")->Get<CameraFollow>();
  EXPECT_FLOAT_EQ(sigue.despY, -6);  // The tilted view's far offsets.
  EXPECT_FLOAT_EQ(sigue.despZ, -5);
  rig.Pulsar("BotonResume");
  rig.Tecla("C");  // Type 1 -> 2 through the menu's own button.
  EXPECT_EQ(rig.estado->camaraTipo, 2);
  EXPECT_EQ(rig.Icono("BotonCamaraTipo"), rig.Dibujo("icono_camara_detras"));
  // The distance runs through 0, 1 and 2 and wraps, so the step after 2 is 0.
  rig.Tecla("Z");  // Distance 2 -> 0.
  EXPECT_EQ(rig.estado->distanciaCamara, 0);
  EXPECT_EQ(rig.Icono("BotonCamara"), rig.Dibujo("icono_distancia_cerca"));
}

// --- Leaving --------------------------------------------------------------------------------

TEST(PauseLeave, RestartLoadsTheRaceAgainFromTheCountdown) {
  GameWorld g;
  PauseRig rig(g, Plain());
  rig.Empezar();
  // A hundred frames are 2 s, enough for a whole second on the clock; otherwise the zero after the
  // restart would prove nothing.
  g.Run(100);
  ASSERT_GT(rig.estado->segundos, 0);
  rig.Tecla("P");
  rig.Pulsar("BotonReset");
  EXPECT_FALSE(rig.estado->pause);
  EXPECT_FALSE(g.world().App().CursorVisible());
  EXPECT_EQ(rig.fade->velocidadFade, 2);
  // Thirty frames are 0.6 s. The few left after the fade belong to the new countdown, which still
  // shows "3" through its first 100 hundredths.
  g.Run(30);  // 0.5 s to black, then the scene loads.
  ASSERT_EQ(g.world().ScenesLoaded(), (std::vector<std::string>{"Carrera", "Carrera"}));
  // The reload built the scene anew, so the rig's pointers have to be fetched again before the
  // next check.
  rig.Find();
  g.Run(1);
  EXPECT_FALSE(rig.estado->carreraIniciada);
  EXPECT_EQ(rig.estado->segundos, 0);
  // The car keeps its own clock beside the one in EstadoJuego, and both must start from zero.
  EXPECT_EQ(rig.car->Type()->FindField("segundos")->dump(*rig.car), 0);
  EXPECT_EQ(g.world().Find("Interfaz/TextoInicio")->Get<UiText>()->text, "3");
  rig.Empezar();  // And the countdown releases the car again.
  // Wins are what get stored; a restart must leave no result behind.
  EXPECT_TRUE(g.world().GetStore().All().empty());
}

TEST(PauseLeave, ExitFadesToTheMenu) {
  GameWorld g;
  PauseRig rig(g, Plain());
  rig.Empezar();
  rig.Tecla("P");
  rig.Pulsar("BotonExit");
  EXPECT_FALSE(rig.estado->pause);
  EXPECT_TRUE(rig.fade->fadeOut);
  EXPECT_EQ(rig.fade->escenaSalida, "Menu");
  // The frames cover the fade and the load of "Menu", which succeeds because the rig registered
  // that name.
  g.Run(30);
  EXPECT_EQ(g.world().CurrentScene(), "Menu");
  EXPECT_TRUE(g.world().GetStore().All().empty());
}

// --- The level scenes -----------------------------------------------------------------------

TEST(PauseLevel, ALevelSceneCarriesTheMenuAndPausesWithIt) {
  GameWorld g;
  // Uses the level scenes built from the game's content instead of the edited race scene, so this
  // checks how the real levels are wired.
  RegisterLevelScenes(g.world(), LoadLevelContent(DERRAPE_CONTENT_DIR));
  g.world().LoadSceneNow("Pista1");
  g.Run(1, 0.0f);
  Car2DController* car = g.world().Find("Coche")->Get<Car2DController>();
  // Pointers to the common base let the buttons and the panel's image go through the same loops. A
  // null here means the scene left that reference of the controller unset.
  const Component* piezas[] = {car->botonResume, car->botonCamera, car->botonCameraTipo,
                               car->botonSonido, car->botonFull,   car->botonReset,
                               car->botonExit,   car->imagePause};
  for (const Component* p : piezas) {
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->GetObject().Get<UIMover>(), nullptr) << p->GetObject().Path();
  }
  EXPECT_FALSE(g.Logged("not registered"));
  for (const char* falta : {"pause menu", "no UIMover", "no UiSelection", "BotonPausa on"})
    EXPECT_FALSE(g.Logged(falta)) << falta;
  g.Run(17, 0.25f);
  g.input().PressKey("Escape");
  g.Run(1);
  g.input().ReleaseKey("Escape");
  // One frame takes in the release, which pauses, and the next lets the movers place their
  // objects.
  g.Run(2);
  EXPECT_TRUE(g.world().Find("EstadoJuego")->Get<EstadoJuego>()->pause);
  for (const Component* p : piezas) {
    const UIMover& m = *p->GetObject().Get<UIMover>();
    EXPECT_EQ(p->GetObject().Get<UiImage>()->position, Vec2(m.posVisible)) << p->GetObject().Path();
  }
}

TEST(PauseLevel, AButtonWithAnUnknownActionIsRefusedByName) {
  GameWorld g;
  try {
    g.Build(R"({"objects": [{"name": "B", "components": [{"type": "Button"},
      {"type": "BotonPausa", "accion": "Pausa"}]}]})");
    // Reached only if the scene loads in spite of the unknown action. The message must name the
    // field, list the valid actions and quote the refused value; the list is checked only up to
    // its third name.
    ADD_FAILURE() << "loaded";
  } catch (const std::exception& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("BotonPausa.accion"), std::string::npos) << m;
    EXPECT_NE(m.find("must be one of Resume, Reset, Exit"), std::string::npos) << m;
    EXPECT_NE(m.find("\"Pausa\""), std::string::npos) << m;
  }
}

TEST(PauseLevel, EveryButtonHasALabelThatSlidesInAndOutWithTheMenu) {
  GameWorld g;
  RegisterLevelScenes(g.world(), LoadLevelContent(DERRAPE_CONTENT_DIR));
  g.world().LoadSceneNow("Pista1");
  g.Run(18, 0.25f);  // Past the countdown.
  const char* const botones[] = {"BotonResume",     "BotonReset",  "BotonExit", "BotonCamara",
                                 "BotonCamaraTipo", "BotonSonido", "BotonFull"};
  // A label is an object beside its button, not a child of it: "BotonReset" has
  // "Interfaz/BotonResetTexto". It therefore needs a mover of its own to slide with the menu. The
  // pointer is null if the label is absent.
  auto etiqueta = [&](const char* boton) {
    return g.world().Find(std::string("Interfaz/") + boton + "Texto");
  };
  for (const char* b : botones) {
    ASSERT_NE(etiqueta(b), nullptr) << b;
    EXPECT_FALSE(etiqueta(b)->Get<UiText>()->text.empty()) << b;
    EXPECT_FALSE(etiqueta(b)->Get<UIMover>()->visible) << b;
  }
  EstadoJuego* estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
  // The first Escape pauses and the second resumes, so the loop value is the state expected after
  // each press.
  for (bool pausa : {true, false}) {
    g.input().PressKey("Escape");
    g.Run(1);
    g.input().ReleaseKey("Escape");
    g.Run(2);
    ASSERT_EQ(estado->pause, pausa);
    for (const char* b : botones) {
      const UIMover& m = *etiqueta(b)->Get<UIMover>();
      EXPECT_EQ(m.visible, pausa) << b;
      EXPECT_EQ(etiqueta(b)->Get<UiText>()->position, Vec2(pausa ? m.posVisible : m.posNoVisible))
          << b;
    }
  }
}
