#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace derrape::net {

// Appends little-endian values to a packet; strings and blobs carry a 16-bit length first.
class WireWriter {
 public:
  void U8(std::uint8_t v);
  void U16(std::uint16_t v);
  void U32(std::uint32_t v);
  void I32(std::int32_t v);
  void F32(float v);
  void Bool(bool v) { U8(v ? 1 : 0); }
  void Text(std::string_view s);
  void Blob(const std::vector<std::uint8_t>& b);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace derrape::net
