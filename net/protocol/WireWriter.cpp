/*
 * Builds a packet by appending bytes, low byte first, with the wider writes made out of U8 calls.
 */
#include "net/protocol/WireWriter.h"

#include <bit>
#include <utility>

namespace derrape::net {

void WireWriter::U8(std::uint8_t v) { bytes_.push_back(v); }

void WireWriter::U16(std::uint16_t v) {
  U8(static_cast<std::uint8_t>(v & 0xFFu));
  U8(static_cast<std::uint8_t>(v >> 8));
}

void WireWriter::U32(std::uint32_t v) {
  // The value 0x01020304 goes out as 04 03 02 01, whatever the machine's own byte order.
  for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFFu));
}

void WireWriter::I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }

void WireWriter::F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

void WireWriter::Text(std::string_view s) {
  // The caller keeps s within 65535 bytes, the most this prefix can express.
  U16(static_cast<std::uint16_t>(s.size()));
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void WireWriter::Blob(const std::vector<std::uint8_t>& b) {
  U16(static_cast<std::uint16_t>(b.size()));
  bytes_.insert(bytes_.end(), b.begin(), b.end());
}

}  // namespace derrape::net
