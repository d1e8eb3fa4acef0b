// Football through the real loop on the game's own pitch ("Futbol"): goals for each side, the
// countdown after a goal and the kick-off that follows it, the time-up results, the arena
// driving (no auto-throttle, the stronger reverse) and the touch layout at its exact borders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../GameWorld.h"
#include "../LevelRun.h"
#include "engine/core/App.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/ui/UiText.h"
#include "game/frontend/Fade.h"
#include "game/level/FutbolEscena.h"
#include "game/level/LevelScene.h"
#include "game/level/MenuEscena.h"
#include "game/state/EstadoJuego.h"
#include "game/twoplayer/Car2DControllerFutbolP1.h"
#include "game/twoplayer/Car2DControllerFutbolP2.h"
#include "game/twoplayer/ColliderFriccionFutbolP1.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

constexpr const char* kGolArriba = "Circuito/Muros/PorteriaArriba/PorteriaArribaGol";
constexpr const char* kGolAbajo = "Circuito/Muros/PorteriaAbajo/PorteriaAbajoGol";

// The pitch loaded as the game loads it, with its game state; `telefono` runs it as a phone.
struct Partido {
  explicit Partido(bool telefono = false) {
    RegisterLevelScenes(g.world(), LevelContentForTests());
    RegisterMenuScene(g.world(), LevelContentForTests());
    if (telefono) g.input().SetPlatform(PlatformKind::kAndroid);
    g.world().App().SetScreenSize(1280, 720);
    g.world().LoadSceneNow(kEscenaFutbol);
    estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
    estado->sonido = true;
    c1 = g.world().Find("CocheP1");
    c2 = g.world().Find("CocheP2");
    pelota = g.world().Find("Pelota");
    p1 = c1->Get<Car2DControllerFutbolP1>();
    p2 = c2->Get<Car2DControllerFutbolP2>();
    fade = g.world().Find("Camara1")->Get<Fade>();
    g.Run(1);
  }

  const std::string& Texto(const std::string& name) {
    return g.world().Find("Interfaz/" + name)->Get<UiText>()->text;
  }
  // Runs until the countdown has ended: play is on.
  void Jugar() {
    for (int i = 0; i < 400 && !estado->carreraIniciada; ++i) g.Run(1);
    ASSERT_TRUE(estado->carreraIniciada);
  }
  // Drops the ball into a goal's net and lets the trigger see it.
  void Gol(const char* porteria) {
    const Vec3 red = g.world().Find(porteria)->GetTransform().Position();
    pelota->GetTransform().SetPosition(red);
    pelota->Get<Body>()->SetVelocity(Vec2(0, 0));
    g.Run(1);
    pelota->GetTransform().SetPosition(Vec3(-3, -6, 0));  // Well away from both nets.
    g.Run(1);
  }
  Vec2 Velocidad(Object& o) { return o.Get<Body>()->Velocity(); }
  std::vector<std::string> Pitidos() {
    std::vector<std::string> clips;
    for (const SoundStart* s : g.world().GetSoundStarts().InOrder()) {
      if (s->path == "CocheP1" && (s->clip == "cuenta" || s->clip == "go"))
        clips.push_back(s->clip);
    }
    return clips;
  }

  GameWorld g;
  EstadoJuego* estado = nullptr;
  Object* c1 = nullptr;
  Object* c2 = nullptr;
  Object* pelota = nullptr;
  Car2DControllerFutbolP1* p1 = nullptr;
  Car2DControllerFutbolP2* p2 = nullptr;
  Fade* fade = nullptr;
};

// Where an object stands in the track plane, against a spot.
::testing::AssertionResult En(const Object& o, Vec3 spot) {
  const Vec3 p = o.GetTransform().Position();
  if (std::abs(p.x - spot.x) < 1e-4f && std::abs(p.y - spot.y) < 1e-4f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << o.Name() << " at " << p.x << ", " << p.y;
}

}  // namespace

TEST(Futbol, ThePitchHasTheBallTheFootballCarsAndAGoalForEachPlayer) {
  Partido p;
  EXPECT_FALSE(p.g.Logged("is not registered"));
  EXPECT_FALSE(p.g.Logged("warning"));
  ASSERT_NE(p.p1, nullptr);
  ASSERT_NE(p.p2, nullptr);
  EXPECT_TRUE(p.p1->futbol);
  EXPECT_EQ(p.p1->pelota, p.pelota);
  EXPECT_EQ(p.p1->EnemigoActual, p.p2);
  EXPECT_EQ(p.pelota->Tag(), "Pelota");
  // The scene starts everything on the spots the kick-off puts them back on.
  EXPECT_TRUE(En(*p.pelota, Car2DControllerFutbolP1::kSaquePelota));
  EXPECT_TRUE(En(*p.c1, Car2DControllerFutbolP1::kSaqueJugador1));
  EXPECT_TRUE(En(*p.c2, Car2DControllerFutbolP1::kSaqueJugador2));
  auto* arriba = p.g.world().Find(kGolArriba)->Get<ColliderFriccionFutbolP1>();
  auto* abajo = p.g.world().Find(kGolAbajo)->Get<ColliderFriccionFutbolP1>();
  EXPECT_TRUE(arriba->p1);  // Player 1 starts below the ball and attacks the top goal.
  EXPECT_FALSE(abajo->p1);
  EXPECT_EQ(arriba->coche, p.p1);
  EXPECT_EQ(abajo->coche, p.p1);
  EXPECT_EQ(p.Texto("Tiempo"), "90.0");
  EXPECT_EQ(p.Texto("Pos1"), "PLAYER1 0 - PLAYER2 0");
}

TEST(Futbol, AGoalScoresForItsSideStopsPlayAndRestartsTheCountdown) {
  struct Caso {
    const char* porteria;
    const char* banner;
    int golesp1, golesp2;
    const char* marcador;
  };
  const Caso casos[] = {{kGolArriba, "GOAL PLATER 1!", 1, 0, "PLAYER1 1 - PLAYER2 0"},
                        {kGolAbajo, "GOAL PLAYER 2!", 0, 1, "PLAYER1 0 - PLAYER2 1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porteria);
    Partido p;
    p.Jugar();
    p.g.Run(30);
    p.Gol(c.porteria);
    EXPECT_EQ(p.estado->golesp1, c.golesp1);
    EXPECT_EQ(p.estado->golesp2, c.golesp2);
    EXPECT_FALSE(p.estado->carreraIniciada);
    EXPECT_EQ(p.Texto("Mensaje"), c.banner);
    EXPECT_EQ(p.Texto("Pos1"), c.marcador);
    EXPECT_EQ(p.Texto("Cuenta"), "3");
    // The ball is slowed in the net.
    EXPECT_FLOAT_EQ(p.pelota->Get<Body>()->LinearDrag(), ColliderFriccionFutbolP1::kDragPelota);
    EXPECT_FLOAT_EQ(p.pelota->Get<Body>()->Mass(), ColliderFriccionFutbolP1::kMasaPelota);
    // The goal stays open during the countdown: the ball in again is a goal again.
    p.Gol(c.porteria);
    EXPECT_EQ(p.estado->golesp1 + p.estado->golesp2, 2);
  }
}

TEST(Futbol, AfterAGoalTheClockWaitsAndGoPutsBallAndCarsOnTheirSpots) {
  Partido p;
  p.Jugar();
  // Before any goal the end of the countdown moved nothing: the cars drive off their spots.
  p.g.input().PressKey("W");
  p.g.input().PressKey("I");
  p.g.Run(40);
  p.g.input().ReleaseKey("W");
  p.g.input().ReleaseKey("I");
  p.Gol(kGolAbajo);
  const float quedan = p.p1->tiempoAtras;
  ASSERT_LT(quedan, 9000);
  ASSERT_FALSE(p.estado->carreraIniciada);
  // The ball rolls and player 1 has its turbo on when play resumes.
  p.pelota->Get<Body>()->SetVelocity(Vec2(2, 0));
  p.g.Run(100);
  EXPECT_FLOAT_EQ(p.p1->tiempoAtras, quedan);  // Stopped through the countdown.
  EXPECT_FALSE(p.estado->carreraIniciada);
  for (int i = 0; i < 400 && !p.estado->carreraIniciada; ++i) {
    p.pelota->Get<Body>()->SetVelocity(Vec2(2, 0));
    p.g.Run(1);
  }
  ASSERT_TRUE(p.estado->carreraIniciada);
  // The frame that ended the countdown put everything back; the ball kept its speed (drag
  // aside), the cars stand still.
  EXPECT_NEAR(p.pelota->GetTransform().Position().x, Car2DControllerFutbolP1::kSaquePelota.x,
              0.05f);
  EXPECT_NEAR(p.pelota->GetTransform().Position().y, Car2DControllerFutbolP1::kSaquePelota.y,
              0.05f);
  EXPECT_GT(p.Velocidad(*p.pelota).x, 1.9f);
  EXPECT_TRUE(En(*p.c1, Car2DControllerFutbolP1::kSaqueJugador1));
  EXPECT_TRUE(En(*p.c2, Car2DControllerFutbolP1::kSaqueJugador2));
  EXPECT_EQ(p.Velocidad(*p.c1), Vec2(0, 0));
  EXPECT_EQ(p.Velocidad(*p.c2), Vec2(0, 0));
  p.g.Run(10);
  EXPECT_LT(p.p1->tiempoAtras, quedan);  // And the clock runs on.
}

TEST(Futbol, OnlyTheFirstCountdownBeeps) {
  Partido p;
  p.Jugar();
  const std::vector<std::string> primera = {"cuenta", "cuenta", "cuenta", "go"};
  EXPECT_EQ(p.Pitidos(), primera);
  p.Gol(kGolArriba);
  std::vector<std::string> cuenta;
  for (int i = 0; i < 400 && !p.estado->carreraIniciada; ++i) {
    p.g.Run(1);
    const std::string& t = p.Texto("Cuenta");
    if (!t.empty() && (cuenta.empty() || cuenta.back() != t)) cuenta.push_back(t);
  }
  EXPECT_EQ(cuenta, (std::vector<std::string>{"3", "2", "1", "GO!"}));
  EXPECT_EQ(p.Pitidos(), primera);  // Silent.
}

TEST(Futbol, AtTimeUpTheMoreGoalsWinOrItIsATieAndNothingIsStored) {
  struct Caso {
    int golesp1, golesp2;
    const char* mensaje2;
  };
  const Caso casos[] = {{2, 1, "PLAYER 1 WINS!"},
                        {0, 0, "THE GAME ENDED IN A TIE"},
                        {3, 3, "THE GAME ENDED IN A TIE"},
                        {0, 1, "PLAYER 2 WINS!"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje2);
    Partido p;
    const std::vector<int> resultados = p.estado->DosPlayers;
    p.Jugar();
    p.estado->golesp1 = c.golesp1;
    p.estado->golesp2 = c.golesp2;
    p.p1->tiempoAtras = 10;  // A tenth of a second left: five frames.
    p.g.Run(4);
    EXPECT_EQ(p.estado->mensaje1, "");
    p.g.Run(2);
    EXPECT_EQ(p.estado->mensaje1, "GAME FINISHED!");
    EXPECT_EQ(p.estado->mensaje2, c.mensaje2);
    EXPECT_EQ(p.estado->escena2, "Menu");
    EXPECT_EQ(p.estado->estadoInicial, 11);
    EXPECT_EQ(p.estado->DosPlayers, resultados);
    EXPECT_TRUE(p.fade->fadeOut);
    EXPECT_EQ(p.fade->escenaSalida, "Fin2Players");
    EXPECT_EQ(p.Texto("Tiempo"), "0.0");
    // A ball into a net after the whistle changes neither the score nor the result.
    p.Gol(kGolArriba);
    EXPECT_EQ(p.estado->golesp1, c.golesp1);
    EXPECT_EQ(p.estado->mensaje2, c.mensaje2);
  }
}

TEST(Futbol, NoHealthLeftEndsTheMatchForPlayer2BeforeTheTimeIsLookedAt) {
  Partido p;
  p.Jugar();
  p.estado->golesp1 = 4;
  p.p1->vida = 0;
  p.p1->tiempoAtras = 1;
  p.g.Run(2);
  EXPECT_EQ(p.estado->mensaje1, "RACE FINISHED!");
  EXPECT_EQ(p.estado->mensaje2, "PLAYER 2 WINS!");
}

TEST(Futbol, TheCarsMoveOnlyWhenAcceleratedAndReverseAtTwiceTheSplitScreenPush) {
  Partido p;
  p.Jugar();
  p.g.Run(30);
  EXPECT_EQ(p.Velocidad(*p.c1), Vec2(0, 0));  // No auto-throttle.
  EXPECT_EQ(p.Velocidad(*p.c2), Vec2(0, 0));
  // The on-screen controls are not the arena's input: only keys and pads drive it.
  p.g.input().SetVirtualButton("Accelerate", true);
  p.g.Run(10);
  EXPECT_EQ(p.Velocidad(*p.c1), Vec2(0, 0));
  p.g.input().SetVirtualButton("Accelerate", false);
  // Player 2 reverses from a standstill for one step: aceleracion / 1.5 against the nose.
  p.g.input().PressKey("K");
  p.g.Run(1);
  Body& cuerpo = *p.c2->Get<Body>();
  const float esperado =
      p.p2->aceleracion / 1.5f / cuerpo.Mass() * kStep / (1 + kStep * cuerpo.LinearDrag());
  EXPECT_NEAR(glm::length(cuerpo.Velocity()), esperado, 0.02f * esperado);
  EXPECT_GT(cuerpo.Velocity().y, 0);  // Player 2 faces down: backwards is up.
  EXPECT_EQ(p.Velocidad(*p.c1), Vec2(0, 0));
}

TEST(Futbol, TheTouchZonesOnAPhoneActInsideTheirBordersOnly) {
  // A 1280 x 720 screen: W/8 = 160, 0.25 W = 320, 0.75 W = 960; H/8 = 90, H/4 = 180,
  // 0.75 H = 540, 0.87 H = 626.4. Positions from the bottom left.
  enum Efecto { kNada, kIzquierda, kDerecha, kAcelera, kTurbo, kPausa };
  struct Caso {
    int jugador;
    float x, y;
    Efecto efecto;
  };
  const Caso casos[] = {
      {1, 961, 89, kIzquierda},  {1, 961, 90, kNada},     {1, 961, 91, kDerecha},
      {1, 961, 179, kDerecha},   {1, 961, 180, kNada},    {1, 960, 50, kNada},
      {1, 961, 627, kAcelera},   {1, 961, 626, kTurbo},   {1, 961, 541, kTurbo},
      {1, 961, 540, kNada},      {1, 961, 300, kNada},    {1, 321, 360, kPausa},
      {1, 959, 700, kPausa},     {1, 320, 360, kNada},    {1, 100, 700, kNada},
      {2, 159, 627, kIzquierda}, {2, 159, 626, kDerecha}, {2, 159, 541, kDerecha},
      {2, 159, 540, kNada},      {2, 159, 89, kAcelera},  {2, 159, 91, kTurbo},
      {2, 159, 90, kNada},       {2, 159, 180, kNada},    {2, 160, 89, kNada},
      {2, 200, 360, kNada},      {2, 1200, 50, kNada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.jugador) + " at " + std::to_string(c.x) + ", " +
                 std::to_string(c.y));
    Partido p(true);
    p.Jugar();
    Object& coche = c.jugador == 1 ? *p.c1 : *p.c2;
    CocheDuelo& control = c.jugador == 1 ? static_cast<CocheDuelo&>(*p.p1) : *p.p2;
    // The turbo charges past what it needs to fire.
    for (int i = 0; i < 1000 && control.TiempoTurbo() < ConduccionCoche::kTurboDisparo; ++i)
      p.g.Run(1);
    ASSERT_GE(control.TiempoTurbo(), ConduccionCoche::kTurboDisparo);
    ASSERT_EQ(p.Velocidad(coche), Vec2(0, 0));
    p.g.input().Touch(0, TouchPhase::kBegan, Vec2(c.x, 720 - c.y));
    p.g.Run(1);
    const float giro = coche.Get<Body>()->AngularVelocity();
    const bool mueve = glm::length(p.Velocidad(coche)) > 0;
    // The other car is never touched.
    EXPECT_EQ(p.Velocidad(c.jugador == 1 ? *p.c2 : *p.c1), Vec2(0, 0));
    switch (c.efecto) {
      case kNada:
        EXPECT_EQ(giro, 0);
        EXPECT_FALSE(mueve);
        EXPECT_FALSE(control.Turbo());
        EXPECT_FALSE(p.estado->pause);
        break;
      case kIzquierda:
      case kDerecha:
        // Full rate, less one step of the body's angular drag; giro is negative.
        EXPECT_GT(std::abs(giro), 0.5f * std::abs(control.giro));
        EXPECT_EQ(giro > 0, (c.efecto == kDerecha) == (control.giro > 0));
        EXPECT_FALSE(mueve);
        break;
      case kAcelera:
        EXPECT_TRUE(mueve);
        EXPECT_FALSE(control.Turbo());
        break;
      case kTurbo:
        EXPECT_TRUE(control.Turbo());
        break;
      case kPausa:
        EXPECT_TRUE(p.estado->pause);
        break;
    }
  }
}

TEST(Futbol, TouchesDoNothingDuringACountdown) {
  Partido p(true);
  p.g.Run(20);
  ASSERT_FALSE(p.estado->carreraIniciada);
  p.g.input().Touch(0, TouchPhase::kBegan, Vec2(640, 360));         // Pause.
  p.g.input().Touch(1, TouchPhase::kBegan, Vec2(1000, 720 - 700));  // Throttle.
  p.g.Run(5);
  EXPECT_FALSE(p.estado->pause);
  EXPECT_EQ(p.Velocidad(*p.c1), Vec2(0, 0));
}

TEST(Futbol, EachFootballCarListsItsSplitScreenFieldsWithoutTheSmokeAndItsFlagInTheBattlesPlace) {
  GameWorld g;
  const auto nombres = [&](const char* tipo) {
    std::vector<std::string> n;
    for (const FieldInfo& f : g.world().Types().Find(tipo)->Fields()) n.push_back(f.name);
    return n;
  };
  std::vector<std::string> uno = nombres("Car2DControllerP1");
  std::erase(uno, "humo2");
  std::replace(uno.begin(), uno.end(), std::string("batalla"), std::string("futbol"));
  uno.insert(uno.end(), {"hasMarcado", "pelota"});
  EXPECT_EQ(nombres("Car2DControllerFutbolP1"), uno);
  std::vector<std::string> dos = nombres("Car2DControllerP2");
  std::erase(dos, "humo2");
  EXPECT_EQ(nombres("Car2DControllerFutbolP2"), dos);
  const auto* tipo = g.world().Types().Find("Car2DControllerFutbolP1");
  EXPECT_TRUE(tipo->FindField("hasMarcado")->readOnly);
  EXPECT_FALSE(tipo->FindField("futbol")->readOnly);
}

TEST(Futbol, WithSeveralTouchesEachThrottleCountsAndTheLastSteeringDecides) {
  struct Caso {
    std::vector<Vec2> toques;  // From the bottom left, in the order they began.
    float empujes;             // Throttle forces added in the step.
    float giro;                // The angular velocity's sign against giro: -1 left, +1 right.
  };
  const Caso casos[] = {{{{1000, 700}}, 1, 0},
                        {{{1000, 700}, {1100, 650}}, 2, 0},
                        {{{1000, 50}, {1000, 120}}, 0, 1},
                        {{{1000, 120}, {1000, 50}}, 0, -1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.toques.size());
    Partido p(true);
    p.Jugar();
    for (std::size_t i = 0; i < c.toques.size(); ++i) {
      p.g.input().Touch(static_cast<int>(i), TouchPhase::kBegan,
                        Vec2(c.toques[i].x, 720 - c.toques[i].y));
    }
    p.g.Run(1);
    Body& cuerpo = *p.c1->Get<Body>();
    const float uno = p.p1->aceleracion / cuerpo.Mass() * kStep / (1 + kStep * cuerpo.LinearDrag());
    EXPECT_NEAR(glm::length(cuerpo.Velocity()), c.empujes * uno, 0.02f * uno);
    if (c.giro == 0) {
      EXPECT_EQ(cuerpo.AngularVelocity(), 0);
    } else {
      EXPECT_GT(cuerpo.AngularVelocity() * c.giro * p.p1->giro, 0);
    }
  }
}

TEST(Futbol, WallsSoundTheCrashOfTheCarThatHitsThemAndTheBallKnocksOnEveryHit) {
  Partido p;
  p.Jugar();
  // Player 1 into the right-hand wall, the ball into the left-hand one, twice.
  p.c1->GetTransform().SetPosition(Vec3(6.5f, -4, 0));
  p.c1->Get<Body>()->SetVelocity(Vec2(8, 0));
  p.pelota->GetTransform().SetPosition(Vec3(-5.8f, 4, 0));
  p.pelota->Get<Body>()->SetVelocity(Vec2(-6, 0));
  p.g.Run(30);
  p.pelota->GetTransform().SetPosition(Vec3(-5.8f, 4, 0));
  p.pelota->Get<Body>()->SetVelocity(Vec2(-6, 0));
  p.g.Run(30);
  int choques1 = 0, choques2 = 0, toques = 0;
  for (const SoundStart* s : p.g.world().GetSoundStarts().InOrder()) {
    choques1 += s->path == "CocheP1" && s->clip == "choque";
    choques2 += s->path == "CocheP2" && s->clip == "choque";
    toques += s->path == "Pelota" && s->clip == "pelota";
  }
  EXPECT_GE(choques1, 1);
  EXPECT_EQ(choques2, 0);
  EXPECT_GE(toques, 2);
}

TEST(Futbol, AGoalWithNoCarToScoreForIsReportedOnceAndStillSlowsTheBall) {
  Partido p;
  p.Jugar();
  p.g.world().Find(kGolArriba)->Get<ColliderFriccionFutbolP1>()->coche = nullptr;
  p.Gol(kGolArriba);
  p.Gol(kGolArriba);
  EXPECT_EQ(p.estado->golesp1, 0);
  EXPECT_EQ(p.g.CountLogged("coche is not set"), 1);
  EXPECT_FLOAT_EQ(p.pelota->Get<Body>()->LinearDrag(), ColliderFriccionFutbolP1::kDragPelota);
}
