/*
 * Checks the WAV reader and writer on bytes built in memory, and on files for the calls that take
 * a path. Build turns a WavShape into a whole file with sizes that match its contents; a test then
 * bends fields of the shape or patches the finished bytes. Good shapes must give the expected
 * samples and rate. Bad ones must be refused with a reason and leave no samples in the clip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Wav.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is written as 34 12.
void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, static_cast<std::uint16_t>(v));
  Put16(b, static_cast<std::uint16_t>(v >> 16));
}
// Writes exactly four characters and no terminator, so shorter tags are padded by the caller, as
// in "fmt " with its space.
void PutTag(Bytes& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}

// A WAV file written field by field, so each test can bend one field.
struct WavShape {
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 44100;
  std::uint16_t blockAlign = 2;
  std::uint16_t bits = 16;
  std::uint32_t fmtSize = 16;
  std::uint16_t subFormat = 1;  // Extensible headers: the first two bytes of the format GUID.
  std::vector<std::int16_t> data = {0, 1000, -1000, 32767, -32768};
  bool dataFirst = false;
  bool withData = true;
  Bytes extraChunk{};  // Placed between the format and the samples.
};

// The size field counts the body without the pad byte. A body of 3 bytes takes 12 in all: 4 for
// the tag, 4 for the size, 3 of data and 1 of padding, which keeps the next chunk on an even
// offset.
void PutChunk(Bytes& b, const char* tag, const Bytes& body) {
  PutTag(b, tag);
  Put32(b, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() & 1u) b.push_back(0);
}

Bytes Build(const WavShape& s) {
  Bytes fmt;
  Put16(fmt, s.format);
  Put16(fmt, s.channels);
  Put32(fmt, s.rate);
  // Bytes per second: 44100 frames of 2 bytes give 88200.
  Put32(fmt, s.rate * s.blockAlign);
  Put16(fmt, s.blockAlign);
  Put16(fmt, s.bits);
  // Cuts the chunk or fills it with zeros. A size of 14 loses the bits field, 18 adds an empty
  // extension length, and 40 makes room for the extensible header.
  fmt.resize(s.fmtSize, 0);
  // The format GUID starts at offset 24: 16 basic bytes, 2 for the extension length, 2 for the
  // valid bits and 4 for the channel mask.
  if (s.fmtSize >= 26) {
    fmt[24] = static_cast<std::uint8_t>(s.subFormat);
    fmt[25] = static_cast<std::uint8_t>(s.subFormat >> 8);
  }
  Bytes data;
  // The cast keeps the bit pattern of negative samples: -1000 is stored as 0xFC18.
  for (const std::int16_t v : s.data) Put16(data, static_cast<std::uint16_t>(v));
  Bytes body;
  PutTag(body, "WAVE");
  if (s.dataFirst) PutChunk(body, "data", data);
  PutChunk(body, "fmt ", fmt);
  body.insert(body.end(), s.extraChunk.begin(), s.extraChunk.end());
  if (s.withData && !s.dataFirst) PutChunk(body, "data", data);
  Bytes file;
  PutTag(file, "RIFF");
  // The RIFF size leaves out its own tag and size field. The default shape has 4 bytes of "WAVE",
  // 24 of format chunk and 18 of data chunk, so it says 46 in a file of 54.
  Put32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

TEST(Wav, RoundTripKeepsSamplesAndRate) {
  ClipData clip{.name = "prueba", .sampleRate = 22050, .samples = {0, 1, -1, 32767, -32768, 1234}};
  ClipData back;
  std::string error;
  // The clip is written as "prueba" but read as "otra": the name comes from the caller.
  ASSERT_TRUE(ReadWavBytes(WavBytes(clip), "otra", back, error)) << error;
  EXPECT_EQ(back.samples, clip.samples);
  EXPECT_EQ(back.sampleRate, 22050);
  EXPECT_EQ(back.name, "otra");

  const testutil::ScratchDir dir("derrape-wav");
  const std::string path = dir.File("bocina.wav");
  ASSERT_TRUE(WriteWav(path, clip, &error)) << error;
  ASSERT_TRUE(ReadWav(path, back, error)) << error;
  EXPECT_EQ(back.samples, clip.samples);
  // Read from a path, the clip takes its name from the file name without the extension.
  EXPECT_EQ(back.name, "bocina");
}

TEST(Wav, ReadsWhatOtherWritersProduce) {
  struct Case {
    const char* what;
    WavShape shape;
    std::vector<std::int16_t> expected;
    int rate;
  };
  // Each pair is averaged. 1000 and 3000 give 2000; two of -32768 sum to -65536, which needs more
  // than 16 bits before halving; 5 and -6 give -0.5, which becomes 0.
  WavShape stereo{.channels = 2, .blockAlign = 4, .data = {1000, 3000, -32768, -32768, 5, -6}};
  // 0xFFFE says that the real format is in the GUID, where the default subFormat of 1 means PCM.
  WavShape extensible{.format = 0xFFFE, .fmtSize = 40};
  WavShape padded;
  PutChunk(padded.extraChunk, "LIST", Bytes{'a', 'b', 'c'});  // Odd size: one pad byte.
  WavShape longFmt{.rate = 8000, .fmtSize = 18};
  WavShape empty{.data = {}};
  const std::vector<std::int16_t> mono = WavShape{}.data;
  const Case cases[] = {
      {"stereo mixed to mono", stereo, {2000, -32768, 0}, 44100},
      {"extensible PCM", extensible, mono, 44100},
      {"odd chunk before data", padded, mono, 44100},
      {"longer fmt chunk", longFmt, mono, 8000},
      {"no samples", empty, {}, 44100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClipData clip;
    std::string error;
    ASSERT_TRUE(ReadWavBytes(Build(c.shape), "x", clip, error)) << error;
    EXPECT_EQ(clip.samples, c.expected);
    EXPECT_EQ(clip.sampleRate, c.rate);
  }
}

TEST(Wav, RejectsWhatItCannotPlayWithAReason) {
  struct Case {
    const char* what;
    std::function<Bytes()> make;
    const char* mentions;
  };
  // Each row makes its bytes in a function, so they are built only when its turn comes. Apart from
  // the first rows, which spoil the header, the reason must name the exact field or chunk at
  // fault.
  const Case cases[] = {
      {"empty", [] { return Bytes{}; }, "no RIFF/WAVE header"},
      {"text",
       [] {
         return Bytes{'h', 'o', 'l', 'a'};
       },
       "no RIFF/WAVE header"},
      {"big-endian RIFX",
       [] {
         Bytes b = Build({});
         // Offset 3 is the last letter of "RIFF".
         b[3] = 'X';
         return b;
       },
       "no RIFF/WAVE header"},
      {"not WAVE",
       [] {
         Bytes b = Build({});
         // Offset 8, after the tag and the size, is the first letter of "WAVE".
         b[8] = 'A';
         return b;
       },
       "no RIFF/WAVE header"},
      {"float samples", [] { return Build({.format = 3, .bits = 32}); },
       "sample format 3 is not PCM"},
      {"extensible float", [] { return Build({.format = 0xFFFE, .fmtSize = 40, .subFormat = 3}); },
       "not PCM"},
      {"short extensible", [] { return Build({.format = 0xFFFE, .fmtSize = 18}); }, "too short"},
      {"8-bit", [] { return Build({.blockAlign = 1, .bits = 8}); }, "8-bit samples"},
      {"24-bit", [] { return Build({.blockAlign = 3, .bits = 24}); }, "24-bit samples"},
      {"3 channels", [] { return Build({.channels = 3, .blockAlign = 6}); }, "3 channels"},
      {"0 channels", [] { return Build({.channels = 0, .blockAlign = 0}); }, "0 channels"},
      {"wrong block size", [] { return Build({.blockAlign = 4}); }, "block size 4"},
      {"rate 0", [] { return Build({.rate = 0}); }, "sample rate 0 Hz"},
      {"rate 1 MHz", [] { return Build({.rate = 1000000}); }, "sample rate 1000000 Hz"},
      {"short fmt", [] { return Build({.fmtSize = 14}); }, "at least 16"},
      {"data before fmt", [] { return Build({.dataFirst = true}); }, "before any 'fmt '"},
      {"no data", [] { return Build({.withData = false}); }, "no 'data' chunk"},
      {"no fmt",
       [] {
         Bytes b;
         PutTag(b, "RIFF");
         // The 4 covers only the word "WAVE", so the header is valid and the missing chunks are
         // the sole fault.
         Put32(b, 4);
         PutTag(b, "WAVE");
         return b;
       },
       "no 'fmt ' chunk"},
      {"truncated data",
       [] {
         Bytes b = Build({});
         // The data chunk comes last and holds five samples, 10 bytes. Losing 3 leaves 7 while its
         // size field still says 10.
         b.resize(b.size() - 3);
         return b;
       },
       "says 10 bytes but only 7 remain"},
      {"chunk size near 4 GB",
       [] {
         Bytes b = Build({});
         // The data size is at offset 40: 12 bytes of header, 24 of format chunk and the 4-byte
         // tag come before it. Added to an offset in 32 bits, this size would wrap round and seem
         // to fit.
         b[40] = b[41] = b[42] = b[43] = 0xFF;
         return b;
       },
       "chunk 'data'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts with old samples, so the last check shows that a failed read clears them instead of
    // leaving a stale clip.
    ClipData clip{.name = "old", .samples = {1, 2, 3}};
    std::string error;
    EXPECT_FALSE(ReadWavBytes(c.make(), "x", clip, error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_TRUE(clip.samples.empty());
  }
}

TEST(Wav, MissingFileNamesThePath) {
  ClipData clip;
  std::string error;
  EXPECT_FALSE(ReadWav("/nonexistent/bocina.wav", clip, error));
  EXPECT_EQ(error, "/nonexistent/bocina.wav: cannot be read");
  // The folder does not exist, and the writer reports that rather than creating it.
  EXPECT_FALSE(WriteWav("/nonexistent/dir/x.wav", clip, &error));
  EXPECT_NE(error.find("cannot be written"), std::string::npos);
}

}  // namespace
