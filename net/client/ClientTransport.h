#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace derrape::net {

struct TransportEvent {
  enum class Kind { kConnected, kPacket, kDisconnected };
  Kind kind = Kind::kPacket;
  std::vector<std::uint8_t> packet;
};

// A client's link to the room server: ENet to a real one, or the in-process loopback.
class ClientTransport {
 public:
  virtual ~ClientTransport() = default;
  virtual void Send(std::span<const std::uint8_t> packet, bool reliable) = 0;
  // Appends what happened since the last call: connected, packets in order, disconnected.
  virtual void Poll(std::vector<TransportEvent>& events) = 0;
};

}  // namespace derrape::net
