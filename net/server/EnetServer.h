#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/server/RoomServer.h"
#include "net/server/ServerOutbox.h"
#include "net/server/ServerSettings.h"
#include "net/server/TickStats.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace derrape::net {

// The room server on a UDP port through ENet: reliable ordered packets on channel 0, state
// records unreliable and sequenced on channel 1, packets capped at Limits::kMaxPacketBytes.
class EnetServer : public ServerOutbox {
 public:
  struct HostDeleter {
    void operator()(_ENetHost* host) const;
  };

  // Binds `bindAddress:port` (port 0: any free port, see Port()). Check Ok() afterwards.
  EnetServer(const ServerSettings& settings, const std::string& bindAddress, std::uint16_t port,
             std::uint32_t tickMicros = 50000);
  ~EnetServer() override;
  EnetServer(const EnetServer&) = delete;
  EnetServer& operator=(const EnetServer&) = delete;

  bool Ok() const { return host_ != nullptr; }
  const std::string& Error() const { return error_; }
  std::uint16_t Port() const;

  // Waits up to `timeoutMs` for the first event, then handles everything that arrived (one
  // tick, timed into Ticks()). Packets are passed on as they come, not held for a tick: what a
  // round of received datagrams causes goes out at the end of the round, or sooner once the
  // oldest state record waiting has waited kMaxHold.
  void Service(std::uint32_t timeoutMs);
  const TickStats& Ticks() const { return ticks_; }
  // How long each state record stayed in the server: from ENet handing it over to its copies
  // leaving through the socket (overruns: records held over a millisecond).
  const TickStats& Relays() const { return relays_; }

  static constexpr std::chrono::microseconds kMaxHold{100};

  RoomServer& Server() { return server_; }

  void Send(PlayerId client, std::span<const std::uint8_t> packet, bool reliable) override;
  void Disconnect(PlayerId client) override;

 private:
  using Clock = std::chrono::steady_clock;

  void Handle(_ENetEvent& event);
  void FinishDisconnects();
  // Sends what is queued and times the state records that were waiting for it.
  void Flush();
  PlayerId IdOf(const _ENetPeer* peer) const;

  RoomServer server_;
  std::unique_ptr<_ENetHost, HostDeleter> host_;
  std::map<PlayerId, _ENetPeer*> peers_;  // not owned: the host owns its peers
  std::map<const _ENetPeer*, PlayerId> ids_;
  std::vector<PlayerId> disconnecting_;
  PlayerId next_ = 1;
  std::string error_;
  TickStats ticks_;
  TickStats relays_{1000};
  std::vector<Clock::time_point> held_;  // when each state record not yet sent was received
  // The lobby's room list goes out at most this often while the server is busy.
  static constexpr std::chrono::milliseconds kListInterval{250};
  std::chrono::steady_clock::time_point lastList_{};
};

}  // namespace derrape::net
