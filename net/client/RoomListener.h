#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/protocol/Messages.h"

namespace derrape::net {

// The room service's callbacks, all on the thread that calls RoomClient::Service. Each does
// nothing unless overridden.
class RoomListener {
 public:
  virtual ~RoomListener() = default;
  // The server took the connection and the game version.
  virtual void OnConnectedToMaster() {}
  virtual void OnJoinedLobby() {}
  virtual void OnRoomListUpdate() {}
  // This player made the room; OnJoinedRoom follows.
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnPlayerEnteredRoom(const PlayerInfo& /*player*/) {}
  virtual void OnPlayerLeftRoom(PlayerId /*player*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnPropertiesChanged(PlayerId /*player*/, PlayerId /*by*/) {}
  // `sender` is the player the server saw send it.
  virtual void OnMethodCalled(PlayerId /*sender*/, const std::string& /*method*/,
                              const std::vector<Value>& /*arguments*/) {}
  virtual void OnObjectSpawned(const ObjectSpawned& /*object*/) {}
  virtual void OnStateRecord(const StateRecord& /*record*/) {}
  virtual void OnSceneLoad(const std::string& /*scene*/) {}
  // The connection ended or never came; `reason` is shown to the player.
  virtual void OnDisconnected(const std::string& /*reason*/) {}
};

}  // namespace derrape::net
