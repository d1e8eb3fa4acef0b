// The minimap through the real loop: a dot goes where its object is, five minimap units per world
// unit from its offset, and turns transparent for good once the object is gone; every level
// scene's HUD has a map of its track that fits the corner, with the player's dot on it and the
// opponents' dots only with the opponents.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../engine/SceneFixture.h"
#include "../GameWorld.h"
#include "../LevelRun.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/hud/PosicionMinimapa.h"
#include "game/level/LevelScene.h"
#include "game/level/MinimapaPista.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// A canvas with one dot that stands for "Blanco", set in the scene with its offset.
struct DotScene {
  DotScene() {
    g.Build(R"({"objects": [
      {"name": "Blanco", "position": [0, 0]},
      {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
        {"name": "Punto", "components": [{"type": "UiImage", "position": [7, 7]},
          {"type": "PosicionMinimapa", "referencia": "Blanco", "despx": 30, "despy": -12}]}]}]})");
    blanco = g.world().Find("Blanco");
    dot = g.world().Find("Interfaz/Punto")->Get<UiImage>();
  }
  GameWorld g;
  Object* blanco = nullptr;
  UiImage* dot = nullptr;
};

const LevelRow& FirstLevelOn(const std::string& track) {
  for (const LevelRow& row : LevelContentForTests()->rows) {
    if (row.track == track) return row;
  }
  return LevelContentForTests()->rows.front();
}

}  // namespace

TEST(PosicionMinimapa, EveryFieldRoundTrips) {
  GameWorld g;
  ExpectFieldsRoundTrip(g.world(), "PosicionMinimapa");
}

TEST(PosicionMinimapa, FollowsItsObjectFiveUnitsPerWorldUnitFromItsOffset) {
  struct Case {
    Vec3 world;
    Vec2 dot;
  };
  DotScene s;
  for (const Case& c : {Case{{0, 0, 0}, {30, -12}}, Case{{3, -4, 0}, {45, -32}},
                        Case{{-10.5f, 2.25f, 1}, {-22.5f, -0.75f}}}) {
    s.blanco->GetTransform().SetPosition(c.world);
    s.g.Run(1);
    EXPECT_FLOAT_EQ(s.dot->position.x, c.dot.x) << c.world.x << ", " << c.world.y;
    EXPECT_FLOAT_EQ(s.dot->position.y, c.dot.y) << c.world.x << ", " << c.world.y;
    EXPECT_EQ(s.dot->color, kWhite);
  }
}

TEST(PosicionMinimapa, TurnsTransparentAndStaysWhereItWasOnceItsObjectIsGone) {
  DotScene s;
  s.blanco->GetTransform().SetPosition(Vec3(2, 1, 0));
  s.g.Run(1);
  s.g.world().Destroy(*s.blanco);
  s.g.Run(1);  // Gone at the end of that frame.
  s.g.Run(1);
  EXPECT_EQ(s.dot->color, (Color{0, 0, 0, 0}));
  // Something new under the same name is not the dot's object.
  s.g.world().CreateObject("Blanco").GetTransform().SetPosition(Vec3(9, 9, 0));
  s.dot->color = kWhite;  // Even recoloured, the next frame clears it again.
  s.g.Run(20);
  EXPECT_EQ(s.dot->color, (Color{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(s.dot->position.x, 40);
  EXPECT_FLOAT_EQ(s.dot->position.y, -7);
}

TEST(PosicionMinimapa, ADotForNothingIsTransparentFromItsFirstFrame) {
  GameWorld g;
  g.Build(R"({"objects": [{"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
    {"name": "Punto", "components": [{"type": "UiImage", "position": [5, 6]},
      {"type": "PosicionMinimapa"}]}]}]})");
  g.Run(1);
  const UiImage* dot = g.world().Find("Interfaz/Punto")->Get<UiImage>();
  EXPECT_EQ(dot->color, (Color{0, 0, 0, 0}));
  EXPECT_EQ(dot->position, Vec2(5, 6));
}

TEST(PosicionMinimapa, WithoutAUiElementItMovesItsTransform) {
  GameWorld g;
  g.Build(R"({"objects": [{"name": "Blanco", "position": [1, 2]},
    {"name": "Punto", "components": [{"type": "PosicionMinimapa", "referencia": "Blanco",
      "despx": 1, "despy": 1}]}]})");
  g.Run(1);
  EXPECT_EQ(g.world().Find("Punto")->GetTransform().LocalPosition(), Vec3(6, 11, 0));
}

// Each track's map holds the whole track inside the corner box, and the world's origin falls
// where the offset says: every centre point lands inside the map picture.
TEST(Minimapa, EveryTrackFitsTheCornerAndEveryCentrePointLandsOnTheMap) {
  for (const auto& [name, track] : LevelContentForTests()->tracks) {
    SCOPED_TRACE(name);
    const MedidasMinimapa m = MedirMinimapa(track.geometry);
    const Vec2 hud = m.tamano * m.escala;
    EXPECT_LE(hud.x, MedidasMinimapa::kAnchoMax + 0.01f);
    EXPECT_LE(hud.y, MedidasMinimapa::kAltoMax + 0.01f);
    EXPECT_GT(std::max(hud.x / MedidasMinimapa::kAnchoMax, hud.y / MedidasMinimapa::kAltoMax),
              0.99f);  // As big as the box allows.
    EXPECT_NEAR(m.esquina.x * m.escala, MedidasMinimapa::kMargen, 1e-3f);
    for (const CentrePoint& c : track.geometry.centre) {
      const Vec2 at(m.despx + c.at.x * 5, m.despy + c.at.y * 5);
      EXPECT_GE(at.x, m.esquina.x);
      EXPECT_GE(at.y, m.esquina.y);
      EXPECT_LE(at.x, m.esquina.x + m.tamano.x);
      EXPECT_LE(at.y, m.esquina.y + m.tamano.y);
    }
  }
}

// In each level scene the map shows its track's picture and the player's dot sits on the car.
TEST(Minimapa, EveryLevelSceneShowsItsTrackWithThePlayersDotOnTheCar) {
  for (const auto& [name, track] : LevelContentForTests()->tracks) {
    SCOPED_TRACE(name);
    const LevelRow& row = FirstLevelOn(name);
    GameWorld g;
    RegisterLevelScenes(g.world(), LevelContentForTests());
    g.world().LoadSceneNow(row.scene);
    g.Run(250);  // The countdown is over; the car has moved.
    Object* minimapa = g.world().Find("Interfaz/Minimapa");
    ASSERT_NE(minimapa, nullptr);
    const MedidasMinimapa m = MedirMinimapa(track.geometry);
    const UiCanvas* canvas = minimapa->Get<UiCanvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NEAR(1280 / canvas->referenceSize.x, m.escala, 1e-5f);
    EXPECT_LT(canvas->order, g.world().Find("Interfaz")->Get<UiCanvas>()->order);
    const UiImage* mapa = g.world().Find("Interfaz/Minimapa/Mapa")->Get<UiImage>();
    ASSERT_NE(mapa->picture, nullptr);
    EXPECT_EQ(mapa->picture->name, NombreMinimapa(track.layout));
    EXPECT_FALSE(mapa->picture->svg.empty());
    EXPECT_NEAR(mapa->picture->pixels.x / mapa->picture->pixels.y, m.tamano.x / m.tamano.y, 0.02f);
    const UiImage* dot = g.world().Find("Interfaz/Minimapa/PuntoCoche")->Get<UiImage>();
    const Vec3 coche = g.world().Find("Coche")->GetTransform().Position();
    EXPECT_FLOAT_EQ(dot->position.x, m.despx + coche.x * 100 / 20);
    EXPECT_FLOAT_EQ(dot->position.y, m.despy + coche.y * 100 / 20);
    const Rect box = mapa->CanvasRect(canvas->referenceSize);
    EXPECT_TRUE(box.Contains(dot->position));
  }
}

TEST(Minimapa, EveryOpponentHasItsDotUnderThePlayers) {
  for (std::size_t index : {0u, 6u, 12u}) {  // One, two and three opponents.
    const LevelRow& row = LevelContentForTests()->rows[index];
    SCOPED_TRACE(row.scene);
    const TrackData& track = LevelContentForTests()->tracks.find(row.track)->second;
    GameWorld g;
    std::vector<std::string> missing;
    const Json doc = LevelSceneDocument(track, row, g.world().Types(), missing);
    std::vector<std::string> referencias;
    for (const Json& o : doc["objects"]) {
      if (o["name"] != "Interfaz") continue;
      for (const Json& c : o["children"]) {
        if (c["name"] != "Minimapa") continue;
        for (const Json& punto : c["children"]) {
          for (const Json& comp : punto["components"]) {
            if (comp["type"] == "PosicionMinimapa") referencias.push_back(comp["referencia"]);
          }
        }
      }
    }
    std::vector<std::string> esperadas;
    for (std::size_t k = 1; k <= row.opponents.size(); ++k)
      esperadas.push_back("Enemigo" + std::to_string(k));
    esperadas.emplace_back("Coche");  // Drawn last, over the others.
    EXPECT_EQ(referencias, esperadas);
  }
}

// The picture spans the track's bounds, y up as in the world: the road starts at the first
// centre point, seen from the picture's top left corner.
TEST(Minimapa, ThePictureSpansTheBoundsWithTheWorldsYUp) {
  const TrackData& track = LevelContentForTests()->tracks.find("ocho")->second;
  const TrackGeometry& g = track.geometry;
  const std::string svg = MinimapaSvg(track.layout, g);
  float w = 0, h = 0;
  ASSERT_TRUE(SvgSize(svg, w, h));
  const MedidasMinimapa m = MedirMinimapa(g);
  EXPECT_NEAR(w, std::ceil(m.tamano.x * m.escala * 2), 0.5f);
  EXPECT_NE(
      svg.find(fmt::format(R"(viewBox="0 0 {:.2f} {:.2f}")", g.max.x - g.min.x, g.max.y - g.min.y)),
      std::string::npos);
  const Vec2 first = g.centre.front().at;
  EXPECT_NE(svg.find(fmt::format(R"(d="M{:.2f},{:.2f} L)", first.x - g.min.x, g.max.y - first.y)),
            std::string::npos)
      << svg.substr(0, 400);
  // The figure of eight's bridge deck is drawn again, lighter, over the crossing.
  EXPECT_NE(svg.find("#c9ccd2"), std::string::npos);
}
