/*
 * Keeps the layer names in order, so that a name's place in the list is its drawing index, found
 * by a linear search.
 */
#include "engine/render/DrawingLayers.h"

#include <algorithm>
#include <stdexcept>

namespace derrape {

DrawingLayers::DrawingLayers() : names_{"Default"} {}

DrawingLayers::DrawingLayers(std::vector<std::string> names) : names_(std::move(names)) {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i].empty()) throw std::invalid_argument("a drawing layer needs a name");
    // Searches only the names before i, so in "A", "B", "A" the repeat is found when i is 2.
    if (std::find(names_.begin(), names_.begin() + static_cast<long>(i), names_[i]) !=
        names_.begin() + static_cast<long>(i)) {
      throw std::invalid_argument("drawing layer \"" + names_[i] + "\" is listed twice");
    }
  }
}

std::optional<int> DrawingLayers::Index(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace derrape
