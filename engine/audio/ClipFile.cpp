#include "engine/audio/ClipFile.h"

#include <algorithm>
#include <array>

#include "engine/core/Fnv.h"

namespace derrape {

namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'D', 'R', 'P', 'C', 'L', 'I', 'P', 0};

template <class T>
void Put(std::vector<std::uint8_t>& b, T v) {
  for (std::size_t i = 0; i < sizeof(T); ++i)
    b.push_back(static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
}

template <class T>
T Get(std::span<const std::uint8_t> b, std::size_t at) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::uint64_t>(b[at + i]) << (8 * i);
  return static_cast<T>(v);
}

}  // namespace

std::vector<std::uint8_t> ClipFileBytes(const ClipData& clip, std::uint64_t fingerprint) {
  std::vector<std::uint8_t> samples;
  samples.reserve(clip.samples.size() * 2);
  for (const std::int16_t s : clip.samples) Put(samples, static_cast<std::uint16_t>(s));
  std::vector<std::uint8_t> b(kMagic.begin(), kMagic.end());
  b.reserve(kClipFileHeader + samples.size());
  Put(b, kClipFileFormat);
  Put(b, fingerprint);
  Put(b, static_cast<std::uint32_t>(clip.sampleRate));
  Put(b, static_cast<std::uint32_t>(clip.samples.size()));
  Put(b, Fnv1a(samples));
  b.insert(b.end(), samples.begin(), samples.end());
  return b;
}

ClipFileRead ReadClipFile(std::span<const std::uint8_t> bytes, std::uint64_t fingerprint,
                          ClipData& out, std::string& error) {
  out.samples.clear();
  auto damaged = [&](std::string why) {
    error = std::move(why);
    return ClipFileRead::kDamaged;
  };
  if (bytes.size() < kClipFileHeader)
    return damaged("cut short: " + std::to_string(bytes.size()) + " bytes, less than a header");
  if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return damaged("not a clip file");
  const auto format = Get<std::uint32_t>(bytes, 8);
  if (format != kClipFileFormat)
    return damaged("format " + std::to_string(format) + ", not " + std::to_string(kClipFileFormat));
  const auto rate = Get<std::uint32_t>(bytes, 20);
  const auto count = Get<std::uint32_t>(bytes, 24);
  if (rate == 0 || rate > 192000) return damaged("sample rate " + std::to_string(rate));
  if (count > kMaxClipFileSamples) return damaged(std::to_string(count) + " samples, too many");
  const std::size_t expected = kClipFileHeader + 2 * static_cast<std::size_t>(count);
  if (bytes.size() != expected)
    return damaged(std::to_string(bytes.size()) + " bytes where " + std::to_string(count) +
                   " samples take " + std::to_string(expected));
  const std::span<const std::uint8_t> samples = bytes.subspan(kClipFileHeader);
  if (Fnv1a(samples) != Get<std::uint64_t>(bytes, 28))
    return damaged("the samples do not match their checksum");
  if (Get<std::uint64_t>(bytes, 12) != fingerprint) {
    error = "made from another recipe or synthesiser";
    return ClipFileRead::kStale;
  }
  out.sampleRate = static_cast<int>(rate);
  out.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    out.samples[i] = static_cast<std::int16_t>(Get<std::uint16_t>(samples, 2 * i));
  return ClipFileRead::kOk;
}

}  // namespace derrape
