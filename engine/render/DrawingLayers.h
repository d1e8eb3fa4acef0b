#pragma once
// The drawing layers by name, back to front. Sprites, particles and trails name their layer;
// the renderer draws by layer index, then by order within the layer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace derrape {

class DrawingLayers {
 public:
  // One layer, "Default", where everything draws by order; a game brings its own order from its
  // content (DrawingLayersFile.h).
  DrawingLayers();
  // A custom order; throws std::invalid_argument on an empty or repeated name.
  explicit DrawingLayers(std::vector<std::string> names);

  // Position of the layer from the back (0), or nothing for an unknown name.
  std::optional<int> Index(std::string_view name) const;
  const std::vector<std::string>& Names() const { return names_; }
  int Count() const { return static_cast<int>(names_.size()); }

 private:
  std::vector<std::string> names_;
};

}  // namespace derrape
