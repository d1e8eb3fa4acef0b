#include "net/server/EnetServer.h"

#include <enet/enet.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <utility>

#include "net/protocol/Limits.h"

namespace derrape::net {
namespace {

constexpr std::size_t kChannels = 2;

}  // namespace

// Runs only for a host that was created, and also undoes enet_initialize. The constructor's later
// failure paths have no host and so call enet_deinitialize themselves.
void EnetServer::HostDeleter::operator()(_ENetHost* host) const {
  enet_host_destroy(host);
  enet_deinitialize();
}

EnetServer::EnetServer(const ServerSettings& settings, const std::string& bindAddress,
                       std::uint16_t port, std::uint32_t tickMicros)
    : server_(settings, *this), ticks_(tickMicros) {
  if (enet_initialize() != 0) {
    error_ = "ENet could not start";
    return;
  }
  ENetAddress address{};
  address.port = port;
  if (bindAddress.empty()) {
    address.host = ENET_HOST_ANY;
  } else if (enet_address_set_host_ip(&address, bindAddress.c_str()) != 0) {
    enet_deinitialize();
    error_ = "Not an address to listen on: " + bindAddress;
    return;
  }
  // The 16 spare slots let connections beyond maxClients get as far as RoomServer::Connected,
  // which turns them down. A limit of 100 clients gives 116 peers.
  const std::size_t peers =
      std::min<std::size_t>(settings.maxClients + 16, ENET_PROTOCOL_MAXIMUM_PEER_ID);
  host_.reset(enet_host_create(&address, peers, kChannels, 0, 0));
  if (!host_) {
    enet_deinitialize();
    error_ = "Cannot listen on " + (bindAddress.empty() ? std::string("*") : bindAddress) + ":" +
             std::to_string(port) + " (port in use?)";
    return;
  }
  host_->maximumPacketSize = Limits::kMaxPacketBytes;
  host_->duplicatePeers = settings.maxConnectionsPerAddress;
}

EnetServer::~EnetServer() {
  if (!host_) return;
  // Players learn at once that the server went away, instead of waiting for a time-out.
  for (auto& [id, peer] : peers_) enet_peer_disconnect_now(peer, 0);
  enet_host_flush(host_.get());
}

PlayerId EnetServer::IdOf(const _ENetPeer* peer) const {
  auto it = ids_.find(peer);
  return it == ids_.end() ? kNoPlayer : it->second;
}

std::uint16_t EnetServer::Port() const { return host_ ? host_->address.port : 0; }

void EnetServer::Service(std::uint32_t timeoutMs) {
  if (!host_) return;
  ENetEvent event;
  int got = enet_host_service(host_.get(), &event, timeoutMs);
  if (got <= 0) {
    server_.FlushRoomList();  // a quiet tick sends what a busy one held back
    enet_host_flush(host_.get());
    return;
  }
  const auto start = Clock::now();
  while (got > 0) {
    // Everything ENet read in this round is handled (no socket work in between), then sent.
    do {
      Handle(event);
      if (!held_.empty() && Clock::now() - held_.front() >= kMaxHold) Flush();
    } while (enet_host_check_events(host_.get(), &event) > 0);
    Flush();
    got = enet_host_service(host_.get(), &event, 0);
  }
  if (start - lastList_ >= kListInterval) {
    lastList_ = start;
    server_.FlushRoomList();
  }
  Flush();
  ticks_.Add(static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count()));
}

void EnetServer::Handle(ENetEvent& event) {
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
      const PlayerId id = next_++;
      std::array<char, 64> ip{};
      enet_address_get_host_ip(&event.peer->address, ip.data(), ip.size());
      if (server_.Connected(id, ip.data())) {
        peers_[id] = event.peer;
        ids_[event.peer] = id;
        enet_peer_timeout(event.peer, 0, 3000, 6000);
      } else {
        enet_peer_disconnect_now(event.peer, 0);
      }
      break;
    }
    case ENET_EVENT_TYPE_RECEIVE: {
      const auto received = Clock::now();
      const PlayerId id = IdOf(event.peer);
      if (id != kNoPlayer) {
        const std::size_t relayed = server_.GetCounters().relayed;
        server_.Received(
            id, std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
        if (server_.GetCounters().relayed != relayed) held_.push_back(received);
      }
      enet_packet_destroy(event.packet);
      break;
    }
    case ENET_EVENT_TYPE_DISCONNECT: {
      const PlayerId id = IdOf(event.peer);
      ids_.erase(event.peer);
      if (id != kNoPlayer && peers_.erase(id) > 0) server_.Disconnected(id);
      break;
    }
    case ENET_EVENT_TYPE_NONE:
      break;
  }
  FinishDisconnects();
}

void EnetServer::Flush() {
  enet_host_flush(host_.get());
  if (held_.empty()) return;
  const auto sent = Clock::now();
  for (const auto received : held_) {
    relays_.Add(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(sent - received).count()));
  }
  held_.clear();
}

void EnetServer::Send(PlayerId client, std::span<const std::uint8_t> packet, bool reliable) {
  auto it = peers_.find(client);
  if (it == peers_.end()) return;
  ENetPacket* p =
      enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (!p) return;
  // ENet takes over the packet when the send succeeds; after a failure it is still ours to free.
  if (enet_peer_send(it->second, reliable ? 0 : 1, p) != 0) enet_packet_destroy(p);
}

void EnetServer::Disconnect(PlayerId client) { disconnecting_.push_back(client); }

// Asked for from inside the rules' handlers; done once they have returned.
void EnetServer::FinishDisconnects() {
  std::vector<PlayerId> ids;
  // Swapped out first, so a Disconnect made during the loop goes to the emptied member and not
  // into the list being walked.
  ids.swap(disconnecting_);
  for (PlayerId id : ids) {
    auto it = peers_.find(id);
    // Happens when a client was queued twice or its connection ended in the meantime.
    if (it == peers_.end()) continue;
    ENetPeer* peer = it->second;
    peers_.erase(it);
    ids_.erase(peer);
    server_.Disconnected(id);
    // Packets already queued, such as the Refused that gives the reason, still go out before the
    // connection closes.
    enet_peer_disconnect_later(peer, 0);
  }
}

}  // namespace derrape::net
