/*
 * Maps layer names to indices by list position and keeps, per index, a 32-bit mask of the layers
 * it collides with.
 */
#include "engine/core/Layers.h"

namespace derrape {

LayerTable::LayerTable() {
  // All 32 masks start full, so Add only stores a name.
  mask_.fill(0xFFFFFFFFu);
  Add("Default");
}

int LayerTable::Add(std::string_view name) {
  if (auto found = Find(name)) return *found;
  if (Count() >= kMaxLayers) return -1;
  names_.emplace_back(name);
  return Count() - 1;
}

std::optional<int> LayerTable::Find(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

const std::string& LayerTable::Name(int index) const {
  static const std::string kNone;
  return (index >= 0 && index < Count()) ? names_[static_cast<std::size_t>(index)] : kNone;
}

void LayerTable::SetCollide(int a, int b, bool collide) {
  // Both masks change, keeping Collide symmetric: (1, 3, false) clears bit 3 of mask 1 and bit 1
  // of mask 3.
  const std::uint32_t bitB = 1u << Index(b);
  const std::uint32_t bitA = 1u << Index(a);
  if (collide) {
    mask_[Index(a)] |= bitB;
    mask_[Index(b)] |= bitA;
  } else {
    mask_[Index(a)] &= ~bitB;
    mask_[Index(b)] &= ~bitA;
  }
}

}  // namespace derrape
