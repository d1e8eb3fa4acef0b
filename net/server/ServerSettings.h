#pragma once

#include <cstddef>
#include <set>
#include <string>

namespace derrape::net {

struct ServerSettings {
  std::string gameVersion = "v1.0";  // a client with another version is refused, with a reason
  std::size_t maxRooms = 1000;
  std::size_t maxClients = 4000;
  std::size_t maxConnectionsPerAddress = 64;
  std::size_t maxObjectsPerPlayer = 8;
  // A client that sends this many malformed or unknown messages is disconnected.
  std::size_t maxBadMessages = 256;
  // Remote calls that only the room's master may send to the others.
  std::set<std::string> masterOnlyMethods = {"LoadRace", "DesconectarCliente"};
};

}  // namespace derrape::net
