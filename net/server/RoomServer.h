#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "net/protocol/Messages.h"
#include "net/server/ServerOutbox.h"
#include "net/server/ServerSettings.h"

namespace derrape::net {

// The room service's rules, with no transport: the lobby and its list, rooms and their master,
// player properties, remote calls, networked objects and their state streams, the room's scene
// load. Every message that reaches the others carries the sender the server knows, never one a
// client claims. A message that breaks a rule is dropped and counted; nothing a client sends
// can stop the server.
class RoomServer {
 public:
  struct Counters {
    std::size_t malformed = 0;  // undecodable, unknown, or a server-to-client type
    std::size_t refused = 0;    // decodable but against the rules (spoofing, not master, ...)
    std::size_t relayed = 0;    // state records passed on
  };

  RoomServer(ServerSettings settings, ServerOutbox& outbox);

  // A new connection from `address` (the host part only). False: refuse it (server full, or too
  // many from that address); the caller drops the connection.
  bool Connected(PlayerId client, const std::string& address);
  void Received(PlayerId client, std::span<const std::uint8_t> packet);
  void Disconnected(PlayerId client);

  // Sends the room list to the players in the lobby if it changed since the last call. The
  // transport calls it at its own pace: a burst of rooms made or joined then costs one list
  // per player, not one per change.
  void FlushRoomList();

  const Counters& GetCounters() const { return counters_; }
  std::size_t ClientCount() const { return clients_.size(); }
  std::size_t RoomCount() const { return rooms_.size(); }

 private:
  struct Client {
    std::string address;
    std::string nickname;
    bool welcomed = false;
    bool inLobby = false;
    std::string room;  // empty: not in a room
    std::vector<Property> properties;
    std::size_t badMessages = 0;
  };
  struct NetObject {
    std::uint32_t id = 0;
    PlayerId owner = kNoPlayer;
  };
  struct Room {
    std::string name;
    bool hidden = false;  // made invisible: a private room, never listed whatever its flags say
    bool visible = true;
    bool open = true;
    std::uint8_t maxPlayers = 4;
    PlayerId master = kNoPlayer;
    std::vector<PlayerId> players;  // in the order they came in
    std::vector<NetObject> objects;
    std::uint32_t nextObject = 1;
  };

  void Handle(PlayerId id, Client& c, const Message& m);
  void OnHello(PlayerId id, Client& c, const Hello& m);
  void OnCreate(PlayerId id, Client& c, const CreateRoom& m);
  void OnJoin(PlayerId id, Client& c, const JoinRoom& m);
  void OnSetProperties(PlayerId id, Client& c, const SetProperties& m);
  void OnCall(PlayerId id, Client& c, const CallMethod& m);
  void OnSpawn(PlayerId id, Client& c, const SpawnObject& m);
  void OnState(PlayerId id, Client& c, const StreamState& m);

  void Enter(PlayerId id, Client& c, Room& room, bool created);
  void Leave(PlayerId id, Client& c);
  void Refuse(PlayerId id, Client& c);
  void Bad(PlayerId id, Client& c);

  Room* FindRoom(const std::string& name);
  Room* RoomOf(const Client& c);
  PlayerInfo InfoOf(PlayerId id) const;
  RoomList ListFor() const;
  void SendListToLobby();

  void Send(PlayerId to, const Message& m, bool reliable = true);
  void SendToRoom(const Room& room, const Message& m, PlayerId except = kNoPlayer,
                  bool reliable = true);

  ServerSettings settings_;
  ServerOutbox& outbox_;
  std::map<PlayerId, Client> clients_;
  std::list<Room> rooms_;  // in the order they were made: the lobby lists them so
  Counters counters_;
  bool listChanged_ = false;
};

}  // namespace derrape::net
