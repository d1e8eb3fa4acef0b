// Feeds arbitrary bytes to the clip cache's file reader: it must answer used, stale or damaged,
// never crash; only a used file leaves samples, exactly as many as the file said, and a file it
// used, written again, gives the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/ClipFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  // The fingerprint the file claims, when it has one, so the fuzzer reaches the samples too.
  std::uint64_t fingerprint = 0;
  for (std::size_t i = 0; i < 8 && 12 + i < size; ++i)
    fingerprint |= static_cast<std::uint64_t>(data[12 + i]) << (8 * i);
  derrape::ClipData clip;
  std::string error;
  const derrape::ClipFileRead read = derrape::ReadClipFile(bytes, fingerprint, clip, error);
  if (read != derrape::ClipFileRead::kOk) {
    if (error.empty() || !clip.samples.empty()) __builtin_trap();
    return 0;
  }
  if (clip.sampleRate <= 0 || size != derrape::kClipFileHeader + 2 * clip.samples.size())
    __builtin_trap();
  const auto again = derrape::ClipFileBytes(clip, fingerprint);
  if (again.size() != size || !std::equal(again.begin(), again.end(), data)) __builtin_trap();
  return 0;
}
