#include "engine/render/SettledLayers.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace derrape {

namespace {

constexpr std::uint64_t kEmpty = 0x6a09e667f3bcc908ull;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  // splitmix64's finaliser over the running hash: every input bit reaches every output bit.
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

std::uint64_t MixFloat(std::uint64_t h, float f) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof(bits));
  return Mix(h, bits);
}

// Everything about a sprite that shows in the picture.
std::uint64_t MixSprite(std::uint64_t h, const Sprite& s, int order) {
  h = Mix(h, reinterpret_cast<std::uintptr_t>(&s));
  h = Mix(h, reinterpret_cast<std::uintptr_t>(s.picture));
  // A picture given another file in place is drawn anew from it.
  if (s.picture) h = Mix(h, std::hash<std::string>{}(s.picture->file));
  h = Mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(order)));
  h = Mix(h, (s.flipX ? 1u : 0u) | (s.flipY ? 2u : 0u));
  for (float f : {s.color.r, s.color.g, s.color.b, s.color.a}) h = MixFloat(h, f);
  const Vec2 size = s.DrawSize();
  for (float f : {size.x, size.y, s.tile.x, s.tile.y, s.tileOffset.x, s.tileOffset.y})
    h = MixFloat(h, f);
  const Mat4 m = s.GetTransform().WorldMatrix();
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) h = MixFloat(h, m[c][r]);
  return h;
}

}  // namespace

void SettledLayers::Update(std::span<const DrawItem> items, int layerCount) {
  const auto layers = static_cast<std::size_t>(std::max(layerCount, 0));
  if (hashes_.size() != layers) {  // Only when the layer list changes, never in a steady run.
    hashes_.assign(layers, kEmpty);
    previous_.assign(layers, kEmpty);
    still_.assign(layers, 0);
    spritesOnly_.assign(layers, 1);
  }
  std::fill(hashes_.begin(), hashes_.end(), kEmpty);
  std::fill(spritesOnly_.begin(), spritesOnly_.end(), 1);
  for (const DrawItem& item : items) {
    if (item.layer < 0 || static_cast<std::size_t>(item.layer) >= layers) continue;
    const auto l = static_cast<std::size_t>(item.layer);
    if (item.kind == DrawItem::Kind::kSprite) {
      hashes_[l] = MixSprite(hashes_[l], static_cast<const Sprite&>(*item.component), item.order);
    } else {
      spritesOnly_[l] = 0;
    }
  }
  for (std::size_t l = 0; l < layers; ++l) {
    still_[l] = hashes_[l] == previous_[l] ? std::min(still_[l] + 1, kSettleFrames) : 0;
    previous_[l] = hashes_[l];
  }
  count_ = 0;
  fingerprint_ = kEmpty;
  for (const DrawItem& item : items) {
    if (item.layer < 0 || static_cast<std::size_t>(item.layer) >= layers) break;
    const auto l = static_cast<std::size_t>(item.layer);
    if (!spritesOnly_[l] || still_[l] < kSettleFrames) break;
    ++count_;
  }
  // The layers the run covers, whole: the last one it reaches is complete since items are sorted.
  const int lastLayer = count_ > 0 ? items[count_ - 1].layer : -1;
  for (int l = 0; l <= lastLayer; ++l)
    fingerprint_ = Mix(fingerprint_, hashes_[static_cast<std::size_t>(l)]);
  fingerprint_ = Mix(fingerprint_, count_);
}

}  // namespace derrape
