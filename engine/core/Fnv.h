#pragma once
// FNV-1a, 64 bits: a quick, stable hash for checksums and names kept on disk. Not for secrets.
#include <cstdint>
#include <span>
#include <string_view>

namespace derrape {

inline constexpr std::uint64_t kFnvStart = 1469598103934665603ull;
inline constexpr std::uint64_t kFnvPrime = 1099511628211ull;

constexpr std::uint64_t FnvByte(std::uint64_t h, std::uint8_t byte) {
  return (h ^ byte) * kFnvPrime;
}

inline std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes, std::uint64_t h = kFnvStart) {
  for (const std::uint8_t b : bytes) h = FnvByte(h, b);
  return h;
}

inline std::uint64_t Fnv1a(std::string_view text, std::uint64_t h = kFnvStart) {
  for (const char c : text) h = FnvByte(h, static_cast<std::uint8_t>(c));
  return h;
}

}  // namespace derrape
