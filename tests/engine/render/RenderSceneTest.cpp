// Render components set from a scene file by field name.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "tests/engine/SceneFixture.h"

using namespace derrape;
using namespace derrape::testing;

// Builds scenes from JSON text and checks how the fields of Sprite, Particles, Trail and Camera
// are set by name. The first test reads the built components back through typed pointers, the
// second sends fields through a round trip of dump and load, and the third feeds in one broken
// component at a time and reads the error text. Pictures have to be added to the world before the
// scene is built, because picture fields name them and end up as pointers into the resources.
TEST(RenderScene, SetsFieldsOfEachComponentByName) {
  EngineWorld world;
  // The sprite's size has a 0 for x, which leaves the width to this picture: 200 / 100 gives the
  // 2.0 that DrawSize must report.
  world.GetResources().AddPicture(Picture{"coche", "", Vec2(200, 100), 100});
  world.GetResources().AddPicture(Picture{"marca", "", Vec2(10, 10), 100});
  BuildScene(world, R"({"objects": [
    {"name": "Coche", "components": [
      {"type": "Sprite", "picture": "coche", "color": "#ff000080", "layer": "Coches",
       "order": 3, "visible": false, "flipX": true, "size": [0, 0.5]},
      {"type": "Particles", "startSize": 0.5, "emissionRate": 30, "maxParticles": 12,
       "startLifetime": 0.75, "startSpeed": 2, "startColor": [0.5, 0.5, 0.5], "radius": 0.25,
       "layer": "Encima", "order": 1, "playOnStart": false, "seed": 42},
      {"type": "Trail", "time": 2.5, "material": "marca", "startColor": "#202020",
       "endColor": [0, 0, 0, 0], "startWidth": 0.3, "endWidth": 0.1, "minDistance": 0.2,
       "maxPoints": 64, "layer": "Abajo", "order": -1, "emitting": false, "visible": true}
    ]},
    {"name": "Camara", "tag": "MainCamera", "components": [
      {"type": "Camera", "orthographic": false, "size": 8, "fieldOfView": 45, "nearClip": 0.5,
       "farClip": 200, "viewport": [0, 0.5, 1, 0.5], "depth": 2, "clearColor": "#000000"}
    ]}
  ]})");

  const Object* car = world.Find("Coche");
  const auto* sprite = car->Get<Sprite>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->picture, world.GetResources().FindPicture("coche"));
  EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);
  // The last pair of hex digits is alpha: 0x80 is 128, so about 0.502, which has no exact float
  // and is compared with a tolerance.
  EXPECT_NEAR(sprite->color.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(sprite->layer, "Coches");
  EXPECT_EQ(sprite->order, 3);
  EXPECT_FALSE(sprite->visible);
  EXPECT_TRUE(sprite->flipX);
  // The scene text does not mention flipY, so this checks that a field left out keeps its default.
  EXPECT_FALSE(sprite->flipY);
  EXPECT_EQ(sprite->DrawSize(), Vec2(2.0f, 0.5f));  // Width from the picture, height set.

  const auto* particles = car->Get<Particles>();
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->startSize, 0.5f);
  EXPECT_EQ(particles->emissionRate, 30.0f);
  EXPECT_EQ(particles->maxParticles, 12);
  EXPECT_EQ(particles->startLifetime, 0.75f);
  EXPECT_EQ(particles->startSpeed, 2.0f);
  // Three numbers in a color leave alpha at 1; endColor of the trail gives four and so sets its
  // own alpha of 0.
  EXPECT_EQ(particles->startColor, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(particles->radius, 0.25f);
  EXPECT_EQ(particles->layer, "Encima");
  EXPECT_EQ(particles->order, 1);
  EXPECT_FALSE(particles->playOnStart);
  EXPECT_EQ(particles->seed, 42);

  const auto* trail = car->Get<Trail>();
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->time, 2.5f);
  EXPECT_EQ(trail->material, world.GetResources().FindPicture("marca"));
  EXPECT_NEAR(trail->startColor.g, 32.0f / 255.0f, 1e-6);
  EXPECT_EQ(trail->endColor, (Color{0, 0, 0, 0}));
  EXPECT_EQ(trail->startWidth, 0.3f);
  EXPECT_EQ(trail->endWidth, 0.1f);
  EXPECT_EQ(trail->minDistance, 0.2f);
  EXPECT_EQ(trail->maxPoints, 64);
  EXPECT_EQ(trail->layer, "Abajo");
  EXPECT_EQ(trail->order, -1);
  EXPECT_FALSE(trail->emitting);
  EXPECT_TRUE(trail->visible);

  Camera* camera = MainCamera(world);
  ASSERT_NE(camera, nullptr);
  EXPECT_FALSE(camera->orthographic);
  EXPECT_EQ(camera->size, 8.0f);
  EXPECT_EQ(camera->fieldOfView, 45.0f);
  EXPECT_EQ(camera->nearClip, 0.5f);
  EXPECT_EQ(camera->farClip, 200.0f);
  // The four numbers are x, y, width and height, so [0, 0.5, 1, 0.5] becomes position (0, 0.5) and
  // size (1, 0.5).
  EXPECT_EQ(camera->viewport, (Rect{{0, 0.5f}, {1, 0.5f}}));
  EXPECT_EQ(camera->depth, 2);
  EXPECT_EQ(camera->clearColor, kBlack);

  // The headless state shows in the report next to the settable fields.
  const FieldInfo* alive = particles->Type()->FindField("aliveCount");
  ASSERT_NE(alive, nullptr);
  EXPECT_TRUE(alive->readOnly);
  // No frame has run since the scene was built, so nothing has been emitted yet.
  EXPECT_EQ(alive->dump(*particles), 0);
}

TEST(RenderScene, EveryFieldDumpsAndTakesBackItsOwnValue) {
  EngineWorld world;
  for (const char* type : {"Sprite", "Camera", "Particles", "Trail"}) {
    // A failure inside the shared helper would not say which component it was working on; the
    // trace adds the type name.
    SCOPED_TRACE(type);
    ExpectFieldsRoundTrip(world, type);
  }
}

TEST(RenderScene, RefusesBadFieldsNamingTheObjectPathAndField) {
  struct Case {
    const char* component;
    const char* field;
    // A piece of the expected reason, not the whole message, so the wording around it may change.
    const char* why;
  };
  // Several cases sit right on a limit. A camera size of 0 is refused although a sprite size of 0
  // is accepted, a field of view of 180 is already outside the open range, and the viewport fails
  // because 0.5 + 0.6 = 1.1 passes the right edge at 1. The read-only counters aliveCount and
  // pointCount are known names, so they get a different reason from the misspelled "colour".
  const Case cases[] = {
      {R"({"type": "Sprite", "colour": [1, 0, 0]})", "Sprite.colour", "unknown field"},
      {R"({"type": "Sprite", "picture": "nada"})", "Sprite.picture", "no picture named \"nada\""},
      {R"({"type": "Sprite", "size": [-1, 1]})", "Sprite.size", "at least 0"},
      {R"({"type": "Camera", "size": 0})", "Camera.size", "more than 0"},
      {R"({"type": "Camera", "fieldOfView": 180})", "Camera.fieldOfView", "between 0 and 180"},
      {R"({"type": "Camera", "viewport": [0.5, 0, 0.6, 1]})", "Camera.viewport", "within"},
      {R"({"type": "Camera", "viewport": [0, 0, 1]})", "Camera.viewport", "[x, y, width, height]"},
      {R"({"type": "Particles", "maxParticles": -1})", "Particles.maxParticles", "at least 0"},
      {R"({"type": "Particles", "emissionRate": "mucho"})", "Particles.emissionRate", "a number"},
      {R"({"type": "Particles", "aliveCount": 3})", "Particles.aliveCount", "private"},
      {R"({"type": "Trail", "time": -1})", "Trail.time", "at least 0"},
      {R"({"type": "Trail", "maxPoints": 0})", "Trail.maxPoints", "at least 1"},
      {R"({"type": "Trail", "pointCount": 0})", "Trail.pointCount", "private"},
  };
  for (const Case& c : cases) {
    const std::string error = SceneErrorOf(OneComponentScene(c.component));
    EXPECT_NE(error.find("fixture.json"), std::string::npos) << error;
    // The quoted path includes the parent, so an object of the same name elsewhere in a scene
    // could be told apart.
    EXPECT_NE(error.find("\"Pista/Coche\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << c.component << " -> " << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.component << " -> " << error;
  }
}
