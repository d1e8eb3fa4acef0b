// Any bytes given to the drawing-layers reader: it must answer an order or a message, never
// crash. A refused file leaves the engine's one layer; an accepted order names "Default" once
// and finds every one of its names at its own place.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/DrawingLayersFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const derrape::DrawingLayersParse parsed = derrape::ParseDrawingLayers(text, "fuzz");
  const derrape::DrawingLayers& layers = parsed.layers;
  if (!parsed.Ok()) {
    if (layers.Count() != 1 || layers.Index("Default") != 0) std::abort();
    return 0;
  }
  if (!layers.Index("Default")) std::abort();
  for (int i = 0; i < layers.Count(); ++i) {
    const auto& name = layers.Names()[static_cast<std::size_t>(i)];
    if (name.empty() || layers.Index(name) != i) std::abort();
  }
  return 0;
}
