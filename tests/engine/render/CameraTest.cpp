/*
 * Checks which camera MainCamera picks as cameras and objects are switched off, and how a viewport
 * given in fractions of the screen becomes pixels and an aspect ratio.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/setup/EngineWorld.h"

using namespace derrape;

TEST(Camera, MainCameraIsTheFirstLiveOneOnAnObjectTaggedMainCamera) {
  EngineWorld world;
  world.CreateObject("Libre").Add<Camera>();  // Untagged: never the main one.
  EXPECT_EQ(MainCamera(world), nullptr);

  Object& a = world.CreateObject("A");
  a.SetTag("MainCamera");
  Camera& offCamera = a.Add<Camera>();
  // Disabled but first on its object, so the search must go on to the next camera of the same
  // object.
  offCamera.SetEnabled(false);
  Camera& onCamera = a.Add<Camera>();
  Object& b = world.CreateObject("B");
  b.SetTag("MainCamera");
  Camera& other = b.Add<Camera>();

  EXPECT_EQ(MainCamera(world), &onCamera);
  a.SetActive(false);
  EXPECT_EQ(MainCamera(world), &other);
  Object& holder = world.CreateObject("Soporte");
  b.SetParent(&holder);
  holder.SetActive(false);  // Inactive through a parent.
  EXPECT_EQ(MainCamera(world), nullptr);
}

TEST(Camera, ViewportInPixelsForSplitScreen) {
  Camera right;
  right.viewport = Rect{{0.5f, 0.0f}, {0.5f, 1.0f}};
  EXPECT_EQ(right.PixelRect(Vec2(1280, 720)), (Rect{{640, 0}, {640, 720}}));
  EXPECT_FLOAT_EQ(right.Aspect(Vec2(1280, 720)), 640.0f / 720.0f);
  // An empty viewport would give 0 / 0, so Aspect falls back to 1.
  right.viewport.size = Vec2(0, 0);
  EXPECT_EQ(right.Aspect(Vec2(1280, 720)), 1.0f);
}
