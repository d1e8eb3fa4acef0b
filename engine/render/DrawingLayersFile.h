#pragma once
// A game's drawing layers as a file, back to front:
//   {"drawingLayers": ["Fondo", "Default", "Abajo", "Coches"]}
// Every name once, none empty, and "Default" among them: a sprite, particles or trail that names
// no layer, or one the list lacks, draws there.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/DrawingLayers.h"

namespace derrape {

struct DrawingLayersParse {
  DrawingLayers layers;  // The engine's own order when the file was bad.
  std::string error;     // Names the source and what is wrong; empty when the file was good.
  bool Ok() const { return error.empty(); }
};

DrawingLayersParse ParseDrawingLayers(std::string_view text, std::string_view sourceName);
DrawingLayersParse ReadDrawingLayersFile(const std::filesystem::path& path);

}  // namespace derrape
