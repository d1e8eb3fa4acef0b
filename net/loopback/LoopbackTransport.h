/*
 * Offers a hub link through the ClientTransport interface, so RoomClient works over it as over
 * ENet.
 */
#pragma once

#include <span>
#include <vector>

#include "net/client/ClientTransport.h"
#include "net/protocol/Messages.h"

namespace derrape::net {

class LoopbackHub;

// A client's end of a LoopbackHub link.
class LoopbackTransport : public ClientTransport {
 public:
  LoopbackTransport(LoopbackHub& hub, PlayerId id) : hub_(hub), id_(id) {}
  ~LoopbackTransport() override;
  // Not copyable: the destructor of one copy would close the link the other still uses.
  LoopbackTransport(const LoopbackTransport&) = delete;
  LoopbackTransport& operator=(const LoopbackTransport&) = delete;

  void Send(std::span<const std::uint8_t> packet, bool reliable) override;
  void Poll(std::vector<TransportEvent>& events) override;

 private:
  LoopbackHub& hub_;
  PlayerId id_;
};

}  // namespace derrape::net
