#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/client/ClientTransport.h"
#include "net/client/RoomListener.h"
#include "net/protocol/Messages.h"

namespace derrape::net {

// One player's side of the room service: the interface the game's networked components use.
// It sends requests through a transport, mirrors what the server says (the room list, the
// room, its players and their properties, the master) and reports it to a listener. Nothing
// runs on its own: Service(dt) on the game's thread handles what arrived and counts time-outs.
class RoomClient {
 public:
  enum class State { kDisconnected, kConnecting, kConnected, kInLobby, kInRoom };

  struct CurrentRoom {
    std::string name;
    bool visible = true;
    bool open = true;
    std::uint8_t maxPlayers = 0;
    PlayerId master = kNoPlayer;
    std::vector<PlayerInfo> players;  // in the order they came in
  };

  // Seconds to wait for the server's answer to a new connection.
  static constexpr float kConnectTimeout = 5.0f;

  explicit RoomClient(RoomListener& listener) : listener_(listener) {}

  bool autoJoinLobby = true;
  // State records a second per object (the newest waiting one goes out); 0: each at once.
  float streamRate = 20.0f;

  void Connect(std::unique_ptr<ClientTransport> transport, const std::string& gameVersion);
  void Disconnect();
  void Service(float dt);

  void SetNickname(const std::string& nickname);
  void JoinLobby();
  void CreateRoom(const std::string& name, bool visible, std::uint8_t maxPlayers);
  void JoinRoom(const std::string& name);
  void LeaveRoom();
  void SetRoomFlags(bool visible, bool open);
  void SetProperties(PlayerId player, const std::vector<Property>& properties);
  void Call(CallTarget target, const std::string& method, const std::vector<Value>& arguments);
  // Asks for an object owned by this player; OnObjectSpawned echoes `request`.
  std::uint32_t Spawn(const std::string& prefab, const std::vector<std::uint8_t>& initial);
  // The object's state: sent at once when a stream period has gone by since the last records
  // went, else kept (replacing one not sent yet) until Service reaches the end of the period.
  void Stream(std::uint32_t object, const std::vector<std::uint8_t>& state);
  void LoadSceneForRoom(const std::string& scene);

  State GetState() const { return state_; }
  bool IsConnected() const { return state_ >= State::kConnected; }
  bool InRoom() const { return state_ == State::kInRoom; }
  PlayerId LocalPlayer() const { return you_; }
  const std::string& Nickname() const { return nickname_; }
  bool IsMaster() const { return InRoom() && room_.master == you_; }
  const CurrentRoom& Room() const { return room_; }
  const std::vector<RoomInfo>& RoomListing() const { return rooms_; }
  std::optional<std::int32_t> PropertyOf(PlayerId player, const std::string& key) const;
  // Why the last connection ended ("" while it holds).
  const std::string& LastError() const { return lastError_; }
  std::size_t DroppedMessages() const { return dropped_; }

 private:
  void Handle(const Message& m);
  void Lost(const std::string& reason);
  void Send(const Message& m, bool reliable = true);
  PlayerInfo* FindPlayer(PlayerId id);
  float StreamPeriod() const { return streamRate > 0.0f ? 1.0f / streamRate : 0.0f; }
  void SendStreams();

  RoomListener& listener_;
  std::unique_ptr<ClientTransport> transport_;
  std::vector<TransportEvent> events_;
  State state_ = State::kDisconnected;
  std::string gameVersion_;
  std::string nickname_ = "Player";
  PlayerId you_ = kNoPlayer;
  float waited_ = 0.0f;
  bool linked_ = false;  // the transport reported the connection
  CurrentRoom room_;
  std::vector<RoomInfo> rooms_;
  std::uint32_t nextRequest_ = 1;
  std::string lastError_;
  std::size_t dropped_ = 0;
  std::map<std::uint32_t, std::vector<std::uint8_t>> streams_;  // waiting for the period's end
  float sinceStreams_ = 1e9f;  // seconds since records last went out
};

}  // namespace derrape::net
