// The car's set-up through the real loop: the car tables by rating, what the set-up resets and
// finds, and the camera options it applies at start and on the camera keys.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "../RaceScene.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "game/camera/CameraFollow.h"
#include "game/car/Clasificacion.h"

using namespace derrape;
using namespace derrape::testing;

// One rating sets all the table's columns at once. The values just outside the range, 0 and 11,
// and a negative one must give the shared other row and not the nearest valid one.
TEST(CarTables, EachRatingGivesItsRowAndAnythingOutside1To10TheOtherRow) {
  struct Case {
    int rating;
    float velocidadMaxima, aceleracion, giro, driftFactor2, descarga, carga, damage;
  };
  // The other row has the same damage of 2 and turbo charge of 15 as rating 6, but a top speed of
  // 3.5 instead of 5 and a discharge of 200 instead of 150, so a mix-up still shows.
  const Case cases[] = {
      {1, 1.25f, 53, -84, 0.88f, 150, 3, 0.75f},   {6, 5.0f, 90, -115, 0.96f, 150, 15, 2.0f},
      {9, 7.2f, 112, -134, 0.99f, 150, 22, 2.75f}, {10, 8.0f, 120, -140, 0.9999f, 150, 25, 3.0f},
      {0, 3.5f, 45, -120, 0.95f, 200, 15, 2.0f},   {11, 3.5f, 45, -120, 0.95f, 200, 15, 2.0f},
      {-4, 3.5f, 45, -120, 0.95f, 200, 15, 2.0f},
  };
  for (const Case& c : cases) {
    GameWorld g;
    RaceSceneOptions o;
    o.rating = c.rating;
    RaceRig rig(g, o);
    EXPECT_FLOAT_EQ(rig.car->VelocidadMaxima, c.velocidadMaxima) << c.rating;
    EXPECT_FLOAT_EQ(rig.car->aceleracion, c.aceleracion) << c.rating;
    EXPECT_FLOAT_EQ(rig.car->giro, c.giro) << c.rating;
    EXPECT_FLOAT_EQ(rig.car->driftFactor2, c.driftFactor2) << c.rating;
    EXPECT_FLOAT_EQ(rig.Field("descargaTurbo").get<float>(), c.descarga) << c.rating;
    EXPECT_FLOAT_EQ(rig.Field("cargaTurbo").get<float>(), c.carga) << c.rating;
    EXPECT_FLOAT_EQ(rig.car->damage, c.damage) << c.rating;
    // The drift threshold is no part of the table: it is 2.5 whatever the rating.
    EXPECT_FLOAT_EQ(rig.car->activarDerrape, 2.5f) << c.rating;
  }
}

TEST(CarSetUp, ResetsTheRaceFieldsAndDressesTheCar) {
  GameWorld g;
  RaceSceneOptions o;
  // Begins with the remains of an earlier race. The set-up must clear the clock and both flags,
  // yet keep the options, here the drag and the camera distance.
  o.estado = R"("segundos": 12, "minutos": 3, "milisegundos": 40, "posicion": 2,
    "carreraIniciada": true, "pause": true, "drag": 2.5, "distanciaCamara": 2,)";
  RaceRig rig(g, o);
  const EstadoJuego& e = *rig.estado;
  EXPECT_EQ(e.segundos + e.minutos + e.milisegundos, 0);
  EXPECT_FALSE(e.carreraIniciada);
  EXPECT_FALSE(e.pause);
  EXPECT_EQ(rig.car->Path().size(), 4u);
  EXPECT_EQ(rig.Field("Nivel"), 2);
  EXPECT_EQ(rig.coche->Get<Sprite>()->picture->name, "coche_azul");
  EXPECT_FLOAT_EQ(rig.body->LinearDrag(), 2.5f);
  EXPECT_FLOAT_EQ(rig.body->AngularDrag(), 10);
  EXPECT_FALSE(rig.coche->Child(2)->Get<Sprite>()->visible);
  const Trail& t = *rig.coche->Get<Trail>();
  EXPECT_EQ(t.layer, "Abajo");
  EXPECT_EQ(t.order, 3);
  // With a time of 0 the trail leaves nothing behind the car yet. Its end colour is the same white
  // with no opacity, so a trail fades out along its length.
  EXPECT_EQ(t.time, 0);
  EXPECT_EQ(t.startColor, kWhite);
  EXPECT_EQ(t.endColor, (Color{1, 1, 1, 0}));
  EXPECT_FLOAT_EQ(rig.coche->GetAll<Sound>()[2]->volume, 0.25f);
  EXPECT_FALSE(g.world().App().CursorVisible());
  // Zoomed in at the start; the countdown zooms out to the far size.
  EXPECT_EQ(rig.camara->size, 1);
  // The target size is 3 plus the distance option: 3 + 2 = 5.
  EXPECT_EQ(rig.Field("distanciaAux"), 5);
  // A reference field reads back as the path of the object it points to, so these show which HUD
  // text the set-up found.
  EXPECT_EQ(rig.Field("tiempoTexto"), "Interfaz/TextoTiempo");
  EXPECT_EQ(rig.Field("cuentaTexto2"), "Interfaz/TextoInicio (1)");
}

TEST(CarSetUp, WithSoundOffTheEngineThatStartsItselfIsStoppedAndStaysSilent) {
  for (bool sonido : {true, false}) {
    GameWorld g;
    RaceSceneOptions o;
    o.sonido = sonido;
    // Makes the engine sound start by itself with the scene, so that with sound off there is
    // something for the set-up to stop.
    o.overrides = R"("Sound": {"playOnStart": true},)";
    RaceRig rig(g, o);
    Sound& motor = *rig.coche->GetAll<Sound>()[0];
    EXPECT_EQ(motor.IsPlaying(), sonido);
    // Ten more frames show that the controller's per-frame work does not start the engine again.
    g.Run(10);
    EXPECT_EQ(motor.IsPlaying(), sonido);
  }
}

TEST(CarSetUp, MissingRatingsAreReportedAndTheSceneValuesKept) {
  GameWorld g;
  RaceSceneOptions o;
  o.estado = R"("cocheSeleccionado": 3,)";
  RaceRig rig(g, o);
  // A missing rating differs from one outside 1 to 10: it keeps the scene's 9 where the other row
  // would have set 3.5. The gaps in all five arrays are reported in one message, not five.
  EXPECT_EQ(rig.car->VelocidadMaxima, 9);  // The template's value.
  EXPECT_EQ(g.CountLogged("EstadoJuego has no arraySpeed, arrayGiro, arrayDrift, arrayNitro, "
                          "arrayDamage entry for car 3"),
            1);
  EXPECT_EQ(g.CountLogged("no picture named by EstadoJuego.arrayNombres for car 3"), 1);
}

// --- Camera options -------------------------------------------------------------------------

namespace {

float TiltDegrees(const Camera& c) { return EulerDegrees(c.GetTransform().Rotation()).x; }

// A race rig with the scene's game state options as its parameter and helpers for the camera.
// Options is static because it runs while the base class is still being constructed.
struct CameraRig : RaceRig {
  explicit CameraRig(GameWorld& g, const std::string& estado = "") : RaceRig(g, Options(estado)) {}
  static RaceSceneOptions Options(const std::string& estado) {
    RaceSceneOptions o;
    o.estado = estado;
    return o;
  }
  // Runs a frame with the key down and one after its release, so the option has been applied when
  // it returns.
  void Press(const char* key) {
    g.input().PressKey(key);
    g.Run(1);
    g.input().ReleaseKey(key);
    g.Run(1);
  }
  CameraFollow& follow() const { return *g.world().Find("Camara")->Get<CameraFollow>(); }
  // The car's child 5 carries the chase view's place, given relative to the car.
  Vec3 Anchor() const { return coche->Child(5)->GetTransform().LocalPosition(); }
};

}  // namespace

// Goes once round the three types and on to the tilted one again. A tilt added to what was left of
// the first would then read -100 degrees instead of -50.
TEST(CameraOptions, TheTypeKeyCyclesTopDownTiltedChaseAndTheTiltDoesNotPileUp) {
  GameWorld g;
  CameraRig rig(g);
  EXPECT_TRUE(rig.camara->orthographic);
  EXPECT_NEAR(TiltDegrees(*rig.camara), 0, 1e-3f);
  rig.Press("C");  // Tilted.
  EXPECT_EQ(rig.estado->camaraTipo, 1);
  EXPECT_FALSE(rig.camara->orthographic);
  EXPECT_NEAR(TiltDegrees(*rig.camara), -50, 1e-2f);
  rig.Press("C");  // Chase: perspective; the chase camera turns it itself.
  EXPECT_EQ(rig.estado->camaraTipo, 2);
  EXPECT_FALSE(rig.camara->orthographic);
  rig.Press("C");  // Top-down again: the rotation is reset.
  EXPECT_EQ(rig.estado->camaraTipo, 0);
  EXPECT_TRUE(rig.camara->orthographic);
  EXPECT_NEAR(TiltDegrees(*rig.camara), 0, 1e-3f);
  rig.Press("C");
  EXPECT_NEAR(TiltDegrees(*rig.camara), -50, 1e-2f);
}

TEST(CameraOptions, EachDistanceSetsTheSizeTheOffsetsOrTheAnchorOfItsType) {
  struct Case {
    int tipo, distancia;
    float size;   // Type 0; 0: left as it was.
    Vec2 desp;    // Type 1 (despY, despZ).
    Vec3 anchor;  // Type 2.
  };
  // The anchor as the scene sets it, expected wherever the distance does not move it: in types 0
  // and 1, and for distance 3.
  const Vec3 templateAnchor(0, -1.25f, -2);
  const Case cases[] = {
      {0, 0, 3, {}, {}},
      {0, 1, 4, {}, {}},
      {0, 2, 5, {}, {}},
      {0, 3, 0, {}, {}},
      {1, 0, 0, {-3.5f, -2.2f}, {}},
      {1, 1, 0, {-4.25f, -3.25f}, {}},
      {1, 2, 0, {-6, -5}, {}},
      {1, 3, 0, {-4, -3}, {}},  // Left as the type change set them.
      {2, 0, 0, {}, {0, -0.9f, -1.4f}},
      {2, 1, 0, {}, {0, -1.25f, -2}},
      {2, 2, 0, {}, {0, -1.75f, -3}},
      {2, 3, 0, {}, templateAnchor},
  };
  for (const Case& c : cases) {
    GameWorld g;
    CameraRig rig(g);
    rig.estado->camaraTipo = c.tipo;
    rig.estado->distanciaCamara = c.distancia;
    // A size that no distance sets, so 7 afterwards means the size was left alone.
    rig.camara->size = 7;
    // The type has to be applied first, since it sets the tilted view's offsets to -4 and -3.
    // Called second, it would overwrite those the distance chose.
    rig.car->CambiaCamarTipo();
    rig.car->CambiaCamaraAltura();
    const std::string name = std::to_string(c.tipo) + "/" + std::to_string(c.distancia);
    EXPECT_EQ(rig.camara->size, c.tipo == 0 && c.size > 0 ? c.size : 7) << name;
    if (c.tipo == 1) {
      EXPECT_FLOAT_EQ(rig.follow().despY, c.desp.x) << name;
      EXPECT_FLOAT_EQ(rig.follow().despZ, c.desp.y) << name;
    }
    EXPECT_EQ(rig.Anchor(), c.tipo == 2 ? c.anchor : templateAnchor) << name;
  }
}

TEST(CameraOptions, TheZoomKeyCyclesTheDistanceAndTheStartSizeFollowsIt) {
  // Distances 0, 1 and 2 give target sizes of 3, 4 and 5. The 3 is outside the options and leaves
  // the target at 0.
  for (int d : {0, 1, 2, 3}) {
    GameWorld g;
    CameraRig rig(g, R"("distanciaCamara": )" + std::to_string(d) + ",");
    EXPECT_EQ(rig.camara->size, 1) << d;
    const float aux = rig.Field("distanciaAux").get<float>();
    EXPECT_EQ(aux, d == 3 ? 0.0f : 3.0f + static_cast<float>(d)) << d;
  }
  GameWorld g;
  CameraRig rig(g);
  // The opening zoom only grows the camera up to its target of 4. At 7 it is already past that, so
  // the size of 5 below comes from the key alone.
  rig.camara->size = 7;
  rig.Press("Z");  // 1 -> 2: far.
  EXPECT_EQ(rig.estado->distanciaCamara, 2);
  EXPECT_EQ(rig.camara->size, 5);
}

TEST(Position, EqualCountersAndDistancesKeepThePlayerAhead) {
  struct Case {
    const char* name;
    Rival rival;
    int posicion;
  };
  // The player has passed 5 waypoints and is at distance 2. The count decides first, so a rival
  // with 4 stays behind even at distance 0. Distance only breaks ties, and must be strictly
  // smaller to put the rival ahead.
  const Case cases[] = {
      {"more waypoints passed", {6, 9}, 2},       {"fewer waypoints passed", {4, 0}, 1},
      {"equal counters, nearer", {5, 1.99f}, 2},  {"equal counters, equal distance", {5, 2}, 1},
      {"equal counters, farther", {5, 2.01f}, 1},
  };
  for (const Case& c : cases) {
    const Rival rivales[] = {c.rival};
    EXPECT_EQ(PosicionEnCarrera(5, 2, rivales), c.posicion) << c.name;
  }
  // The first rival leads on waypoints and the second on distance, while the third ties and stays
  // behind: 1 + 2 = 3. Without rivals the place is 1.
  const Rival tres[] = {{6, 0}, {5, 1}, {5, 2}};
  EXPECT_EQ(PosicionEnCarrera(5, 2, tres), 3);
  EXPECT_EQ(PosicionEnCarrera(0, 0, {}), 1);
}

// The race leaves unmeasured every distance between unequal counters (the player's own too
// when no rival's counter equals its): the place comes out the same as with every distance.
TEST(Position, DistancesBetweenUnequalCountersDoNotMove) {
  std::mt19937 random(20270102);
  std::uniform_int_distribution<int> contador(0, 4), cuantos(0, 6);
  std::uniform_real_distribution<float> distancia(0.0f, 3.0f);
  int conEmpate = 0;
  for (int k = 0; k < 20000; ++k) {
    const int propio = contador(random);
    // Now and then a distance equal to the player's, the tie that keeps the player ahead.
    const float suya = distancia(random);
    std::vector<Rival> todos, medidos;
    bool empate = false;
    for (int r = cuantos(random); r > 0; --r) {
      const Rival rival{contador(random), k % 7 == 0 ? suya : distancia(random)};
      todos.push_back(rival);
      const bool igual = rival.contadorWP == propio;
      empate = empate || igual;
      medidos.push_back(Rival{rival.contadorWP, igual ? rival.distancia : 0.0f});
    }
    conEmpate += empate ? 1 : 0;
    ASSERT_EQ(PosicionEnCarrera(propio, empate ? suya : 0.0f, medidos),
              PosicionEnCarrera(propio, suya, todos))
        << "case " << k;
  }
  EXPECT_GT(conEmpate, 1000);  // The ties, where distances count, were well covered.
}
