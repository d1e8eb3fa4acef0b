#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/client/RoomClient.h"
#include "net/client/RoomListener.h"

namespace derrape::net::testutil {

// Writes each callback as one line, so a test reads what a player saw in order.
class Recorder : public RoomListener {
 public:
  std::vector<std::string> lines;
  std::vector<std::uint8_t> lastState;  // of the last state record

  // Matches a whole line, not a part of it, anywhere in the record, so a line from an earlier step
  // also counts.
  bool Saw(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  void Forget() { lines.clear(); }

  void OnConnectedToMaster() override { lines.emplace_back("connected"); }
  void OnJoinedLobby() override { lines.emplace_back("lobby"); }
  void OnRoomListUpdate() override { lines.emplace_back("list"); }
  void OnCreatedRoom() override { lines.emplace_back("created"); }
  void OnCreateRoomFailed(std::int32_t code, const std::string&) override {
    lines.push_back("create failed " + std::to_string(code));
  }
  void OnJoinedRoom() override { lines.emplace_back("joined"); }
  void OnJoinRoomFailed(std::int32_t code, const std::string&) override {
    lines.push_back("join failed " + std::to_string(code));
  }
  void OnPlayerEnteredRoom(const PlayerInfo& p) override {
    lines.push_back("entered " + p.nickname);
  }
  void OnPlayerLeftRoom(PlayerId p) override { lines.push_back("left " + std::to_string(p)); }
  void OnLeftRoom() override { lines.emplace_back("left room"); }
  void OnPropertiesChanged(PlayerId p, PlayerId by) override {
    lines.push_back("properties of " + std::to_string(p) + " by " + std::to_string(by));
  }
  void OnMethodCalled(PlayerId sender, const std::string& method,
                      const std::vector<Value>& args) override {
    std::string line = "call " + method + " from " + std::to_string(sender);
    for (const Value& v : args) line += " " + (v.isText ? v.text : std::to_string(v.number));
    lines.push_back(line);
  }
  void OnObjectSpawned(const ObjectSpawned& o) override {
    lines.push_back("object " + std::to_string(o.object) + " of " + std::to_string(o.owner));
  }
  void OnStateRecord(const StateRecord& r) override {
    lastState = r.state;
    lines.push_back("state " + std::to_string(r.object) + " size " +
                    std::to_string(r.state.size()));
  }
  void OnSceneLoad(const std::string& scene) override { lines.push_back("scene " + scene); }
  void OnDisconnected(const std::string& reason) override {
    lines.push_back("disconnected: " + reason);
  }
};

// A player: its client and what it saw.
struct TestPlayer {
  explicit TestPlayer(const std::string& nickname) { client.SetNickname(nickname); }
  // The client is tied to the seen beside it, so a copy could report into another player's record.
  TestPlayer(const TestPlayer&) = delete;
  TestPlayer& operator=(const TestPlayer&) = delete;

  // Must stay above client: members are built in this order, and the client takes a reference to
  // it.
  Recorder seen;
  RoomClient client{seen};
};

}  // namespace derrape::net::testutil
