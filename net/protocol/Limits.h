#pragma once

#include <cstddef>
#include <cstdint>

namespace derrape::net {

// Bounds every field a peer can send, so that a hostile client cannot make the server allocate
// without limit or walk a huge list. A message beyond any of them is dropped whole.
struct Limits {
  static constexpr std::uint16_t kProtocolVersion = 1;
  static constexpr std::size_t kMaxPacketBytes = 4096;  // ENet's own packet cap is set to this.
  static constexpr std::size_t kMaxNameBytes = 32;      // nicknames, room names, property keys
  static constexpr std::size_t kMaxTextBytes = 128;     // method names, scene names, reasons
  static constexpr std::size_t kMaxProperties = 16;     // per player
  static constexpr std::size_t kMaxArguments = 8;       // per remote call
  static constexpr std::size_t kMaxRoomsListed =
      100;  // a full list of 32-byte names fits one packet
  static constexpr std::size_t kMaxPlayersPerRoom = 16;
  static constexpr std::size_t kMaxStateBytes = 256;  // one object's state record
};

}  // namespace derrape::net
