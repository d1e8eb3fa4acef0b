// The run report's parts a check reads: the whole rotation of a watched object, the application
// state, the log's warnings and counts, and the sounds started.
#include <gtest/gtest.h>

#include "engine/audio/Sound.h"
#include "engine/content/Report.h"
#include "engine/core/World.h"
#include "engine/setup/EngineWorld.h"

using namespace derrape;

// The parent turns 30 about z and the child tilts -50 about x, so neither object's local rotation
// equals the expected one: a report that read the child's own rotation would miss the 30.
TEST(Report, AWatchedObjectShowsItsWholeWorldRotation) {
  EngineWorld world;
  Object& camara = world.CreateObject("Soporte");
  camara.GetTransform().SetLocalRotation(RotationZ(30));
  Object& vista = world.CreateObject("Vista", &camara);
  vista.GetTransform().SetLocalRotation(QuatFromEulerDegrees(Vec3(-50, 0, 0)));  // Tilted.
  const Json r = RunReport(world, {"Soporte/Vista"})["watch"]["Soporte/Vista"];
  // The turn about z of the parent, then the tilt about x: q = qz(30) * qx(-50).
  const Json& q = r["quaternion"];
  // Half angles give the numbers: cos 15 = 0.96593, sin 15 = 0.25882, cos 25 = 0.90631, sin(-25) =
  // -0.42262. So w = cos 15 * cos 25, x = cos 15 * sin(-25), y = sin 15 * sin(-25), z = sin 15 *
  // cos 25. Multiplying in the other order flips only the sign of y.
  EXPECT_NEAR(q["w"].get<double>(), 0.8754261, 1e-5);
  EXPECT_NEAR(q["x"].get<double>(), -0.4082179, 1e-5);
  EXPECT_NEAR(q["y"].get<double>(), -0.1093816, 1e-5);
  EXPECT_NEAR(q["z"].get<double>(), 0.2345697, 1e-5);
  const Json& euler = r["euler"];
  EXPECT_NEAR(euler[0].get<double>(), -50, 1e-3);
  EXPECT_NEAR(euler[1].get<double>(), 0, 1e-3);
  EXPECT_NEAR(euler[2].get<double>(), 30, 1e-3);
  EXPECT_TRUE(r.contains("rotationZ"));
}

TEST(Report, TheApplicationStateIsReportedAsTheGameLeftIt) {
  EngineWorld world;
  AppState& app = world.App();
  const Json before = RunReport(world, {})["app"];
  // Nothing has been set yet, so these are a new world's defaults. No selection reads as null, not
  // as an empty string.
  EXPECT_EQ(before["cursorVisible"], true);
  EXPECT_EQ(before["fullScreen"], false);
  EXPECT_TRUE(before["selected"].is_null());
  EXPECT_EQ(before["urlsOpened"], Json::array());

  app.SetCursorVisible(false);
  app.SetCursorLocked(true);
  app.SetFullScreen(true);
  app.SetTargetFrameRate(30);
  app.SetSelectedElement("Menu/Jugar");
  app.OpenUrl("https://example.org/a");
  app.OpenUrl("https://example.org/b");
  EXPECT_EQ(app.TakeUrls().size(), 2u);  // The window opens them; the report still lists them.
  const Json after = RunReport(world, {})["app"];
  EXPECT_EQ(after["cursorVisible"], false);
  EXPECT_EQ(after["cursorLocked"], true);
  EXPECT_EQ(after["fullScreen"], true);
  EXPECT_EQ(after["targetFrameRate"], 30);
  EXPECT_EQ(after["selected"], "Menu/Jugar");
  EXPECT_EQ(after["urlsOpened"], Json::array({"https://example.org/a", "https://example.org/b"}));
}

TEST(Report, TheLogComesWithItsWarningsAndCounts) {
  EngineWorld world;
  Log& log = world.GetLog();
  for (int i = 0; i < 3; ++i) log.Write(LogLevel::kDebug, "Acelerar");
  log.Write(LogLevel::kWarning, "Car2DController on \"Coche\": no Body on the car");
  log.Write("Nivel completado: 4");
  log.Write(LogLevel::kError, "Scene \"Pista9\" failed to load");
  const Json r = RunReport(world, {});
  EXPECT_EQ(r["log"],
            Json::array({"Acelerar x 3", "Car2DController on \"Coche\": no Body on the car",
                         "Nivel completado: 4", "Scene \"Pista9\" failed to load"}));
  // Both lists hold the warning and the error: "log" shows them bare among the other lines,
  // "logWarnings" puts the level's name in front.
  EXPECT_EQ(r["logWarnings"],
            Json::array({"warning: Car2DController on \"Coche\": no Body on the car",
                         "error: Scene \"Pista9\" failed to load"}));
  EXPECT_EQ(r["logLevel"], "debug");
  // Writes are counted, not kept lines: the three "Acelerar" make one line above but count as
  // debug 3.
  EXPECT_EQ(r["logWritten"], Json({{"debug", 3}, {"info", 1}, {"warning", 1}, {"error", 1}}));
  EXPECT_EQ(r["logDropped"], 0);
  EXPECT_EQ(r["logWarningsDropped"], 0);
}

TEST(Report, SoundsStartedAreListedInOrder) {
  EngineWorld world;
  Sound& bocina = world.CreateObject("Coche").Add<Sound>();
  bocina.clip = "bocina";
  world.RunFrame(0.5f);
  bocina.Play();
  world.RunFrame(0.5f);
  bocina.Play();
  const Json sounds = RunReport(world, {})["sounds"];
  EXPECT_EQ(sounds["total"], 2);
  // A Play between frames carries the number of the frame to come and the game time already run:
  // frame 2 at 0.5 after one RunFrame(0.5f), frame 3 at 1.0 after two. Both times are exact in
  // binary, so plain equality works.
  EXPECT_EQ(sounds["started"],
            Json::parse(R"([{"frame": 2, "gameTime": 0.5, "path": "Coche", "clip": "bocina"},
                            {"frame": 3, "gameTime": 1.0, "path": "Coche", "clip": "bocina"}])"));
}
