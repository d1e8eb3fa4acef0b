/*
 * Judges a save from values handed in, without opening a file or calling SQLite; the three
 * functions share no state.
 */
#include "engine/store/SaveChecks.h"

#include <cstring>

namespace derrape {

namespace {

constexpr char kMagic[] = "SQLite format 3";  // Its terminating zero is part of the header.
constexpr std::size_t kApplicationIdOffset = 68;

// FNV-1a, 64 bits: small, fixed for ever, and enough against accidents (not against cheats).
class Fnv {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= bytes[i];
      hash_ *= 0x100000001b3ULL;
    }
  }
  // Feeds the lowest byte first on any machine, so equal rows give equal digests everywhere: 258
  // goes in as 2, 1 and six zeros.
  void AddNumber(std::uint64_t v) {
    std::uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(v >> (8 * i));
    Add(bytes, sizeof bytes);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

bool HeaderIsOurs(std::span<const std::uint8_t> header, std::uint32_t applicationId) {
  if (header.size() < kApplicationIdOffset + 4) return false;
  if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) return false;
  std::uint32_t id = 0;
  // The id is stored highest byte first: bytes 0, 0, 1, 2 make 258.
  for (std::size_t i = 0; i < 4; ++i) id = (id << 8) | header[kApplicationIdOffset + i];
  return id == applicationId;
}

std::string SizeProblem(std::uint64_t fileSize, std::uint64_t pageSize, std::uint64_t pageCount,
                        bool logHoldsFrames) {
  // Checked first, since the remainder and the division below would otherwise divide by zero.
  if (pageSize == 0) return "it has no page size";
  if (fileSize % pageSize != 0) {
    return "it is cut short: " + std::to_string(fileSize) + " bytes are not a whole number of " +
           std::to_string(pageSize) + "-byte pages";
  }
  // With 4096-byte pages, 12288 bytes against a count of 4 is reported as 3 pages.
  if (!logHoldsFrames && fileSize != pageCount * pageSize) {
    return "it holds " + std::to_string(fileSize / pageSize) + " pages where its header counts " +
           std::to_string(pageCount);
  }
  return "";
}

std::uint64_t SealOf(const SavedRows& rows) {
  Fnv fnv;
  fnv.AddNumber(rows.size());
  for (const auto& [key, value] : rows) {
    // The length first marks where the key ends; the map's sorted order keeps the digest
    // independent of the order rows were read in.
    fnv.AddNumber(key.size());
    fnv.Add(key.data(), key.size());
    fnv.AddNumber(static_cast<std::uint64_t>(value));
  }
  return fnv.Value();
}

}  // namespace derrape
