// The driving model through the real loop and real Box2D: thrust, braking, turbo, steering,
// grip and the drift episode. The car comes from the real template and is set up from its
// ratings by its own set-up, as a player's car; the expected values are read from the car and
// the body that set-up left. One frame is one physics step of 0.02 s.
#include <gtest/gtest.h>

#include <cmath>

#include "../CarScene.h"
#include "engine/audio/Sound.h"
#include "engine/core/World.h"
#include "engine/render/Particles.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// A mid-table car: rating 6 in every table.
constexpr int kRating = 6;

// A speed after one step of the body's linear drag.
float Dragged(const CarRig& rig, float speed) {
  return speed / (1.0f + kStep * rig.body->LinearDrag());
}

// The speed along the nose after one step from rest under `force` along it.
float OneStepFrom(const CarRig& rig, float force) {
  return Dragged(rig, kStep * force / rig.body->Mass());
}

class Driving : public ::testing::Test {
 protected:
  Driving() : rig(g, PlayerCar(AllRated(kRating))) { EXPECT_TRUE(SetUpFromRatings(g)); }
  GameWorld g;
  CarRig rig;
};

// The all-10s car (the quickest turbo charge), with the turbo one step short of exactly 100;
// `top` and `thrust` are its own values, which the turbo replaces while it runs.
class Turbo : public ::testing::Test {
 protected:
  Turbo() : rig(g, PlayerCar(AllRated(10))) {
    EXPECT_TRUE(SetUpFromRatings(g));
    top = rig.car->VelocidadMaxima;
    thrust = rig.car->aceleracion;
    rig.ChargeTurboToJustUnder100();
  }
  GameWorld g;
  CarRig rig;
  float top = 0, thrust = 0;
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
    CarRig car(w, PlayerCar(AllRated(kRating)));
    w.input().SetVirtualAxis("Accelerate", c.accelerate);
    w.input().SetVirtualAxis("Brake/Reverse", c.brakeAxis);
    w.input().SetVirtualButton("Brake/Reverse", c.brakeButton);
    w.Run(1);
    EXPECT_NEAR(car.Forward(), OneStepFrom(car, c.forces * car.car->aceleracion), 1e-5f) << c.name;
    EXPECT_NEAR(car.Sideways(), 0, 1e-5f) << c.name;
  }
}

TEST_F(Driving, NoThrustAtTopSpeedAndTheLogNamesThePedals) {
  rig.body->SetVelocity(Vec2(0, rig.car->VelocidadMaxima));
  g.input().SetVirtualAxis("Accelerate", -1);
  g.Run(1);
  EXPECT_NEAR(rig.Forward(), Dragged(rig, rig.car->VelocidadMaxima), 1e-4f);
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
    // Sliding (at least activarDerrape sideways) the brake lights up but does not reverse.
    const float expected =
        sideways >= rig.car->activarDerrape ? 0.0f : OneStepFrom(rig, -rig.car->aceleracion / 3);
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
  const float carga = rig.Field("cargaTurbo").get<float>();  // Per second, from the nitro table.
  const int stepsTo200 = static_cast<int>(std::ceil(175 / (kStep * carga)));
  g.Run(10);
  EXPECT_NEAR(rig.car->TiempoTurbo(), 25 + 10 * kStep * carga, 1e-3f);
  EXPECT_EQ(barra->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  for (int i = 0; i < stepsTo200 && rig.car->TiempoTurbo() < 100; ++i) g.Run(1);
  // Past 100: ready, and the bar turns red.
  EXPECT_GE(rig.car->TiempoTurbo(), 100);
  EXPECT_EQ(barra->color, (Color{1, 0, 0, 1}));
  g.Run(stepsTo200);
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

  // Each step drains 4 x the step x descargaTurbo (from the nitro table): grey at once.
  const float drain = 4 * kStep * rig.Field("descargaTurbo").get<float>();
  const int stepsToFloor = static_cast<int>(std::ceil(75 / drain));
  ASSERT_GE(stepsToFloor, 3);
  g.Run(1);
  EXPECT_NEAR(rig.car->TiempoTurbo(), 100 - drain, 1e-3f);
  EXPECT_EQ(rig.car->barraTurbo->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  g.Run(stepsToFloor - 2);  // One drain above the floor of 25: still running.
  EXPECT_TRUE(rig.car->Turbo());
  g.Run(1);  // At or below 25: ended.
  EXPECT_FALSE(rig.car->Turbo());
  EXPECT_FALSE(llama->ActiveSelf());
  EXPECT_FLOAT_EQ(rig.car->TiempoTurbo(), 25);
  EXPECT_EQ(rig.car->VelocidadMaxima, top);
  EXPECT_EQ(rig.car->aceleracion, thrust);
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
  EXPECT_EQ(rig.car->VelocidadMaxima, top);
  EXPECT_EQ(rig.car->aceleracion, thrust);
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
  rig.body->SetVelocity(Vec2(0, top / 2));
  g.Run(1);  // The race's frame sets the pitch.
  EXPECT_FLOAT_EQ(motor->pitch, rig.car->velocidad / top);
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
    CarRig car(w, PlayerCar(AllRated(kRating)));
    car.estado->carreraIniciada = true;
    w.input().SetVirtualAxis("Horizontal", c.horizontal);
    w.input().SetVirtualAxis("Horizontal P2", c.horizontalP2);
    if (c.keyP2) w.input().PressKey(c.keyP2);
    w.Run(1);
    EXPECT_NEAR(car.body->AngularVelocity(),
                c.turn * car.car->giro / (1 + kStep * car.body->AngularDrag()), 1e-3f)
        << c.name;
  }
}

TEST_F(Driving, TheButtonsTurnAtFullRate) {
  rig.car->Izquierda();
  EXPECT_NEAR(rig.body->AngularVelocity(), -rig.car->giro, 1e-3f);
  rig.car->Derecha();
  EXPECT_NEAR(rig.body->AngularVelocity(), rig.car->giro, 1e-3f);
}

TEST_F(Driving, GripCutsTheSidewaysSpeedHardUnlessTheCarSlides) {
  rig.estado->carreraIniciada = false;  // No thrust: only the grip and the drag act.
  for (float sideways : {0.3f, 0.35f, 1.0f}) {
    rig.body->SetVelocity(Vec2(sideways, 2));
    g.Run(1);
    // Above maxVelDrift the car slides and keeps driftFactor2 of it, else driftFactor1.
    const float factor =
        sideways > rig.car->maxVelDrift ? rig.car->driftFactor2 : rig.car->driftFactor1;
    EXPECT_NEAR(rig.Sideways(), Dragged(rig, sideways * factor), 1e-5f) << sideways;
    EXPECT_NEAR(rig.Forward(), Dragged(rig, 2), 1e-5f) << sideways;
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
