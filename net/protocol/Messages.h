/*
 * Plain value types for what the room service puts on the wire, gathered at the end into one
 * variant. A client has to open with Hello; lobby and room requests count only after the Welcome.
 * Requests change state on the server, which then announces the result in separate messages, often
 * to the whole room and not just to the sender. The structs hold data only, so bounds and
 * permissions are left to the decoder and to RoomServer.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace derrape::net {

// Every message of the room service. A packet is its type byte, then its fields in the order
// the codec lists them (Codec.cpp). Types 1..63 go from a client to the server, 64.. back.

using PlayerId = std::uint32_t;
// Client numbers are handed out from 1, so 0 is free to mean nobody: an unknown peer, or no one to
// skip when sending to a room.
constexpr PlayerId kNoPlayer = 0;

// The server keeps one entry per key in a player's list: a key it already holds gets the new value
// instead of a second entry.
struct Property {
  std::string key;
  std::int32_t value = 0;
  bool operator==(const Property&) const = default;
};

// An argument of a remote call: a whole number or a text.
struct Value {
  // Tells which of the two members below counts. Equality still compares both, so the unused one
  // has to stay at its default for equal arguments to match.
  bool isText = false;
  std::int32_t number = 0;
  std::string text;
  bool operator==(const Value&) const = default;
};

// One row of the lobby's list. Closed and full rooms are listed too, so open and the two counts
// tell whether a join can succeed.
struct RoomInfo {
  std::string name;
  std::uint8_t players = 0;
  std::uint8_t maxPlayers = 0;
  bool open = true;
  bool visible = true;
  bool operator==(const RoomInfo&) const = default;
};

// A snapshot taken when someone enters a room. Later property changes arrive through
// PropertiesChanged.
struct PlayerInfo {
  PlayerId id = kNoPlayer;
  std::string nickname;
  std::vector<Property> properties;
  bool operator==(const PlayerInfo&) const = default;
};

// With kAll the caller gets its own call back from the server; with kOthers it is left out.
enum class CallTarget : std::uint8_t { kAll = 0, kOthers = 1 };

// --- client to server ---
struct Hello {
  static constexpr std::uint8_t kType = 1;
  // Checked first, then gameVersion, then nickname. The first mismatch is answered with Refused
  // and a disconnect.
  std::uint16_t protocol = 0;
  std::string gameVersion;
  std::string nickname;
  bool operator==(const Hello&) const = default;
};
struct JoinLobby {
  static constexpr std::uint8_t kType = 2;
  bool operator==(const JoinLobby&) const = default;
};
struct CreateRoom {
  static constexpr std::uint8_t kType = 3;
  std::string name;
  // False keeps the room off the list for its whole life, whatever SetRoomFlags says later. It can
  // still be joined by name.
  bool visible = true;
  // Accepted from 1 to Limits::kMaxPlayersPerRoom; 0 or 17 is answered with CreateFailed.
  std::uint8_t maxPlayers = 4;
  bool operator==(const CreateRoom&) const = default;
};
struct JoinRoom {
  static constexpr std::uint8_t kType = 4;
  std::string name;
  bool operator==(const JoinRoom&) const = default;
};
struct LeaveRoom {
  static constexpr std::uint8_t kType = 5;
  bool operator==(const LeaveRoom&) const = default;
};
struct SetProperties {
  static constexpr std::uint8_t kType = 6;
  // The sender itself, or, if the sender is the room's master, any player in the same room.
  PlayerId player = kNoPlayer;
  std::vector<Property> properties;
  bool operator==(const SetProperties&) const = default;
};
// Obeyed only from the room's master. Both flags are written together, so changing one means
// repeating the current value of the other.
struct SetRoomFlags {
  static constexpr std::uint8_t kType = 7;
  bool visible = true;
  bool open = true;
  bool operator==(const SetRoomFlags&) const = default;
};
struct CallMethod {
  static constexpr std::uint8_t kType = 8;
  CallTarget target = CallTarget::kAll;
  std::string method;
  std::vector<Value> arguments;
  bool operator==(const CallMethod&) const = default;
};
struct SpawnObject {
  static constexpr std::uint8_t kType = 9;
  std::uint32_t request = 0;  // the client's own number, echoed so it knows its object
  std::string prefab;
  std::vector<std::uint8_t> initial;
  bool operator==(const SpawnObject&) const = default;
};
// Passed on to the other players unreliably, and only if the sender owns the object.
struct StreamState {
  static constexpr std::uint8_t kType = 10;
  std::uint32_t object = 0;
  std::vector<std::uint8_t> state;
  bool operator==(const StreamState&) const = default;
};
// Obeyed only from the room's master, who receives the resulting SceneLoad like the other players.
struct LoadRoomScene {
  static constexpr std::uint8_t kType = 11;
  std::string scene;
  bool operator==(const LoadRoomScene&) const = default;
};
struct SetNickname {
  static constexpr std::uint8_t kType = 12;
  std::string nickname;
  bool operator==(const SetNickname&) const = default;
};

// --- server to client ---
struct Welcome {
  // The lowest server type, used by RoomServer as the border: a client packet of this type or
  // above counts as malformed.
  static constexpr std::uint8_t kType = 64;
  PlayerId you = kNoPlayer;
  bool operator==(const Welcome&) const = default;
};
// Answers a failed Hello only. Requests turned down later are counted without this reply.
struct Refused {
  static constexpr std::uint8_t kType = 65;
  std::string reason;
  bool operator==(const Refused&) const = default;
};
struct LobbyJoined {
  static constexpr std::uint8_t kType = 66;
  bool operator==(const LobbyJoined&) const = default;
};
struct RoomList {
  static constexpr std::uint8_t kType = 67;
  std::vector<RoomInfo> rooms;
  bool operator==(const RoomList&) const = default;
};
// Goes to the newcomer alone, who is the last entry in players; the others get PlayerEntered.
struct RoomJoined {
  static constexpr std::uint8_t kType = 68;
  std::string name;
  bool created = false;  // this player made the room
  bool visible = true;
  bool open = true;
  std::uint8_t maxPlayers = 0;
  PlayerId master = kNoPlayer;
  std::vector<PlayerInfo> players;  // in the order they came in
  bool operator==(const RoomJoined&) const = default;
};
struct CreateFailed {
  static constexpr std::uint8_t kType = 69;
  std::int32_t code = 0;
  std::string message;
  bool operator==(const CreateFailed&) const = default;
};
struct JoinFailed {
  static constexpr std::uint8_t kType = 70;
  std::int32_t code = 0;
  std::string message;
  bool operator==(const JoinFailed&) const = default;
};
struct PlayerEntered {
  static constexpr std::uint8_t kType = 71;
  PlayerInfo player;
  bool operator==(const PlayerEntered&) const = default;
};
struct PlayerLeft {
  static constexpr std::uint8_t kType = 72;
  PlayerId player = kNoPlayer;
  PlayerId master = kNoPlayer;  // the master after the departure
  bool operator==(const PlayerLeft&) const = default;
};
struct PropertiesChanged {
  static constexpr std::uint8_t kType = 73;
  PlayerId player = kNoPlayer;
  // Differs from player when the master wrote someone else's properties.
  PlayerId by = kNoPlayer;
  // Just the entries of the request, to be merged by key into what the receiver already knows.
  std::vector<Property> properties;
  bool operator==(const PropertiesChanged&) const = default;
};
struct MethodCalled {
  static constexpr std::uint8_t kType = 74;
  PlayerId sender = kNoPlayer;  // stamped by the server, never taken from the caller
  std::string method;
  std::vector<Value> arguments;
  bool operator==(const MethodCalled&) const = default;
};
struct ObjectSpawned {
  static constexpr std::uint8_t kType = 75;
  std::uint32_t object = 0;
  PlayerId owner = kNoPlayer;
  // Two clients may pick the same number, so it identifies an object only for the receiver whose
  // id is owner.
  std::uint32_t request = 0;
  std::string prefab;
  std::vector<std::uint8_t> initial;
  bool operator==(const ObjectSpawned&) const = default;
};
struct StateRecord {
  static constexpr std::uint8_t kType = 76;
  std::uint32_t object = 0;
  PlayerId owner = kNoPlayer;
  std::vector<std::uint8_t> state;
  bool operator==(const StateRecord&) const = default;
};
struct SceneLoad {
  static constexpr std::uint8_t kType = 77;
  std::string scene;
  PlayerId by = kNoPlayer;
  bool operator==(const SceneLoad&) const = default;
};
struct LeftRoom {
  static constexpr std::uint8_t kType = 78;
  bool operator==(const LeftRoom&) const = default;
};
// The flags now in force, which can differ from those asked for: visible stays false in a room
// created hidden.
struct RoomFlags {
  static constexpr std::uint8_t kType = 79;
  bool visible = true;
  bool open = true;
  bool operator==(const RoomFlags&) const = default;
};

using Message =
    std::variant<Hello, JoinLobby, CreateRoom, JoinRoom, LeaveRoom, SetProperties, SetRoomFlags,
                 CallMethod, SpawnObject, StreamState, LoadRoomScene, SetNickname, Welcome, Refused,
                 LobbyJoined, RoomList, RoomJoined, CreateFailed, JoinFailed, PlayerEntered,
                 PlayerLeft, PropertiesChanged, MethodCalled, ObjectSpawned, StateRecord, SceneLoad,
                 LeftRoom, RoomFlags>;

// The room service's failure codes, as the lobby tests them.
struct ErrorCode {
  static constexpr std::int32_t kNameInUse = 32766;
  static constexpr std::int32_t kRoomFull = 32765;
  static constexpr std::int32_t kRoomClosed = 32764;
  static constexpr std::int32_t kServerFull = 32762;
  static constexpr std::int32_t kNoSuchRoom = 32758;
  // Covers a CreateRoom with a bad name or size, and a CreateRoom or JoinRoom sent while already
  // in a room.
  static constexpr std::int32_t kInvalid = 32700;
};

}  // namespace derrape::net
