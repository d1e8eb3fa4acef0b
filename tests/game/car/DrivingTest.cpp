// The driving model through the real loop and real Box2D: thrust, braking, turbo, steering,
// grip and the drift episode. The car comes from the real template (mass 5, linear drag 1.5,
// angular drag 10); one frame is one physics step of 0.02 s.
#include <gtest/gtest.h>

#include "../CarScene.h"
#include "engine/audio/Sound.h"
#include "engine/core/World.h"
#include "engine/render/Particles.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

constexpr float kMass = 5.0f;
constexpr float kDrag = 1.5f;
constexpr float kAngularDrag = 10.0f;

// The speed along the nose after one step from rest under `force` along it.
float OneStepFrom(float force) { return kStep * force / kMass / (1.0f + kStep * kDrag); }

class Driving : public ::testing::Test {
 protected:
  Driving() : rig(g) {
    rig.car->VelocidadMaxima = 9;
    rig.car->aceleracion = 120;
  }
  GameWorld g;
  CarRig rig;
};

// The all-10s car (turbo discharge 150, charge 25 a second), at the template's top speed and
// thrust, with the turbo one step short of exactly 100.
class Turbo : public ::testing::Test {
 protected:
  Turbo() : rig(g, Options()) {
    rig.car->VelocidadMaxima = 9;
    rig.car->aceleracion = 120;
    rig.ChargeTurboToJustUnder100();
  }
  static CarSceneOptions Options() {
    CarSceneOptions o;
    o.estado = R"("sonido": true, )" + RatingsFields(10);
    return o;
  }
  GameWorld g;
  CarRig rig;
};

}  // namespace

// --- Thrust, braking and reverse ------------------------------------------------------------

TEST_F(Driving, ThrustFromRestFollowsTheInputs) {
  struct Case {
    const char* name;
    float accelerate, brakeAxis;
    bool brakeButton;
    float forces;  // Net thrusts of `aceleracion` along the nose.
  };
  const Case cases[] = {
      {"auto-throttle alone", 0, 0, false, 1},
      {"accelerate adds a second thrust", -1, 0, false, 2},
      {"accelerate at exactly -0.5 is not pushed", -0.5f, 0, false, 1},
      {"the brake axis stops the throttle and reverses", 0, 1, false, -1.0f / 3},
      {"the brake axis at exactly 0.5 neither throttles nor brakes", 0, 0.5f, false, 0},
      {"the brake button alone brakes against the throttle", 0, 0, true, 1 - 1.0f / 3},
      {"accelerate wins over the brake", -1, 0, true, 2},
  };
  for (const Case& c : cases) {
    GameWorld w;
    CarRig car(w);
    car.car->VelocidadMaxima = 9;
    car.car->aceleracion = 120;
    w.input().SetVirtualAxis("Accelerate", c.accelerate);
    w.input().SetVirtualAxis("Brake/Reverse", c.brakeAxis);
    w.input().SetVirtualButton("Brake/Reverse", c.brakeButton);
    w.Run(1);
    EXPECT_NEAR(car.Forward(), OneStepFrom(c.forces * 120), 1e-5f) << c.name;
    EXPECT_NEAR(car.Sideways(), 0, 1e-5f) << c.name;
  }
}

TEST_F(Driving, NoThrustAtTopSpeedAndTheLogNamesThePedals) {
  rig.body->SetVelocity(Vec2(0, 9));
  g.input().SetVirtualAxis("Accelerate", -1);
  g.Run(1);
  EXPECT_NEAR(rig.Forward(), 9 / (1 + kStep * kDrag), 1e-4f);
  EXPECT_EQ(g.CountLogged("Acelerar"), 1);
  g.input().SetVirtualAxis("Accelerate", 0);
  g.input().SetVirtualButton("Brake/Reverse P2", true);
  g.Run(2);
  // Written on both steps; the log keeps a repeated line once, with its count.
  EXPECT_EQ(g.CountLogged("Frenando x 2"), 1);
}

TEST_F(Driving, BrakingWhileSlidingLightsTheBrakeButPushesNothing) {
  auto* freno = rig.coche->Child(2)->Get<Sprite>();
  for (float sideways : {3.0f, 1.0f}) {
    rig.body->SetVelocity(Vec2(sideways, 0));  // Nose up: purely sideways.
    g.input().SetVirtualAxis("Brake/Reverse", 1);
    g.Run(1);
    const float expected = sideways >= 2.5f ? 0.0f : OneStepFrom(-40);
    EXPECT_NEAR(rig.Forward(), expected, 1e-5f) << sideways;
    EXPECT_TRUE(freno->visible) << sideways;
  }
  g.input().SetVirtualAxis("Brake/Reverse", 0);
  g.Run(1);
  EXPECT_FALSE(freno->visible);
}

// --- Turbo ----------------------------------------------------------------------------------

TEST_F(Driving, TheTurboChargesOnlyOnceTheRaceRunsAndStopsAt200) {
  auto* barra = rig.car->barraTurbo;
  rig.estado->carreraIniciada = false;
  g.Run(10);
  EXPECT_FLOAT_EQ(rig.car->TiempoTurbo(), 25);
  EXPECT_EQ(rig.body->Velocity(), Vec2(0, 0));  // No thrust before the start either.
  EXPECT_EQ(barra->size, Vec2(25, 20));         // The bar is sized all the same.

  rig.estado->carreraIniciada = true;
  g.Run(10);  // Charge rate 50 per second.
  EXPECT_NEAR(rig.car->TiempoTurbo(), 25 + 10 * kStep * 50, 1e-3f);
  EXPECT_EQ(barra->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  g.Run(65);  // Past 100: ready, and the bar turns red.
  EXPECT_GE(rig.car->TiempoTurbo(), 100);
  EXPECT_EQ(barra->color, (Color{1, 0, 0, 1}));
  g.Run(200);
  EXPECT_FLOAT_EQ(rig.car->TiempoTurbo(), 200);
  EXPECT_EQ(barra->size, Vec2(200, 20));
}

TEST_F(Turbo, ATurboFiredAtExactly100RunsAndEndsAtTheFloorWithTheValuesRestored) {
  g.Run(1);
  ASSERT_FLOAT_EQ(rig.car->TiempoTurbo(), 100);
  rig.car->ActivarTurbo();
  ASSERT_TRUE(rig.car->Turbo());
  Object* llama = rig.coche->Child(3);
  EXPECT_TRUE(llama->ActiveSelf());
  EXPECT_EQ(rig.car->VelocidadMaxima, 17);
  EXPECT_EQ(rig.car->aceleracion, 1000);
  EXPECT_FLOAT_EQ(rig.trail().time, 0.5f);
  ASSERT_NE(rig.trail().material, nullptr);
  EXPECT_EQ(rig.trail().material->name, "llama_rojo");  // materiales[cocheSeleccionado + 1].

  g.Run(1);  // 100 - 4 x 0.02 x 150 = 88: grey at once.
  EXPECT_NEAR(rig.car->TiempoTurbo(), 88, 1e-3f);
  EXPECT_EQ(rig.car->barraTurbo->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  g.Run(6);  // 76, 64, 52, 40, 28, then 16: ended.
  EXPECT_FALSE(rig.car->Turbo());
  EXPECT_FALSE(llama->ActiveSelf());
  EXPECT_FLOAT_EQ(rig.car->TiempoTurbo(), 25);
  EXPECT_EQ(rig.car->VelocidadMaxima, 9);
  EXPECT_EQ(rig.car->aceleracion, 120);
}

TEST_F(Turbo, TheTurboRefusesBelow100AndBeforeTheStartAndTheButtonFiresIt) {
  rig.car->ActivarTurbo();  // At 99.5.
  EXPECT_FALSE(rig.car->Turbo());
  rig.estado->carreraIniciada = false;
  g.Run(1);
  rig.car->ActivarTurbo();
  EXPECT_FALSE(rig.car->Turbo());
  rig.estado->carreraIniciada = true;
  g.input().SetVirtualButton("Turbo P2", true);
  g.Run(1);  // Charges to 100 in Step 4, fires in Step 8 of the same step.
  EXPECT_TRUE(rig.car->Turbo());
}

TEST_F(Turbo, BrakingEndsTheTurboInTheSameStep) {
  g.Run(1);
  rig.car->ActivarTurbo();
  ASSERT_TRUE(rig.car->Turbo());
  g.input().SetVirtualButton("Brake/Reverse", true);
  g.Run(1);
  EXPECT_FALSE(rig.car->Turbo());
  EXPECT_FLOAT_EQ(rig.car->TiempoTurbo(), 25);
  EXPECT_EQ(rig.car->VelocidadMaxima, 9);
  EXPECT_EQ(rig.car->aceleracion, 120);
  EXPECT_TRUE(rig.coche->Child(2)->Get<Sprite>()->visible);
}

TEST_F(Turbo, TheTurboTrailFadesByFrameTimeAndGoesBackToTheDriftMaterial) {
  g.Run(1);
  rig.car->ActivarTurbo();
  rig.car->ApagarEstelaTurbo(0.3f);
  EXPECT_FLOAT_EQ(rig.trail().time, 0.2f);
  EXPECT_EQ(rig.Field("desactivandoTurbo"), true);
  rig.car->ApagarEstelaTurbo(0.3f);
  EXPECT_EQ(rig.trail().time, 0);
  EXPECT_EQ(rig.Field("desactivandoTurbo"), false);
  EXPECT_EQ(rig.trail().material->name, "blanco");
}

TEST_F(Turbo, TheEnginePitchFollowsTheSpeedOverTheTopSpeedOfTheMoment) {
  Sound* motor = rig.coche->GetAll<Sound>()[0];
  rig.body->SetVelocity(Vec2(0, 4.5f));
  g.Run(1);  // The race's frame sets the pitch.
  EXPECT_FLOAT_EQ(motor->pitch, rig.car->velocidad / 9);
  rig.car->ActivarTurbo();
  rig.car->Sonido();
  EXPECT_FLOAT_EQ(motor->pitch, rig.car->velocidad / 17);
  rig.estado->sonido = false;
  motor->pitch = 1;
  rig.car->Sonido();
  EXPECT_EQ(motor->pitch, 1);
}

// --- Steering and grip ----------------------------------------------------------------------

TEST_F(Driving, SteeringHasADeadZoneAndTheSecondControlSetWins) {
  struct Case {
    const char* name;
    float horizontal, horizontalP2;
    const char* keyP2;  // A key of the second set (the direct axis reads keys only).
    float turn;         // Share of giro set before the angular drag of the step.
  };
  const Case cases[] = {
      {"0.25 exactly is ignored", 0.25f, 0, nullptr, 0},
      {"just past the dead zone", 0.26f, 0, nullptr, 0.26f},
      {"full left", -1, 0, nullptr, -1},
      {"an on-screen second set writes its direct axis, which is 0", 1, 1, nullptr, 0},
      {"the second set's key wins", 1, 0, "J", -1},
  };
  for (const Case& c : cases) {
    GameWorld w;
    CarRig car(w);
    car.estado->carreraIniciada = true;
    w.input().SetVirtualAxis("Horizontal", c.horizontal);
    w.input().SetVirtualAxis("Horizontal P2", c.horizontalP2);
    if (c.keyP2) w.input().PressKey(c.keyP2);
    w.Run(1);
    EXPECT_NEAR(car.body->AngularVelocity(), c.turn * -115 / (1 + kStep * kAngularDrag), 1e-3f)
        << c.name;
  }
}

TEST_F(Driving, TheButtonsTurnAtFullRate) {
  rig.car->Izquierda();
  EXPECT_NEAR(rig.body->AngularVelocity(), 115, 1e-3f);
  rig.car->Derecha();
  EXPECT_NEAR(rig.body->AngularVelocity(), -115, 1e-3f);
}

TEST_F(Driving, GripCutsTheSidewaysSpeedHardUnlessTheCarSlides) {
  rig.estado->carreraIniciada = false;  // No thrust: only the grip and the drag act.
  for (float sideways : {0.3f, 0.35f, 1.0f}) {
    rig.body->SetVelocity(Vec2(sideways, 2));
    g.Run(1);
    const float factor = sideways > 0.35f ? 0.96f : 0.4f;
    EXPECT_NEAR(rig.Sideways(), sideways * factor / (1 + kStep * kDrag), 1e-5f) << sideways;
    EXPECT_NEAR(rig.Forward(), 2 / (1 + kStep * kDrag), 1e-5f) << sideways;
  }
}

// --- Drifts ---------------------------------------------------------------------------------

class Drift : public Driving {
 protected:
  // A sideways shove before the start: Steps 10 to 14 run, nothing else pushes.
  void Shove(float speed) {
    rig.estado->carreraIniciada = false;
    rig.car->derrapar = true;
    rig.body->SetVelocity(Vec2(speed, 0));
  }
  Sound& Sonido(int n) { return *rig.coche->GetAll<Sound>()[static_cast<std::size_t>(n)]; }
};

TEST_F(Drift, ACleanDriftIsJudgedAtOneSecondAndEndsAtTwo) {
  Shove(5);
  g.Run(1);
  ASSERT_TRUE(rig.car->derrapando);
  EXPECT_TRUE(rig.car->derrapando2);
  EXPECT_FLOAT_EQ(rig.Field("velocidadInicioDerrape").get<float>(), 5);
  EXPECT_TRUE(Sonido(1).IsPlaying());
  EXPECT_FLOAT_EQ(Sonido(1).volume, 0.1f);
  EXPECT_EQ(rig.trail().material->name, "blanco");
  auto* humo = rig.coche->Child(0)->Get<Particles>();
  EXPECT_TRUE(humo->IsPlaying());

  g.Run(26);  // 0.54 s: the smoke has stopped; still judging.
  EXPECT_FALSE(humo->IsPlaying());
  g.Run(21);  // 0.96 s.
  EXPECT_TRUE(rig.car->derrapando2);
  EXPECT_EQ(rig.car->puntosDrift, 0);
  g.Run(4);  // 1.04 s: judged.
  EXPECT_FALSE(rig.car->derrapando2);
  EXPECT_TRUE(rig.car->derrapando);
  EXPECT_FLOAT_EQ(rig.car->puntosDrift, 10);  // 2 x the speed at the start.
  EXPECT_EQ(rig.texto->text, "DRIFT! ");
  EXPECT_TRUE(Sonido(11).IsPlaying());

  g.Run(46);  // 1.96 s.
  EXPECT_TRUE(rig.car->derrapando);
  g.Run(4);  // 2.04 s: over, and the car no longer slides enough for another.
  EXPECT_FALSE(rig.car->derrapando);
  EXPECT_FLOAT_EQ(rig.car->contadorDerrapando, 0);
}

TEST_F(Drift, AHitDuringTheWindowFailsTheDrift) {
  Shove(5);
  auto* sprite = rig.coche->Get<Sprite>();
  g.Run(10);
  rig.car->colisionDerrapando = true;  // As the collision handling marks it.
  sprite->color = Color{1, 0, 0, 1};
  g.Run(42);
  EXPECT_EQ(rig.texto->text, "DRIFT FAIL!");
  EXPECT_EQ(rig.car->puntosDrift, 0);
  EXPECT_TRUE(Sonido(12).IsPlaying());
  EXPECT_FALSE(Sonido(11).IsPlaying());
  EXPECT_EQ(sprite->color, kWhite);
}

TEST_F(Drift, WithJudgingOffThereIsNoVerdictButSmokeSoundAndTrailRun) {
  Shove(5);
  rig.car->derrapar = false;
  g.Run(1);
  EXPECT_TRUE(Sonido(1).IsPlaying());
  EXPECT_TRUE(rig.coche->Child(0)->Get<Particles>()->IsPlaying());
  EXPECT_NEAR(rig.trail().time, 0.65f - kStep, 1e-5f);  // Shortened from the first step.
  g.Run(60);
  EXPECT_FALSE(rig.car->derrapando2);
  EXPECT_EQ(rig.car->puntosDrift, 0);
  EXPECT_EQ(rig.texto->text, "");
}

TEST_F(Turbo, ADriftStartedDuringTheTurboKeepsTheTurboTrail) {
  g.Run(1);
  rig.car->ActivarTurbo();
  rig.body->SetVelocity(rig.body->Velocity() + Vec2(4, 0));
  g.Run(1);
  ASSERT_TRUE(rig.car->derrapando);
  EXPECT_EQ(rig.trail().material->name, "llama_rojo");
  // Only the frame's fade shortened it; the drift timers leave a fading turbo trail alone.
  EXPECT_FLOAT_EQ(rig.trail().time, 0.5f - kStep);
}
