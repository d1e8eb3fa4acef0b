/*
 * Converts clips to and from 16-bit PCM WAV data, both in memory and on disk. Writing builds the
 * complete file as bytes first and then stores them in one go. Reading runs from ReadWav through
 * ReadWavBytes to Parse, which walks the chunks of the RIFF container and relies on the checks in
 * ReadFormat before it touches a sample. Each reading step returns false with a message on
 * failure, and the path is put in front of that message only where a file is involved.
 */
#include "engine/audio/Wav.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace derrape {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Bigger files are not sound effects; refusing them keeps a bad file from exhausting memory.
constexpr std::size_t kMaxWavBytes = 64u << 20;

void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The low byte comes first: 0x44 0xAC reads as 0xAC44, which is 44100. Nothing here checks bounds,
// so the caller must already know that `at + 1` lies inside the span.
std::uint16_t Get16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
bool TagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}
// Tags come straight from the file, so bytes outside printable ASCII become '?' to keep the error
// message readable.
std::string TagText(std::span<const std::uint8_t> b, std::size_t at) {
  std::string s;
  for (std::size_t i = at; i < at + 4; ++i) {
    const char c = static_cast<char>(b[i]);
    s += (c >= 32 && c < 127) ? c : '?';
  }
  return s;
}

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
};

// Fills `f` before judging it, so after a false return it holds the rejected values. After a true
// return `blockAlign` is 2 or 4, which is what lets Parse divide by it.
bool ReadFormat(std::span<const std::uint8_t> chunk, Format& f, std::string& error) {
  if (chunk.size() < 16) {
    error = fmt::format("the 'fmt ' chunk is {} bytes; at least 16 expected", chunk.size());
    return false;
  }
  f.tag = Get16(chunk, 0);
  f.channels = Get16(chunk, 2);
  f.rate = Get32(chunk, 4);
  f.blockAlign = Get16(chunk, 12);
  f.bits = Get16(chunk, 14);
  if (f.tag == kFormatExtensible) {
    // The real format is the first two bytes of the sub-format GUID.
    if (chunk.size() < 26) {
      error = "the extensible 'fmt ' chunk is too short to say its sample format";
      return false;
    }
    f.tag = Get16(chunk, 24);
  }
  if (f.tag != kFormatPcm) {
    error = fmt::format("sample format {} is not PCM (only 16-bit PCM is read)", f.tag);
    return false;
  }
  if (f.bits != 16) {
    error = fmt::format("{}-bit samples; only 16-bit PCM is read", f.bits);
    return false;
  }
  if (f.channels != 1 && f.channels != 2) {
    error = fmt::format("{} channels; only mono or stereo is read", f.channels);
    return false;
  }
  // Parse steps through the data by this value and reads the right channel two bytes after the
  // left, so it has to be exactly 2 for mono and 4 for stereo.
  if (f.blockAlign != f.channels * 2) {
    error = fmt::format("block size {} does not match {} channels of 16 bits", f.blockAlign,
                        f.channels);
    return false;
  }
  if (f.rate < 1000 || f.rate > 192000) {
    error = fmt::format("sample rate {} Hz is outside 1000 to 192000", f.rate);
    return false;
  }
  return true;
}

// Writes to `out` only once it reaches a 'data' chunk behind an accepted 'fmt ' chunk, and stops
// there: later chunks are not looked at. Chunks with other tags are skipped. The walk is bounded
// by the span's size, not by the length stored in the RIFF header.
bool Parse(std::span<const std::uint8_t> b, ClipData& out, std::string& error) {
  if (b.size() > kMaxWavBytes) {
    error = fmt::format("{} bytes; sound files of more than {} bytes are refused", b.size(),
                        kMaxWavBytes);
    return false;
  }
  if (b.size() < 12 || !TagIs(b, 0, "RIFF") || !TagIs(b, 8, "WAVE")) {
    error = "not a WAV file (no RIFF/WAVE header)";
    return false;
  }
  Format format;
  bool haveFormat = false;
  std::size_t at = 12;
  // A chunk header takes 8 bytes; a shorter leftover at the end is ignored.
  while (at + 8 <= b.size()) {
    const std::uint32_t size = Get32(b, at + 4);
    const std::size_t body = at + 8;
    // The loop condition guarantees `body <= b.size()`, so the subtraction cannot wrap, and
    // comparing this way avoids adding an untested size to an offset.
    if (size > b.size() - body) {
      error = fmt::format("chunk '{}' at byte {} says {} bytes but only {} remain", TagText(b, at),
                          at, size, b.size() - body);
      return false;
    }
    const auto chunk = b.subspan(body, size);
    if (TagIs(b, at, "fmt ")) {
      if (!ReadFormat(chunk, format, error)) return false;
      haveFormat = true;
    } else if (TagIs(b, at, "data")) {
      if (!haveFormat) {
        error = "the 'data' chunk comes before any 'fmt ' chunk";
        return false;
      }
      // Whole frames only: 10 bytes of stereo give 2 frames and the last 2 bytes are dropped. An
      // empty chunk gives a clip without samples and still counts as success.
      const std::size_t frames = size / format.blockAlign;
      out.sampleRate = static_cast<int>(format.rate);
      out.samples.resize(frames);
      for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t p = i * format.blockAlign;
        const auto left = static_cast<std::int16_t>(Get16(chunk, p));
        if (format.channels == 1) {
          out.samples[i] = left;
        } else {
          const auto right = static_cast<std::int16_t>(Get16(chunk, p + 2));
          // The sum is done in int, so two loud channels cannot overflow: 30000 and 20000 add to
          // 50000 and average to 25000. Odd sums round toward zero.
          out.samples[i] = static_cast<std::int16_t>((left + right) / 2);
        }
      }
      return true;
    }
    // A 5-byte chunk whose body starts at 20 puts the next header at 26. If the last chunk lacks
    // its padding byte, `at` lands one past the end and the loop simply ends.
    at = body + size + (size & 1u);  // Chunks are padded to an even length.
  }
  error = haveFormat ? "no 'data' chunk" : "no 'fmt ' chunk";
  return false;
}

}  // namespace

// The header is 44 bytes, and the RIFF size counts everything after its own first 8, hence 36 plus
// the data. Three samples make 6 data bytes, a RIFF size of 42 and a file of 50 bytes. The data
// length is even, so no padding byte is needed.
std::vector<std::uint8_t> WavBytes(const ClipData& clip) {
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  std::vector<std::uint8_t> b;
  b.reserve(44 + dataBytes);
  PutTag(b, "RIFF");
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, kFormatPcm);
  Put16(b, 1);  // Mono.
  Put32(b, rate);
  Put32(b, rate * 2);  // Bytes per second.
  Put16(b, 2);         // Bytes per frame.
  Put16(b, 16);
  PutTag(b, "data");
  Put32(b, dataBytes);
  // The cast keeps the bit pattern: -2 becomes 0xFFFE and is stored as FE FF.
  for (const std::int16_t s : clip.samples) Put16(b, static_cast<std::uint16_t>(s));
  return b;
}

bool WriteWav(const std::string& path, const ClipData& clip, std::string* error) {
  const std::vector<std::uint8_t> bytes = WavBytes(clip);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the test below also catches a write that fails only
  // then. A failed open leaves the stream in the same failed state, so one test covers every step.
  file.close();
  if (!file) {
    if (error) *error = path + ": cannot be written";
    return false;
  }
  return true;
}

bool ReadWavBytes(std::span<const std::uint8_t> bytes, const std::string& name, ClipData& out,
                  std::string& error) {
  // Starts from a fresh clip so nothing of an earlier one survives. The name is set before parsing
  // and stays after a failure.
  out = ClipData{};
  out.name = name;
  if (Parse(bytes, out, error)) return true;
  out.samples.clear();
  out.sampleRate = kClipSampleRate;
  return false;
}

bool ReadWav(const std::string& path, ClipData& out, std::string& error) {
  const std::string name = std::filesystem::path(path).stem().string();
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // Looks at the size before loading, so an oversized file never gets into memory. If the size
  // cannot be found, the open below decides instead, and Parse applies the same limit to the bytes
  // actually read.
  if (!ec && size > kMaxWavBytes) {
    out = ClipData{};
    out.name = name;
    error = fmt::format("{}: {} bytes; sound files of more than {} bytes are refused", path, size,
                        kMaxWavBytes);
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    out = ClipData{};
    out.name = name;
    error = path + ": cannot be read";
    return false;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  if (ReadWavBytes(bytes, name, out, error)) return true;
  error = path + ": " + error;
  return false;
}

}  // namespace derrape
