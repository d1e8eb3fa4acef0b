// Feeds arbitrary text to the recipe parser, then synthesises whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipRecipes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  const std::vector<derrape::Recipe> recipes = derrape::ParseRecipes(text, errors, "fuzz");
  for (const std::string& e : errors) {
    if (e.empty()) __builtin_trap();
  }
  // Synthesis is bounded by the parser's limits; keep each run short by sampling only a few.
  std::size_t made = 0;
  for (const derrape::Recipe& r : recipes) {
    if (made++ == 2) break;
    const derrape::ClipData clip = derrape::MakeClip(r);
    if (clip.name != r.name) __builtin_trap();
  }
  return 0;
}
