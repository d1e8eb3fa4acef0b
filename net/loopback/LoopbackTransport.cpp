/*
 * Forwards each call to the hub under this client's id; destroying the transport is what closes
 * its link.
 */
#include "net/loopback/LoopbackTransport.h"

#include "net/loopback/LoopbackHub.h"

namespace derrape::net {

LoopbackTransport::~LoopbackTransport() { hub_.Closed(id_); }

void LoopbackTransport::Send(std::span<const std::uint8_t> packet, bool /*reliable*/) {
  hub_.FromClient(id_, packet);
}

void LoopbackTransport::Poll(std::vector<TransportEvent>& events) { hub_.Drain(id_, events); }

}  // namespace derrape::net
