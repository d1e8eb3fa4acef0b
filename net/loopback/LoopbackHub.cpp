/*
 * Joins clients to a RoomServer by direct calls. FromClient runs the server on the caller's stack,
 * and what it sends back waits in each client's inbox until Drain. A closed link keeps its inbox
 * so the last disconnect event can still be polled; Closed erases the link when its transport is
 * destroyed.
 */
#include "net/loopback/LoopbackHub.h"

#include <utility>

#include "net/loopback/LoopbackTransport.h"

namespace derrape::net {

LoopbackHub::LoopbackHub(ServerSettings settings) : server_(std::move(settings), *this) {}

LoopbackHub::~LoopbackHub() = default;

std::unique_ptr<ClientTransport> LoopbackHub::Connect(const std::string& address) {
  const PlayerId id = next_++;
  // The link is made before the server hears of the client, so a Send from inside Connected finds
  // it.
  Link& link = links_[id];
  if (server_.Connected(id, address)) {
    link.inbox.push_back({TransportEvent::Kind::kConnected, {}});
  } else {
    link.inbox.push_back({TransportEvent::Kind::kDisconnected, {}});
    link.open = false;
  }
  return std::make_unique<LoopbackTransport>(*this, id);
}

void LoopbackHub::Shutdown() {
  for (auto& [id, link] : links_) {
    if (!link.open) continue;
    // Closing first makes Send drop what the server addresses to this client during Disconnected,
    // which keeps the disconnect event last in the inbox.
    link.open = false;
    link.inbox.push_back({TransportEvent::Kind::kDisconnected, {}});
    server_.Disconnected(id);
  }
  server_.FlushRoomList();
}

void LoopbackHub::Send(PlayerId client, std::span<const std::uint8_t> packet, bool /*reliable*/) {
  auto it = links_.find(client);
  if (it == links_.end() || !it->second.open) return;
  it->second.inbox.push_back(
      {TransportEvent::Kind::kPacket, std::vector<std::uint8_t>(packet.begin(), packet.end())});
}

void LoopbackHub::Disconnect(PlayerId client) { disconnecting_.push_back(client); }

void LoopbackHub::FromClient(PlayerId client, std::span<const std::uint8_t> packet) {
  auto it = links_.find(client);
  if (it == links_.end() || !it->second.open) return;
  server_.Received(client, packet);
  // Runs before the flush so that the departures are done when the room list goes out.
  FinishDisconnects();
  server_.FlushRoomList();
}

// The server asks for a disconnect from inside its own handlers; it happens once they return.
void LoopbackHub::FinishDisconnects() {
  std::vector<PlayerId> ids;
  // Swapped out so that a Disconnect call made during this loop does not change the list being
  // walked.
  ids.swap(disconnecting_);
  for (PlayerId id : ids) {
    auto it = links_.find(id);
    if (it == links_.end() || !it->second.open) continue;
    it->second.open = false;
    it->second.inbox.push_back({TransportEvent::Kind::kDisconnected, {}});
    server_.Disconnected(id);
  }
}

void LoopbackHub::Drain(PlayerId client, std::vector<TransportEvent>& events) {
  auto it = links_.find(client);
  if (it == links_.end()) return;
  for (TransportEvent& e : it->second.inbox) events.push_back(std::move(e));
  it->second.inbox.clear();
}

void LoopbackHub::Closed(PlayerId client) {
  auto it = links_.find(client);
  if (it == links_.end()) return;
  // A link that is not open was refused or already reported, so no departure is reported twice.
  if (it->second.open) server_.Disconnected(client);
  links_.erase(it);
  server_.FlushRoomList();
}

}  // namespace derrape::net
