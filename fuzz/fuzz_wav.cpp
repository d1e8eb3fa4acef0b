// Feeds arbitrary bytes to the WAV reader: it must answer yes or no, never crash.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  derrape::ClipData clip;
  std::string error;
  const bool ok =
      derrape::ReadWavBytes(std::span<const std::uint8_t>(data, size), "fuzz", clip, error);
  // A rejection always says why and leaves no samples behind.
  if (!ok && (error.empty() || !clip.samples.empty())) __builtin_trap();
  if (ok && clip.sampleRate <= 0) __builtin_trap();
  return 0;
}
