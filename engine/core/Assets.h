#pragma once
// Named resources that scene fields may refer to: pictures (SVG art) and object templates.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Math.h"

namespace derrape {

// A picture from content/art/NAME.svg (or SVG text made by code). The drawing backend makes the
// texture; the logic only needs the name and the size.
struct Picture {
  std::string name;
  std::string file;           // Full path of the SVG file.
  Vec2 pixels{0, 0};          // Width and height the SVG declares.
  float pixelsPerUnit = 100;  // Pixels of art per world unit.
  std::string svg = {};       // SVG text made by code; when set, drawn from it instead of `file`.
  Vec2 WorldSize() const { return pixels / pixelsPerUnit; }
};

// An object template (prefab): one object description in the scene-file format.
struct Template {
  std::string name;
  std::string file;
  nlohmann::ordered_json object;
};

}  // namespace derrape
