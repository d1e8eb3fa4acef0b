#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "net/server/EnetServer.h"
#include "net/server/ServerSettings.h"

namespace derrape::net {

// An EnetServer serviced on a thread of its own, for a game that hosts the room service: the
// records it passes on go at once, whatever the game's frame rate, and a scene load that holds
// the game's loop does not hold the other players. Nothing else touches the server once the
// thread runs.
class EnetServerThread {
 public:
  // Binds as EnetServer does; the thread starts only when it bound (see Ok()).
  EnetServerThread(const ServerSettings& settings, const std::string& bindAddress,
                   std::uint16_t port);
  // Stops the thread, then the server tells its players it is going.
  ~EnetServerThread();
  EnetServerThread(const EnetServerThread&) = delete;
  EnetServerThread& operator=(const EnetServerThread&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Error() const { return error_; }
  std::uint16_t Port() const { return port_; }

  // The longest the thread sleeps waiting for a packet before it looks at its stop request.
  static constexpr std::uint32_t kWaitMs = 5;

 private:
  std::unique_ptr<EnetServer> server_;
  bool ok_ = false;
  std::string error_;
  std::uint16_t port_ = 0;
  std::jthread thread_;  // last: stopped and joined before the server goes
};

}  // namespace derrape::net
