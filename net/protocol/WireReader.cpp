/*
 * Takes integers, floats, texts and lists off a packet, low byte first. Reads come down to Need,
 * which checks the stored error and the bytes left before at_ moves, so a caller can read a whole
 * message and test Ok() once at the end.
 */
#include "net/protocol/WireReader.h"

#include <bit>
#include <cmath>

namespace derrape::net {

bool WireReader::Need(std::size_t n) {
  if (!Ok()) return false;
  // Subtracting is what keeps this exact: at_ never passes size(), while at_ + n could wrap.
  if (bytes_.size() - at_ < n) {
    Fail("message cut short");
    return false;
  }
  return true;
}

void WireReader::Fail(const char* why) {
  // The first reason is kept, since later failures only follow from it.
  if (Ok()) error_ = why;
}

std::uint8_t WireReader::U8() {
  if (!Need(1)) return 0;
  return bytes_[at_++];
}

std::uint16_t WireReader::U16() {
  if (!Need(2)) return 0;
  const auto v = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
  at_ += 2;
  return v;
}

std::uint32_t WireReader::U32() {
  if (!Need(4)) return 0;
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
  at_ += 4;
  return v;
}

std::int32_t WireReader::I32() { return static_cast<std::int32_t>(U32()); }

float WireReader::F32() {
  const float v = std::bit_cast<float>(U32());
  if (!std::isfinite(v)) {
    Fail("a number that is not finite");
    return 0.0f;
  }
  return v;
}

bool WireReader::Bool() {
  const std::uint8_t v = U8();
  if (v > 1) Fail("a flag that is neither 0 nor 1");
  return v == 1;
}

std::string WireReader::Text(std::size_t maxBytes) {
  const std::uint16_t n = U16();
  // Fail makes the Need below return false, so an over-long text is not copied even if its bytes
  // are there.
  if (n > maxBytes) Fail("a text longer than allowed");
  if (!Need(n)) return {};
  std::string s(reinterpret_cast<const char*>(bytes_.data() + at_), n);
  at_ += n;
  return s;
}

std::vector<std::uint8_t> WireReader::Blob(std::size_t maxBytes) {
  const std::uint16_t n = U16();
  if (n > maxBytes) Fail("a record longer than allowed");
  if (!Need(n)) return {};
  std::vector<std::uint8_t> b(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                              bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
  at_ += n;
  return b;
}

std::size_t WireReader::Count(std::size_t maxCount) {
  const std::uint16_t n = U16();
  if (n > maxCount) Fail("a list longer than allowed");
  return Ok() ? n : 0;
}

}  // namespace derrape::net
