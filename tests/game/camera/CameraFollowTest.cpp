// The follow cameras through the real loop: where each view puts the camera for a car at a
// known place, that the chase view turns with the car and keeps its tilt, which option and
// which camera each member of the family reads and tilts, and the smoothed top-down follow.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../engine/SceneFixture.h"
#include "../GameWorld.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraFollow.h"
#include "game/camera/CameraFollow2.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// The degrees between the camera's view axis and the world's +z, which looks at the track.
float TiltDegrees(const Transform& t) {
  return glm::degrees(std::acos(std::clamp(glm::dot(t.Forward(), Vec3(0, 0, 1)), -1.0f, 1.0f)));
}

void ExpectVec(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// A car (a plain object with the chase anchor as child) and a main camera carrying `follow`.
struct FollowScene {
  explicit FollowScene(const std::string& estado, const std::string& follow = R"(
        {"type": "CameraFollow", "target": "Coche", "pos": "Coche/Ancla"})") {
    g.Build(R"({"objects": [
      {"name": "EstadoJuego", "components": [{"type": "EstadoJuego", )" +
            estado + R"(}]},
      {"name": "Coche", "position": [10, 5], "children": [
        {"name": "Ancla", "position": [0, -1.75, -3]}]},
      {"name": "Camara", "tag": "MainCamera", "position": [1, 2, -7],
       "components": [{"type": "Camera"}, )" +
            follow + R"(]}]})");
    coche = g.world().Find("Coche");
    camara = &g.world().Find("Camara")->GetTransform();
  }
  void Turn(float degrees) { coche->GetTransform().SetRotation(RotationZ(degrees)); }

  GameWorld g;
  Object* coche = nullptr;
  Transform* camara = nullptr;
};

}  // namespace

TEST(CameraTypes, EveryFieldRoundTrips) {
  for (const char* type : {"CameraFollow", "Camera1PFollow", "Camera2PFollow", "CameraFollow2P",
                           "CameraFollow2", "CameraFollow3", "CambiaCamara", "CambiaCamaraTipo"}) {
    GameWorld g;
    ExpectFieldsRoundTrip(g.world(), type);
  }
}

// Each type lists the fields of its description under their names and in that order, shared
// ones included; "(private)" marks what a scene may not set.
TEST(CameraTypes, EachListsItsFieldsInOrder) {
  const std::string familia = "target pos posX posY estadoJuego despX despY despZ ";
  const std::string boton = "camara0 camara1 camara2 estadoJuego image ";
  const std::pair<const char*, std::string> cases[] = {
      {"CameraFollow", familia + "principal(private) "},
      {"CameraFollow2P", familia + "principal(private) "},
      {"Camera1PFollow", familia + "camaraAfectada "},
      {"Camera2PFollow", familia + "camaraAfectada "},
      {"CameraFollow2", "target posX posY estadoJuego despX despY despZ "},
      {"CameraFollow3", "pos target estadoJuego principal(private) "},
      {"CambiaCamara", boton},
      {"CambiaCamaraTipo", boton},
  };
  GameWorld g;
  for (const auto& [type, want] : cases) {
    const ComponentType* t = g.world().Types().Find(type);
    ASSERT_NE(t, nullptr) << type;
    std::string got;
    for (const FieldInfo& f : t->Fields()) got += f.name + (f.readOnly ? "(private) " : " ");
    EXPECT_EQ(got, want) << type;
  }
}

TEST(CameraFollow, TopDownStandsTwentyAboveOneAheadAndNeverTurns) {
  FollowScene s(R"("camaraTipo": 0)");
  s.Turn(70);
  s.g.Run(1);
  ExpectVec(s.camara->Position(), Vec3(10, 6, -20));
  EXPECT_EQ(s.camara->Rotation(), Quat(1, 0, 0, 0));
  const auto* f = s.g.world().Find("Camara")->Get<CameraFollow>();
  EXPECT_EQ(f->posX, 10.0f);
  EXPECT_EQ(f->posY, 5.0f);
}

TEST(CameraFollow, TiltedTrailsByTheOffsetsOfEachDistance) {
  // The offsets the car sets for distances 0, 1 and 2.
  struct Case {
    float despX, despY, despZ;
    Vec3 camara;
  };
  for (const Case& c :
       {Case{0, -3.5f, -2.2f, {10, 2.5f, -2.2f}}, Case{0, -4.25f, -3.25f, {10, 1.75f, -3.25f}},
        Case{0, -6, -5, {10, 0, -5}}, Case{1.5f, -4, -3, {11.5f, 2, -3}}}) {
    FollowScene s(R"("camaraTipo": 1)");
    auto* f = s.g.world().Find("Camara")->Get<CameraFollow>();
    s.camara->SetRotation(QuatFromEulerDegrees(Vec3(-50, 0, 0)));
    const Quat tilt = s.camara->Rotation();
    s.g.Run(1, 0.0f);
    f->despX = c.despX;
    f->despY = c.despY;
    f->despZ = c.despZ;
    f->Actualiza();  // At once, as the car does after changing the offsets.
    ExpectVec(s.camara->Position(), c.camara);
    s.Turn(90);
    s.g.Run(3);
    ExpectVec(s.camara->Position(), c.camara);
    EXPECT_EQ(s.camara->Rotation(), tilt);  // The option's tilt, untouched; no turn with the car.
  }
}

TEST(CameraFollow, ChaseTurnsWithTheCarInTheSameFrameAndStaysTiltedFiftyDegrees) {
  FollowScene s(R"("camaraTipo": 2)");
  for (int i = 0; i < 200; ++i) {
    // Round and round, and straight down the track, where the car's up axis is the opposite
    // of the world's.
    const float heading = i < 190 ? static_cast<float>(i) * 7.0f : 180.0f;
    s.Turn(heading);
    s.coche->GetTransform().SetPosition(Vec3(10 + 0.1f * i, 5, 0));
    s.g.Run(1);
    ExpectVec(s.camara->Position(), s.g.world().Find("Coche/Ancla")->GetTransform().Position());
    EXPECT_NEAR(TiltDegrees(*s.camara), 50.0f, 1e-3f) << "frame " << i;
    // Turned with the car: the same right axis, and looking ahead of it, not behind.
    const Vec3 right = s.coche->GetTransform().Right();
    EXPECT_NEAR(glm::dot(s.camara->Right(), right), 1.0f, 1e-4f) << "frame " << i;
    EXPECT_GT(glm::dot(s.camara->Forward(), s.coche->GetTransform().Up()), 0.7f) << "frame " << i;
  }
}

TEST(CameraFollow, AnUnknownTypeLeavesTheCameraWhereItWas) {
  FollowScene s(R"("camaraTipo": 3)");
  s.camara->SetRotation(RotationZ(20));
  const Quat q = s.camara->Rotation();
  s.g.Run(10);
  ExpectVec(s.camara->Position(), Vec3(1, 2, -7));
  EXPECT_EQ(s.camara->Rotation(), q);
}

TEST(CameraFollow, TheOptionIsReadAfreshEachFrame) {
  FollowScene s(R"("camaraTipo": 0)");
  s.g.Run(1);
  ExpectVec(s.camara->Position(), Vec3(10, 6, -20));
  s.g.world().Find("EstadoJuego")->Get<EstadoJuego>()->camaraTipo = 2;
  s.g.Run(1);
  ExpectVec(s.camara->Position(), Vec3(10, 3.25f, -3));
}

TEST(CameraFollow, WithoutTheGameStateOrATargetItSaysSoOnceAndStaysPut) {
  {
    GameWorld g;
    g.Build(R"({"objects": [{"name": "Coche", "position": [3, 3]},
      {"name": "Camara", "position": [1, 2, -7], "components": [{"type": "Camera"},
        {"type": "CameraFollow", "target": "Coche"}]}]})");
    g.Run(5);
    ExpectVec(g.world().Find("Camara")->GetTransform().Position(), Vec3(1, 2, -7));
    EXPECT_EQ(g.CountLogged("no EstadoJuego object"), 1);
  }
  {
    FollowScene s(R"("camaraTipo": 0)", R"({"type": "CameraFollow"})");
    s.g.Run(5);
    ExpectVec(s.camara->Position(), Vec3(1, 2, -7));
    EXPECT_EQ(s.g.CountLogged("target is not set"), 1);
  }
}

// Each member reads its own option and tilts its own camera by its own angle. The other options
// are 3, so reading the wrong one leaves the camera unmoved.
TEST(FollowFamily, EachMemberReadsItsOptionAndTiltsItsCamera) {
  struct Case {
    const char* type;
    const char* estado;
    float tilt;
  };
  const std::string others = R"("camaraTipo": 3, "camaraTipoP1": 3, "camaraTipoP2": 3, )";
  for (const Case& c : {Case{"CameraFollow", R"("camaraTipo": 2)", 50},
                        Case{"Camera1PFollow", R"("camaraTipoP1": 2)", 50},
                        Case{"Camera2PFollow", R"("camaraTipoP2": 2)", 50},
                        Case{"CameraFollow2P", R"("camaraTipo": 2)", 25},
                        Case{"CameraFollow3", R"("camaraTipo": 0)", 50}}) {
    SCOPED_TRACE(c.type);
    std::string estado = others + c.estado;
    // A later key of the same name wins in the loader's JSON; drop the default copy instead.
    const std::string key = std::string(c.estado).substr(0, std::string(c.estado).find(':'));
    estado.erase(estado.find(key), key.size() + 5);
    const std::string extra = std::string(c.type).find("PFollow") != std::string::npos &&
                                      std::string(c.type) != "CameraFollow2P"
                                  ? R"(, "camaraAfectada": "Camara")"
                                  : "";
    FollowScene s(estado, R"({"type": ")" + std::string(c.type) +
                              R"(", "target": "Coche", "pos": "Coche/Ancla")" + extra + "}");
    s.Turn(30);
    for (int i = 0; i < 20; ++i) s.g.Run(1);
    ExpectVec(s.camara->Position(), s.g.world().Find("Coche/Ancla")->GetTransform().Position());
    EXPECT_NEAR(TiltDegrees(*s.camara), c.tilt, 1e-3f);
  }
}

TEST(CameraFollow2, PutsAStrayDistanceBackToTheMiddle) {
  for (const auto& [stored, kept] : {std::pair{7, 1}, {-1, 1}, {0, 0}, {2, 2}}) {
    FollowScene s(R"("distanciaCamara": )" + std::to_string(stored),
                  R"({"type": "CameraFollow2", "target": "Coche"})");
    s.g.Run(1, 0.0f);
    EXPECT_EQ(s.g.world().Find("EstadoJuego")->Get<EstadoJuego>()->distanciaCamara, kept) << stored;
  }
}

TEST(CameraFollow2, LandsAboveTheCarInAnyStepOfAMillisecondOrMore) {
  FollowScene s(R"("camaraTipo": 2)", R"({"type": "CameraFollow2", "target": "Coche"})");
  s.g.Run(1);  // One 0.02 s step.
  ExpectVec(s.camara->Position(), Vec3(10, 6, -10));
  EXPECT_EQ(s.camara->Rotation(), Quat(1, 0, 0, 0));

  // A step of half a millisecond goes half the way.
  s.g.world().SetFixedStep(0.0005f);
  s.coche->GetTransform().SetPosition(Vec3(12, 5, 0));
  s.g.Run(1, 0.0005f);
  ExpectVec(s.camara->Position(), Vec3(11, 6, -10));

  s.coche->GetTransform().SetPosition(Vec3(20, -4, 0));
  s.g.world().Find("Camara")->Get<CameraFollow2>()->Actualiza();
  ExpectVec(s.camara->Position(), Vec3(20, -3, -10));
}
