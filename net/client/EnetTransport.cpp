#include "net/client/EnetTransport.h"

#include <enet/enet.h>

#include "net/protocol/Limits.h"

namespace derrape::net {

// unique_ptr calls this only for a non-null host, so the constructor must undo enet_initialize
// itself when no host was created.
void EnetTransport::HostDeleter::operator()(_ENetHost* host) const {
  enet_host_destroy(host);
  enet_deinitialize();
}

EnetTransport::EnetTransport(const std::string& host, std::uint16_t port) {
  if (enet_initialize() != 0) {
    failed_ = true;
    return;
  }
  // One peer and two channels: Send puts reliable packets on channel 0 and unreliable ones on
  // channel 1.
  host_.reset(enet_host_create(nullptr, 1, 2, 0, 0));
  ENetAddress address{};
  address.port = port;
  if (!host_ || enet_address_set_host(&address, host.c_str()) != 0) {
    if (!host_) enet_deinitialize();
    failed_ = true;
    return;
  }
  host_->maximumPacketSize = Limits::kMaxPacketBytes;
  peer_ = enet_host_connect(host_.get(), &address, 2, 0);
  if (!peer_) {
    failed_ = true;
    return;
  }
  // A server that went away is noticed within seconds, not ENet's default half minute.
  enet_peer_timeout(peer_, 0, 2000, 4000);
}

EnetTransport::~EnetTransport() {
  // The notice must go out here, because host_ is destroyed right after this body.
  if (host_ && peer_ && connected_) {
    enet_peer_disconnect_now(peer_, 0);
    enet_host_flush(host_.get());
  }
}

void EnetTransport::Send(std::span<const std::uint8_t> packet, bool reliable) {
  if (!connected_) return;
  ENetPacket* p =
      enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (!p) return;
  // ENet owns the packet only after a successful send; on failure it is still ours to destroy.
  if (enet_peer_send(peer_, reliable ? 0 : 1, p) != 0) {
    enet_packet_destroy(p);
    return;
  }
  enet_host_flush(host_.get());
}

void EnetTransport::Poll(std::vector<TransportEvent>& events) {
  if (failed_) {
    failed_ = false;
    events.push_back({TransportEvent::Kind::kDisconnected, {}});
    return;
  }
  if (!host_) return;
  ENetEvent event;
  while (enet_host_service(host_.get(), &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        connected_ = true;
        events.push_back({TransportEvent::Kind::kConnected, {}});
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        // The bytes are copied because the ENet packet is destroyed next.
        events.push_back({TransportEvent::Kind::kPacket,
                          std::vector<std::uint8_t>(
                              event.packet->data, event.packet->data + event.packet->dataLength)});
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        connected_ = false;
        events.push_back({TransportEvent::Kind::kDisconnected, {}});
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
}

}  // namespace derrape::net

namespace derrape::net {

std::uint64_t EnetTransport::BytesSent() const { return host_ ? host_->totalSentData : 0; }

std::uint64_t EnetTransport::BytesReceived() const { return host_ ? host_->totalReceivedData : 0; }

int EnetTransport::Socket() const { return host_ ? static_cast<int>(host_->socket) : -1; }

}  // namespace derrape::net
