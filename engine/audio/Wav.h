#pragma once
// WAV files: 16-bit PCM, mono or stereo (stereo is mixed down to mono). Anything else is
// rejected with a message saying what the file holds instead.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/ClipData.h"

namespace derrape {

// The clip as a complete mono 16-bit WAV file.
std::vector<std::uint8_t> WavBytes(const ClipData& clip);
bool WriteWav(const std::string& path, const ClipData& clip, std::string* error = nullptr);

// Parses WAV bytes into `out` (its name is set to `name`). On failure `out` is left empty and
// `error` says why.
bool ReadWavBytes(std::span<const std::uint8_t> bytes, const std::string& name, ClipData& out,
                  std::string& error);
// Reads a file; the clip is named after the file without its folder and extension.
bool ReadWav(const std::string& path, ClipData& out, std::string& error);

}  // namespace derrape
