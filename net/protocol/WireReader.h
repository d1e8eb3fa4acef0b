#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace derrape::net {

// Reads what WireWriter wrote. The first short read, over-long string or bad value makes the
// reader fail for good: every later read answers zero or empty, and Ok() says false.
class WireReader {
 public:
  explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  std::int32_t I32();
  float F32();  // NaN and infinities fail the read: no peer may put them into a game value.
  bool Bool();  // anything but 0 or 1 fails the read
  std::string Text(std::size_t maxBytes);
  std::vector<std::uint8_t> Blob(std::size_t maxBytes);
  // A list's length, refused above maxCount.
  std::size_t Count(std::size_t maxCount);

  void Fail(const char* why);
  bool Ok() const { return error_ == nullptr; }
  bool AtEnd() const { return at_ == bytes_.size(); }
  const char* Error() const { return error_ ? error_ : ""; }

 private:
  bool Need(std::size_t n);

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  const char* error_ = nullptr;
};

}  // namespace derrape::net
