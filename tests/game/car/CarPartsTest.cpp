// The car's shadow, the jump and the layer change, and what the car does when the scene lacks
// a collaborator: one line in the log naming what is missing, and only that action skipped.
#include <gtest/gtest.h>

#include <cstring>

#include "../CarScene.h"
#include "engine/audio/Sound.h"
#include "engine/render/Particles.h"
#include "game/race/SombraFollow.h"

using namespace derrape;
using namespace derrape::testing;

// The shadow's offset follows the world axes, not the car's: with distancia 0.03 and the car at
// (2, 3) it must sit at (2.03, 2.97). An offset turned by the same 30 degrees would land near
// (2.041, 2.989), far outside the tolerance. Only the shadow's rotation copies the car's.
TEST(Sombra, LiesBelowAndRightOfTheCarAndTurnsWithIt) {
  GameWorld g;
  CarSceneOptions o;
  o.coche = R"("position": [2, 3], "rotation": 30)";
  CarRig rig(g, o);
  auto* sombra = rig.coche->GetInChildren<SombraFollow>();
  ASSERT_NE(sombra, nullptr);
  EXPECT_FLOAT_EQ(sombra->distancia, 0.03f);
  EXPECT_EQ(sombra->sprite->color, (Color{0, 0, 0, 0.65f}));
  // With the race not started and a frame of zero length, the shadow follows while the car stays
  // exactly at (2, 3).
  rig.estado->carreraIniciada = false;
  g.Run(1, 0.0f);
  const Vec3 p = sombra->GetTransform().Position();
  EXPECT_NEAR(p.x, 2.03f, 1e-5f);
  EXPECT_NEAR(p.y, 2.97f, 1e-5f);
  EXPECT_NEAR(p.z, 0, 1e-5f);
  EXPECT_NEAR(AngleZDegrees(sombra->GetTransform().Rotation()), 30, 1e-3f);
}

// The shadow keeps its place in the world whatever the car's scale, and when the car itself
// hangs from a moved, turned and scaled object.
TEST(Sombra, KeepsItsWorldOffsetWhenTheCarIsScaledOrHangsFromAnotherObject) {
  struct Caso {
    const char* nombre;
    Vec3 escala;
    bool colgado;
  };
  const Caso casos[] = {{"grown by a jump", {1.3f, 1.3f, 1}, false},
                        {"stretched", {2, 0.5f, 1}, false},
                        {"under a turned, scaled object", {1, 1, 1}, true},
                        {"stretched under a turned, scaled object", {0.5f, 3, 1}, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    GameWorld g;
    CarSceneOptions o;
    o.coche = R"("position": [2, 3], "rotation": 30)";
    CarRig rig(g, o);
    auto* sombra = rig.coche->GetInChildren<SombraFollow>();
    ASSERT_NE(sombra, nullptr);
    if (c.colgado) {
      Object& remolque = g.world().CreateObject("Remolque");
      remolque.GetTransform().SetPosition(Vec3(5, -1, 0));
      remolque.GetTransform().SetRotation(RotationZ(40));
      remolque.GetTransform().SetLocalScale(Vec3(2, 1.5f, 1));
      rig.coche->SetParent(&remolque);
    }
    rig.coche->GetTransform().SetLocalScale(c.escala);
    rig.estado->carreraIniciada = false;
    g.Run(1, 0.0f);
    const Transform& coche = rig.coche->GetTransform();
    const Vec3 p = sombra->GetTransform().Position();
    const Vec3 esperada = coche.Position() + Vec3(sombra->distancia, -sombra->distancia, 0);
    EXPECT_NEAR(p.x, esperada.x, 1e-4f);
    EXPECT_NEAR(p.y, esperada.y, 1e-4f);
    EXPECT_NEAR(p.z, esperada.z, 1e-4f);
    EXPECT_NEAR(AngleZDegrees(sombra->GetTransform().Rotation()), AngleZDegrees(coche.Rotation()),
                1e-3f);
  }
}

// Under its car the shadow works out its own turn from the car's: to the last bit what
// SetRotation with the car's turn gives any other child of the car, round the whole circle and
// for turns a driven car ends with (blended towards a target, so not quite unit length), also
// while the car is scaled by a jump.
TEST(Sombra, TurnsUnderItsCarExactlyAsSetRotationWould) {
  GameWorld g;
  CarRig rig(g);
  auto* sombra = rig.coche->GetInChildren<SombraFollow>();
  ASSERT_NE(sombra, nullptr);
  Object& referencia = g.world().CreateObject("Referencia", rig.coche);
  rig.estado->carreraIniciada = false;
  Transform& coche = rig.coche->GetTransform();
  for (const float escala : {1.0f, 1.3f}) {
    coche.SetLocalScale(Vec3(escala, escala, 1));
    for (int decima = -1800; decima <= 1800; decima += 7) {
      const float grados = static_cast<float>(decima) * 0.1f;
      for (const float mezcla : {0.0f, 0.16f, 0.5f}) {
        SCOPED_TRACE(::testing::Message()
                     << grados << " deg, blend " << mezcla << ", scale " << escala);
        const Quat a = RotationZ(grados);
        const Quat b = RotationZ(grados + 37);
        coche.SetRotation(glm::normalize(a * (1 - mezcla) + b * mezcla));
        g.Run(1, 0.0f);
        referencia.GetTransform().SetRotation(coche.Rotation());
        const Quat got = sombra->GetTransform().LocalRotation();
        const Quat want = referencia.GetTransform().LocalRotation();
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
            << got.w << " " << got.x << " " << got.y << " " << got.z << " against " << want.w << " "
            << want.x << " " << want.y << " " << want.z;
      }
    }
  }
}

TEST(Salto, GrowsTheCarToAbout1Point3AndLandsWithTheShadowAt005) {
  GameWorld g;
  CarRig rig(g);
  auto* sombra = rig.coche->GetInChildren<SombraFollow>();
  rig.car->Salto();
  float biggest = 1;
  for (int i = 0; i < 9; ++i) {
    rig.car->AnimarSalto(1.0f / 60);
    biggest = std::max(biggest, rig.coche->GetTransform().LocalScale().x);
  }
  // Eight frames of 2/60 each: the ninth lands on 0.15 s, where neither phase acts.
  EXPECT_NEAR(biggest, 1.3f, 0.05f);
  // The ninth call left the scale at its peak, so the shadow's present distance can be compared
  // with the recorded maximum. Eight growing frames give 8 x 2/60 = 0.267, so a scale of 1.267 and
  // a distance of 0.297.
  EXPECT_NEAR(sombra->distancia, 0.03f + (biggest - 1), 1e-4f);
  for (int i = 0; i < 10; ++i) rig.car->AnimarSalto(1.0f / 60);
  EXPECT_EQ(rig.coche->GetTransform().LocalScale(), Vec3(1, 1, 1));
  EXPECT_EQ(rig.Field("saltando"), false);
  EXPECT_FLOAT_EQ(sombra->distancia, 0.05f);
  // The collider grew with the car and the body stayed in the simulation.
  g.Run(1);
  EXPECT_TRUE(rig.body->IsAwake());
}

TEST(CambiaLayer, ReachesEveryRendererOfTheCarAndItsCollisionLayer) {
  GameWorld g;
  CarRig rig(g);
  rig.car->CambiaLayer("Puente");
  Object& c = *rig.coche;
  EXPECT_EQ(c.Get<Sprite>()->layer, "Puente");
  EXPECT_EQ(c.Child(0)->Get<Particles>()->layer, "Puente");
  for (std::size_t i = 1; i <= 3; ++i) {
    ASSERT_NE(c.Child(i)->Get<Sprite>(), nullptr) << i;
    EXPECT_EQ(c.Child(i)->Get<Sprite>()->layer, "Puente") << i;
  }
  // Child 3 has a sprite one level further down, so a change that stopped at the direct children
  // would fail here.
  EXPECT_EQ(c.Child(3)->Child(0)->Get<Sprite>()->layer, "Puente");
  EXPECT_EQ(c.Get<Trail>()->layer, "Puente");
  EXPECT_EQ(g.world().Layers().Name(c.Layer()), "Puente");

  // An unknown name leaves the collision layer where the last valid call put it, and the two
  // failed calls show up as a single line in the log.
  rig.car->CambiaLayer("NoExiste");
  rig.car->CambiaLayer("NoExiste");
  EXPECT_EQ(g.world().Layers().Name(c.Layer()), "Puente");
  EXPECT_EQ(g.CountLogged("no collision layer named \"NoExiste\""), 1);
}

// --- Missing collaborators ------------------------------------------------------------------

TEST(CarFaults, FewSoundsAreReportedOnceAndTheDriftStillRuns) {
  GameWorld g;
  // A car built in the scene with only two sound sources and no banner on the camera.
  CarSceneOptions o;
  o.banner = false;
  g.Build(CarSceneJson(o));
  Object& coche = g.world().CreateObject("Corto");
  coche.Add<Body>().SetLinearDrag(1.5f);
  coche.Add<Sound>();
  coche.Add<Sound>();
  auto& car = coche.Add<Car2DController>();
  car.derrapar = true;
  g.Run(1, 0.0f);
  // The unrotated car's nose points up, so a velocity along x is all sideways and starts a slide.
  coche.Get<Body>()->SetVelocity(Vec2(5, 0));
  // Sixty steps of 0.02 s make 1.2 s: past the verdict, which falls just after 1 s, and short of
  // the drift's end at 2 s.
  g.Run(60);
  EXPECT_GT(car.puntosDrift, 0);  // Judged and scored, with no banner to show it.
  EXPECT_EQ(g.CountLogged("Car2DController on \"Corto\": has 2 Sound sources, needs 13"), 1);
  EXPECT_EQ(g.CountLogged("no MostrarMensaje on the main camera"), 1);
  EXPECT_EQ(g.CountLogged("no brake-light Sprite on child 2"), 1);
  EXPECT_EQ(g.CountLogged("no Trail on the car"), 1);
}

TEST(CarFaults, ACarWithoutABodyIsReportedAndDoesNotCrash) {
  GameWorld g;
  g.Build(CarSceneJson({}));
  Object& coche = g.world().CreateObject("SinCuerpo");
  auto& car = coche.Add<Car2DController>();
  car.VelocidadMaxima = 9;
  g.Run(1, 0.0f);
  g.world().Find("EstadoJuego")->Get<EstadoJuego>()->carreraIniciada = true;
  // Steering and throttle are both held, so the steps that follow reach the code that would turn
  // and push a body.
  g.input().SetVirtualAxis("Horizontal", 1);
  g.input().SetVirtualAxis("Accelerate", -1);
  g.Run(100);
  car.Izquierda();
  car.Salto();
  car.AnimarSalto(0.1f);
  EXPECT_EQ(car.velocidad, 0);
  EXPECT_GT(car.TiempoTurbo(), 25);  // The meter still runs.
  EXPECT_EQ(g.CountLogged("Car2DController on \"SinCuerpo\": no Body on the car"), 1);
}

TEST(CarFaults, ACarIndexPastTheMaterialsIsReportedAndTheTurboStillRuns) {
  GameWorld g;
  CarSceneOptions o;
  // The turbo trail's material is looked up at cocheSeleccionado + 1, so car 5 asks for index 6 in
  // a list of 3.
  o.estado = R"("cocheSeleccionado": 5, )" + RatingsFields(10, 6);
  CarRig rig(g, o);
  // The helper stops one step short of 100 and the next frame supplies that step; below 100
  // ActivarTurbo refuses.
  rig.ChargeTurboToJustUnder100();
  g.Run(1);
  const Picture* before = rig.trail().material;
  rig.car->ActivarTurbo();
  EXPECT_TRUE(rig.car->Turbo());
  EXPECT_EQ(rig.trail().material, before);
  rig.car->DesactivarTurbo();
  rig.ChargeTurboToJustUnder100();
  g.Run(1);
  rig.car->ActivarTurbo();
  EXPECT_EQ(g.CountLogged("EstadoJuego.materiales has 3 entries, none at index 6"), 1);
}

TEST(CarFaults, WithoutAGameStateTheCarDrivesAndSaysSo) {
  GameWorld g;
  Object& coche = g.world().CreateObject("Solo");
  coche.Add<Body>();
  auto& car = coche.Add<Car2DController>();
  car.VelocidadMaxima = 9;
  // Without the state object there is no carreraIniciada to hold the car at the start, so the
  // automatic throttle moves it with no input given.
  g.Run(10);
  EXPECT_GT(car.velocidad, 0);
  EXPECT_TRUE(g.Logged("no object \"EstadoJuego\""));
}
