// Feeds arbitrary bytes to the room service's message decoder (the first byte picks which of
// the message types decodes the rest). A packet is refused with a reason or decoded; a decoded
// message encodes back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "net/protocol/Codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> packet(data, size);
  std::string error;
  const auto message = derrape::net::Decode(packet, &error);
  if (!message) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  const auto again = derrape::net::Encode(*message);
  if (again.size() != size || !std::equal(again.begin(), again.end(), data)) __builtin_trap();
  return 0;
}
