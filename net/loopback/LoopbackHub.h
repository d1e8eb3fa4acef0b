#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/client/ClientTransport.h"
#include "net/server/RoomServer.h"
#include "net/server/ServerOutbox.h"

namespace derrape::net {

// A room server in the same process, with clients linked to it directly: the tests' and
// benchmarks' way to drive the service with no sockets. Packets from a client reach the
// server at once; packets to a client wait for its next Poll. The hub outlives its transports.
class LoopbackHub : public ServerOutbox {
 public:
  explicit LoopbackHub(ServerSettings settings = {});
  ~LoopbackHub() override;

  // A new client link from `address`; the server may refuse it (reported at its first Poll).
  std::unique_ptr<ClientTransport> Connect(const std::string& address = "127.0.0.1");
  // The server goes away: every client learns it at its next Poll.
  void Shutdown();

  RoomServer& Server() { return server_; }

  void Send(PlayerId client, std::span<const std::uint8_t> packet, bool reliable) override;
  void Disconnect(PlayerId client) override;

  // For the transports.
  void FromClient(PlayerId client, std::span<const std::uint8_t> packet);
  void Drain(PlayerId client, std::vector<TransportEvent>& events);
  void Closed(PlayerId client);

 private:
  struct Link {
    std::deque<TransportEvent> inbox;
    bool open = true;
  };
  void FinishDisconnects();

  RoomServer server_;
  std::map<PlayerId, Link> links_;
  std::vector<PlayerId> disconnecting_;
  PlayerId next_ = 1;
};

}  // namespace derrape::net
