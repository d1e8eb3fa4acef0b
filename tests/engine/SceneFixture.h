#pragma once
// Helpers for tests that build a scene from a small JSON text through the real loader.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/setup/EngineWorld.h"

namespace derrape::testing {

// Builds `json` as a scene into `world`, as a scene switch would.
inline void BuildScene(World& world, const std::string& json) {
  SceneLoader loader(world, "fixture.json");
  const Json doc = SceneLoader::ParseText(json, "fixture.json");
  world.BeginBatch();
  loader.Build(doc);
  world.EndBatch();
}

// The loader's message for a scene that must be refused; empty when it loaded.
inline std::string SceneErrorOf(const std::string& json) {
  EngineWorld world;
  try {
    BuildScene(world, json);
  } catch (const SceneError& e) {
    return e.what();
  }
  return "";
}

// A scene of one object "Pista/Coche" with one component `component` (a JSON object text).
inline std::string OneComponentScene(const std::string& component) {
  return R"({"objects": [{"name": "Pista", "children": [{"name": "Coche", "components": [)" +
         component + "]}]}]}";
}

// Every field of a registered type dumps, and every settable one takes back its own dump
// unchanged: the defaults pass their own checks and each codec reads what it writes. `start`
// sets fields first, for a type whose default a scene may not give (a required choice).
inline void ExpectFieldsRoundTrip(World& world, const std::string& typeName,
                                  const Json& start = Json::object()) {
  const ComponentType* type = world.Types().Find(typeName);
  ASSERT_NE(type, nullptr) << typeName;
  Component& c = world.CreateObject("Probe").AddMade(type->Make(), type->Type());
  SceneLoader context(world, "round trip");
  for (const auto& [name, value] : start.items()) {
    const FieldInfo* f = type->FindField(name);
    ASSERT_TRUE(f && f->load) << typeName << "." << name;
    ASSERT_NO_THROW(f->load(c, value, context)) << typeName << "." << name << " = " << value;
  }
  for (const FieldInfo& f : type->Fields()) {
    const Json before = f.dump(c);
    if (f.readOnly) {
      EXPECT_FALSE(f.load) << typeName << "." << f.name;
      continue;
    }
    ASSERT_TRUE(f.load) << typeName << "." << f.name;
    EXPECT_NO_THROW(f.load(c, before, context)) << typeName << "." << f.name << " = " << before;
    EXPECT_EQ(f.dump(c), before) << typeName << "." << f.name;
  }
}

}  // namespace derrape::testing
