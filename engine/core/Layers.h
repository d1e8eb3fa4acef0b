#pragma once
// Collision layers by name, and which pairs of layers collide (data, not code).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace derrape {

class LayerTable {
 public:
  static constexpr int kMaxLayers = 32;

  LayerTable();
  // Adds a layer (colliding with every layer) or returns the existing index; -1 when full.
  int Add(std::string_view name);
  std::optional<int> Find(std::string_view name) const;
  const std::string& Name(int index) const;
  int Count() const { return static_cast<int>(names_.size()); }

  bool Collide(int a, int b) const { return (mask_[Index(a)] >> Index(b)) & 1u; }
  void SetCollide(int a, int b, bool collide);
  // The layers that `layer` collides with, one bit each.
  std::uint32_t Mask(int layer) const { return mask_[Index(layer)]; }

 private:
  static int Index(int i) { return (i >= 0 && i < kMaxLayers) ? i : 0; }
  std::vector<std::string> names_;
  std::array<std::uint32_t, kMaxLayers> mask_{};
};

}  // namespace derrape
