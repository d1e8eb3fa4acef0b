#pragma once
// A recipe's fingerprint: every number that goes into its samples, and the synthesiser's
// version. Two recipes with the same fingerprint make the same samples; the name is left out.
#include <cstdint>

#include "engine/audio/ClipRecipes.h"

namespace derrape {

std::uint64_t RecipeFingerprint(const Recipe& recipe, std::uint32_t synthVersion = kSynthVersion);

}  // namespace derrape
