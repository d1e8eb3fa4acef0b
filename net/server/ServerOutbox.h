#pragma once

#include <cstdint>
#include <span>

#include "net/protocol/Messages.h"

namespace derrape::net {

// Where the room server's packets go: the ENet host, or the in-process loopback of the tests.
class ServerOutbox {
 public:
  virtual ~ServerOutbox() = default;
  // Reliable packets keep their order; state records go unreliable and sequenced.
  virtual void Send(PlayerId client, std::span<const std::uint8_t> packet, bool reliable) = 0;
  // Ends a client's connection after what was sent to it has gone out.
  virtual void Disconnect(PlayerId client) = 0;
};

}  // namespace derrape::net
