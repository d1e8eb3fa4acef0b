/*
 * Keeps the clients and rooms and applies the rules to each packet, without touching the network
 * itself. Received decodes a packet, rejects what a client may not send yet or at all, and passes
 * the rest to Handle, which changes the state and announces it through the outbox. A client stores
 * its room's name and the room stores its players' ids; Enter and Leave keep the two sides in
 * step. Changes to the room list are only marked, and go out when the owner calls FlushRoomList.
 */
#include "net/server/RoomServer.h"

#include <algorithm>
#include <utility>

#include "net/protocol/Codec.h"
#include "net/protocol/Limits.h"

namespace derrape::net {
namespace {

// Counts bytes, not characters. Also applied to property keys and prefab names.
bool ValidName(const std::string& name) {
  return !name.empty() && name.size() <= Limits::kMaxNameBytes;
}

}  // namespace

RoomServer::RoomServer(ServerSettings settings, ServerOutbox& outbox)
    : settings_(std::move(settings)), outbox_(outbox) {}

bool RoomServer::Connected(PlayerId client, const std::string& address) {
  // kNoPlayer has to stay unused as a client id, because SendToRoom takes it to mean that nobody
  // is skipped.
  if (client == kNoPlayer || clients_.contains(client)) return false;
  if (clients_.size() >= settings_.maxClients) return false;
  const auto fromAddress = std::count_if(
      clients_.begin(), clients_.end(), [&](const auto& e) { return e.second.address == address; });
  if (static_cast<std::size_t>(fromAddress) >= settings_.maxConnectionsPerAddress) return false;
  // The entry is created only here, after the checks, so a refused connection leaves nothing
  // behind. The address is kept for the count above.
  clients_[client].address = address;
  return true;
}

void RoomServer::Disconnected(PlayerId client) {
  auto it = clients_.find(client);
  if (it == clients_.end()) return;
  // Leave comes before the erase: it works on this entry, and the ids in a room must have an entry
  // in clients_ or InfoOf and OnSetProperties would throw.
  Leave(client, it->second);
  clients_.erase(it);
}

void RoomServer::Received(PlayerId client, std::span<const std::uint8_t> packet) {
  auto it = clients_.find(client);
  if (it == clients_.end()) return;
  Client& c = it->second;
  auto message = Decode(packet);
  // A well-formed server message is rejected as well: a client sending StateRecord, type 76, is
  // over the border of 64.
  if (!message || TypeOf(*message) >= Welcome::kType) {
    ++counters_.malformed;
    Bad(client, c);
    return;
  }
  if (!c.welcomed && !std::holds_alternative<Hello>(*message)) {
    Refuse(client, c);
    return;
  }
  Handle(client, c, *message);
}

void RoomServer::Handle(PlayerId id, Client& c, const Message& m) {
  if (const auto* hello = std::get_if<Hello>(&m)) {
    OnHello(id, c, *hello);
  } else if (std::holds_alternative<JoinLobby>(m)) {
    // Stays set while the client is in a room, so lists resume after leaving without another
    // JoinLobby.
    c.inLobby = true;
    Send(id, LobbyJoined{});
    Send(id, ListFor());
  } else if (const auto* create = std::get_if<CreateRoom>(&m)) {
    OnCreate(id, c, *create);
  } else if (const auto* join = std::get_if<JoinRoom>(&m)) {
    OnJoin(id, c, *join);
  } else if (std::holds_alternative<LeaveRoom>(m)) {
    if (c.room.empty()) return Refuse(id, c);
    Leave(id, c);
  } else if (const auto* props = std::get_if<SetProperties>(&m)) {
    OnSetProperties(id, c, *props);
  } else if (const auto* flags = std::get_if<SetRoomFlags>(&m)) {
    Room* room = RoomOf(c);
    if (!room || room->master != id) return Refuse(id, c);
    // In a room created with visible false, hidden is true, so a request for visible true still
    // gives true && false, which is false.
    room->visible = flags->visible && !room->hidden;
    room->open = flags->open;
    // Sends the stored flags, not the requested ones, so the master also learns what took effect.
    SendToRoom(*room, RoomFlags{room->visible, room->open});
    SendListToLobby();
  } else if (const auto* call = std::get_if<CallMethod>(&m)) {
    OnCall(id, c, *call);
  } else if (const auto* spawn = std::get_if<SpawnObject>(&m)) {
    OnSpawn(id, c, *spawn);
  } else if (const auto* state = std::get_if<StreamState>(&m)) {
    OnState(id, c, *state);
  } else if (const auto* load = std::get_if<LoadRoomScene>(&m)) {
    Room* room = RoomOf(c);
    if (!room || room->master != id || load->scene.empty()) return Refuse(id, c);
    SendToRoom(*room, SceneLoad{load->scene, id});
  } else if (const auto* nick = std::get_if<SetNickname>(&m)) {
    if (!ValidName(nick->nickname)) return Refuse(id, c);
    c.nickname = nick->nickname;
  }
}

void RoomServer::OnHello(PlayerId id, Client& c, const Hello& m) {
  // A second Hello is refused, so the nickname and version checks cannot be run again on a
  // welcomed client.
  if (c.welcomed) return Refuse(id, c);
  std::string reason;
  if (m.protocol != Limits::kProtocolVersion) {
    reason = "Protocol " + std::to_string(m.protocol) + " is not this server's (" +
             std::to_string(Limits::kProtocolVersion) + ")";
  } else if (m.gameVersion != settings_.gameVersion) {
    reason =
        "Game version " + m.gameVersion + " does not match the server's " + settings_.gameVersion;
  } else if (!ValidName(m.nickname)) {
    reason = "A nickname needs 1 to " + std::to_string(Limits::kMaxNameBytes) + " bytes";
  }
  if (!reason.empty()) {
    Send(id, Refused{reason});
    // Only queues the disconnect in EnetServer, so the Refused just sent can still reach the
    // client.
    outbox_.Disconnect(id);
    return;
  }
  c.welcomed = true;
  c.nickname = m.nickname;
  Send(id, Welcome{id});
}

void RoomServer::OnCreate(PlayerId id, Client& c, const CreateRoom& m) {
  // One room at a time per client bounds the rooms one client can hold to one.
  if (!c.room.empty() || !ValidName(m.name) || m.maxPlayers < 1 ||
      m.maxPlayers > Limits::kMaxPlayersPerRoom) {
    Send(id, CreateFailed{ErrorCode::kInvalid, "This room cannot be created"});
    return;
  }
  // Names must be unique because clients refer to their room by name and Leave removes an empty
  // room by name.
  if (FindRoom(m.name)) {
    Send(id, CreateFailed{ErrorCode::kNameInUse, "A room with this name already exists"});
    return;
  }
  if (rooms_.size() >= settings_.maxRooms) {
    Send(id, CreateFailed{ErrorCode::kServerFull, "The server holds no more rooms"});
    return;
  }
  Room& room = rooms_.emplace_back();
  room.name = m.name;
  room.hidden = !m.visible;
  room.visible = m.visible;
  room.maxPlayers = m.maxPlayers;
  room.master = id;
  // The room is empty until this call; entering at once keeps the rule that a stored room has at
  // least one player.
  Enter(id, c, room, true);
}

void RoomServer::OnJoin(PlayerId id, Client& c, const JoinRoom& m) {
  if (!c.room.empty()) {
    Send(id, JoinFailed{ErrorCode::kInvalid, "Already in a room"});
    return;
  }
  // Hidden rooms are found too: knowing the name is enough to join one.
  Room* room = FindRoom(m.name);
  // A private room answers a wrong code exactly as a code that names nothing.
  if (!room) {
    Send(id, JoinFailed{ErrorCode::kNoSuchRoom, "No room with this name"});
    return;
  }
  if (!room->open) {
    Send(id, JoinFailed{ErrorCode::kRoomClosed, "The room is closed"});
    return;
  }
  // With maxPlayers 4, the fourth player enters while 3 are present and the fifth is turned down
  // at 4.
  if (room->players.size() >= room->maxPlayers) {
    Send(id, JoinFailed{ErrorCode::kRoomFull, "The room is full"});
    return;
  }
  Enter(id, c, *room, false);
}

void RoomServer::Enter(PlayerId id, Client& c, Room& room, bool created) {
  c.room = room.name;
  // Added before the lists are built, so RoomJoined includes the newcomer. Appending keeps the
  // players in order of arrival, which Leave uses to choose a master.
  room.players.push_back(id);
  RoomJoined joined{room.name, created, room.visible, room.open, room.maxPlayers, room.master, {}};
  for (PlayerId p : room.players) joined.players.push_back(InfoOf(p));
  Send(id, joined);
  // The newcomer is skipped, having just received the full list.
  SendToRoom(room, PlayerEntered{InfoOf(id)}, id);
  SendListToLobby();
}

void RoomServer::Leave(PlayerId id, Client& c) {
  // Looked up before the name is cleared, since RoomOf finds the room through it.
  Room* room = RoomOf(c);
  c.room.clear();
  c.properties.clear();  // properties belong to a player's stay in one room
  if (!room) return;
  std::erase(room->players, id);
  // Objects go with their owner. There is no separate message for them, so PlayerLeft is the
  // others' sign to drop them.
  std::erase_if(room->objects, [id](const NetObject& o) { return o.owner == id; });
  Send(id, LeftRoom{});
  if (room->players.empty()) {
    // Copied because the room that holds the name is destroyed during the removal.
    const std::string name = room->name;
    rooms_.remove_if([&name](const Room& r) { return r.name == name; });
  } else {
    // The longest-present player takes over: if master 3 leaves a room of 3, 5 and 8, the new
    // master is 5. Any other departure leaves the master as it was.
    if (room->master == id) room->master = room->players.front();
    SendToRoom(*room, PlayerLeft{id, room->master});
  }
  SendListToLobby();
}

void RoomServer::OnSetProperties(PlayerId id, Client& c, const SetProperties& m) {
  Room* room = RoomOf(c);
  // Only the player itself or the room's master writes a player's properties.
  if (!room || (m.player != id && room->master != id) ||
      std::find(room->players.begin(), room->players.end(), m.player) == room->players.end()) {
    return Refuse(id, c);
  }
  auto& props = clients_.at(m.player).properties;
  // Merged into a copy, so a refusal at a later key or at the size check leaves the stored
  // properties untouched. If a key appears twice in one message, its last value wins.
  std::vector<Property> merged = props;
  for (const Property& p : m.properties) {
    if (!ValidName(p.key)) return Refuse(id, c);
    auto it = std::find_if(merged.begin(), merged.end(),
                           [&p](const Property& q) { return q.key == p.key; });
    if (it != merged.end()) {
      it->value = p.value;
    } else {
      merged.push_back(p);
    }
  }
  // Checked after merging, because only new keys add to the size. A player with 15 properties may
  // send one known and one new key, giving 16, but two new ones give 17 and the whole message is
  // refused.
  if (merged.size() > Limits::kMaxProperties) return Refuse(id, c);
  props = std::move(merged);
  // The writer receives this too, as confirmation.
  SendToRoom(*room, PropertiesChanged{m.player, id, m.properties});
}

void RoomServer::OnCall(PlayerId id, Client& c, const CallMethod& m) {
  Room* room = RoomOf(c);
  if (!room || m.method.empty()) return Refuse(id, c);
  // Calls to the listed methods are accepted from the master alone, and the check uses the master
  // at this moment.
  if (settings_.masterOnlyMethods.contains(m.method) && room->master != id) return Refuse(id, c);
  const MethodCalled called{id, m.method, m.arguments};
  // For kAll, kNoPlayer matches no one in the room, so the caller is included.
  SendToRoom(*room, called, m.target == CallTarget::kOthers ? id : kNoPlayer);
}

void RoomServer::OnSpawn(PlayerId id, Client& c, const SpawnObject& m) {
  Room* room = RoomOf(c);
  if (!room || !ValidName(m.prefab)) return Refuse(id, c);
  const auto owned = std::count_if(room->objects.begin(), room->objects.end(),
                                   [id](const NetObject& o) { return o.owner == id; });
  // Tested before adding: with a limit of 10, the tenth object is accepted and the next refused.
  // Objects count until their owner leaves the room.
  if (static_cast<std::size_t>(owned) >= settings_.maxObjectsPerPlayer) return Refuse(id, c);
  // Each room counts its own objects, so an id has meaning only within its room.
  const std::uint32_t object = room->nextObject++;
  // Only id and owner are kept, for the ownership check in OnState; the prefab and initial bytes
  // are just passed on.
  room->objects.push_back({object, id});
  SendToRoom(*room, ObjectSpawned{object, id, m.request, m.prefab, m.initial});
}

void RoomServer::OnState(PlayerId id, Client& c, const StreamState& m) {
  Room* room = RoomOf(c);
  if (!room) return Refuse(id, c);
  auto it = std::find_if(room->objects.begin(), room->objects.end(),
                         [&m](const NetObject& o) { return o.id == m.object; });
  // A state stream is taken only from the object's owner.
  if (it == room->objects.end() || it->owner != id) return Refuse(id, c);
  ++counters_.relayed;
  // The state is relayed without being stored. The owner is skipped, and the packet goes
  // unreliably.
  SendToRoom(*room, StateRecord{m.object, id, m.state}, id, false);
}

// For well-formed messages that the rules do not allow at this point. They count towards the same
// limit as malformed ones.
void RoomServer::Refuse(PlayerId id, Client& c) {
  ++counters_.refused;
  Bad(id, c);
}

void RoomServer::Bad(PlayerId id, Client& c) {
  // Equality rather than >= asks for the disconnect once, even if more bad messages arrive before
  // it is carried out.
  if (++c.badMessages == settings_.maxBadMessages) outbox_.Disconnect(id);
}

RoomServer::Room* RoomServer::FindRoom(const std::string& name) {
  auto it =
      std::find_if(rooms_.begin(), rooms_.end(), [&name](const Room& r) { return r.name == name; });
  return it == rooms_.end() ? nullptr : &*it;
}

RoomServer::Room* RoomServer::RoomOf(const Client& c) {
  return c.room.empty() ? nullptr : FindRoom(c.room);
}

PlayerInfo RoomServer::InfoOf(PlayerId id) const {
  const Client& c = clients_.at(id);
  return PlayerInfo{id, c.nickname, c.properties};
}

RoomList RoomServer::ListFor() const {
  RoomList list;
  for (const Room& r : rooms_) {
    if (r.hidden || !r.visible) continue;
    // Rooms past the limit are left off in storage order, but can still be joined by name.
    if (list.rooms.size() == Limits::kMaxRoomsListed) break;
    list.rooms.push_back(
        {r.name, static_cast<std::uint8_t>(r.players.size()), r.maxPlayers, r.open, r.visible});
  }
  return list;
}

// Only marks the change, so several joins and departures in a short time cost one list.
void RoomServer::SendListToLobby() { listChanged_ = true; }

void RoomServer::FlushRoomList() {
  if (!listChanged_) return;
  listChanged_ = false;
  const auto packet = Encode(ListFor());
  for (const auto& [id, c] : clients_) {
    // Players in a room are skipped; they get the next list that goes out after they leave.
    if (c.inLobby && c.room.empty()) outbox_.Send(id, packet, true);
  }
}

void RoomServer::Send(PlayerId to, const Message& m, bool reliable) {
  const auto packet = Encode(m);
  outbox_.Send(to, packet, reliable);
}

void RoomServer::SendToRoom(const Room& room, const Message& m, PlayerId except, bool reliable) {
  // Encoded once, and the same bytes go to each receiver.
  const auto packet = Encode(m);
  for (PlayerId p : room.players) {
    if (p != except) outbox_.Send(p, packet, reliable);
  }
}

}  // namespace derrape::net
