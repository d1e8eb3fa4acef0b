#pragma once
// The clip cache's file: a made clip's samples with the fingerprint of the recipe they were
// made from, so a file is only used for the recipe (and synthesiser) that made it. Little-endian:
//   "DRPCLIP" 0, format (u32), recipe fingerprint (u64), sample rate (u32), sample count (u32),
//   FNV-1a of the sample bytes (u64), then the samples (i16 each).
// Anything else (cut short, bytes over, a wrong checksum, an absurd size) is damaged.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/ClipData.h"

namespace derrape {

inline constexpr std::uint32_t kClipFileFormat = 1;
inline constexpr std::size_t kClipFileHeader = 36;
// More than any recipe may last (kMaxRecipeSeconds at kClipSampleRate), with room to spare.
inline constexpr std::uint32_t kMaxClipFileSamples = 60u * 192000u;

std::vector<std::uint8_t> ClipFileBytes(const ClipData& clip, std::uint64_t fingerprint);

enum class ClipFileRead {
  kOk,       // `out` holds the samples and rate (its name is left as it was).
  kStale,    // Sound, but made from another recipe or by another synthesiser.
  kDamaged,  // Not a clip file, or not a whole one.
};
// Reads `bytes` for the recipe whose fingerprint is `fingerprint`. Unless kOk, `out` keeps no
// samples and `error` says what is wrong.
ClipFileRead ReadClipFile(std::span<const std::uint8_t> bytes, std::uint64_t fingerprint,
                          ClipData& out, std::string& error);

}  // namespace derrape
