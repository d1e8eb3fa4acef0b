#include "net/client/RoomClient.h"

#include <algorithm>
#include <utility>

#include "net/protocol/Codec.h"
#include "net/protocol/Limits.h"

namespace derrape::net {

void RoomClient::Connect(std::unique_ptr<ClientTransport> transport,
                         const std::string& gameVersion) {
  transport_ = std::move(transport);
  gameVersion_ = gameVersion;
  state_ = State::kConnecting;
  linked_ = false;
  waited_ = 0.0f;
  you_ = kNoPlayer;
  room_ = {};
  rooms_.clear();
  lastError_.clear();
  streams_.clear();
  sinceStreams_ = 1e9f;
}

// When a listener calls this from inside Service, the event loop there stops at its transport_
// check.
void RoomClient::Disconnect() {
  transport_.reset();
  state_ = State::kDisconnected;
  room_ = {};
}

void RoomClient::Service(float dt) {
  if (!transport_) return;
  events_.clear();
  transport_->Poll(events_);
  for (TransportEvent& e : events_) {
    if (!transport_) break;  // a handler ended the connection
    switch (e.kind) {
      case TransportEvent::Kind::kConnected:
        linked_ = true;
        Send(Hello{Limits::kProtocolVersion, gameVersion_, nickname_});
        break;
      case TransportEvent::Kind::kDisconnected:
        Lost(state_ == State::kConnecting && !linked_ ? "No server answered"
                                                      : "The connection to the server was lost");
        break;
      case TransportEvent::Kind::kPacket:
        if (auto m = Decode(e.packet); m && TypeOf(*m) >= Welcome::kType) {
          Handle(*m);
        } else {
          ++dropped_;
        }
        break;
    }
  }
  sinceStreams_ += dt;
  if (!streams_.empty() && sinceStreams_ >= StreamPeriod()) SendStreams();
  if (transport_ && state_ == State::kConnecting) {
    waited_ += dt;
    if (waited_ >= kConnectTimeout) Lost("The server did not answer in time");
  }
}

// The first reason recorded wins; Connect clears it for the next session. State and room are reset
// before the callback, so the listener finds the client already disconnected.
void RoomClient::Lost(const std::string& reason) {
  if (lastError_.empty()) lastError_ = reason;
  transport_.reset();
  state_ = State::kDisconnected;
  room_ = {};
  listener_.OnDisconnected(lastError_);
}

void RoomClient::Handle(const Message& m) {
  if (const auto* welcome = std::get_if<Welcome>(&m)) {
    if (state_ != State::kConnecting) return;
    you_ = welcome->you;
    state_ = State::kConnected;
    listener_.OnConnectedToMaster();
    if (autoJoinLobby) JoinLobby();
  } else if (const auto* refused = std::get_if<Refused>(&m)) {
    lastError_ = refused->reason;
    Lost(refused->reason);
  } else if (std::holds_alternative<LobbyJoined>(m)) {
    if (state_ == State::kConnected) state_ = State::kInLobby;
    listener_.OnJoinedLobby();
  } else if (const auto* list = std::get_if<RoomList>(&m)) {
    rooms_ = list->rooms;
    listener_.OnRoomListUpdate();
  } else if (const auto* joined = std::get_if<RoomJoined>(&m)) {
    state_ = State::kInRoom;
    room_ = {joined->name,       joined->visible, joined->open,
             joined->maxPlayers, joined->master,  joined->players};
    if (joined->created) listener_.OnCreatedRoom();
    listener_.OnJoinedRoom();
  } else if (const auto* cf = std::get_if<CreateFailed>(&m)) {
    listener_.OnCreateRoomFailed(cf->code, cf->message);
  } else if (const auto* jf = std::get_if<JoinFailed>(&m)) {
    listener_.OnJoinRoomFailed(jf->code, jf->message);
  } else if (const auto* entered = std::get_if<PlayerEntered>(&m)) {
    if (!InRoom()) return;
    room_.players.push_back(entered->player);
    listener_.OnPlayerEnteredRoom(entered->player);
  } else if (const auto* left = std::get_if<PlayerLeft>(&m)) {
    if (!InRoom()) return;
    std::erase_if(room_.players, [left](const PlayerInfo& p) { return p.id == left->player; });
    room_.master = left->master;
    listener_.OnPlayerLeftRoom(left->player);
  } else if (std::holds_alternative<LeftRoom>(m)) {
    room_ = {};
    streams_.clear();  // the objects went with the room
    state_ = State::kInLobby;
    listener_.OnLeftRoom();
  } else if (const auto* changed = std::get_if<PropertiesChanged>(&m)) {
    PlayerInfo* p = FindPlayer(changed->player);
    if (!p) return;
    for (const Property& prop : changed->properties) {
      auto it = std::find_if(p->properties.begin(), p->properties.end(),
                             [&prop](const Property& q) { return q.key == prop.key; });
      if (it != p->properties.end()) {
        it->value = prop.value;
      } else {
        p->properties.push_back(prop);
      }
    }
    listener_.OnPropertiesChanged(changed->player, changed->by);
  } else if (const auto* flags = std::get_if<RoomFlags>(&m)) {
    room_.visible = flags->visible;
    room_.open = flags->open;
  } else if (const auto* called = std::get_if<MethodCalled>(&m)) {
    listener_.OnMethodCalled(called->sender, called->method, called->arguments);
  } else if (const auto* spawned = std::get_if<ObjectSpawned>(&m)) {
    listener_.OnObjectSpawned(*spawned);
  } else if (const auto* record = std::get_if<StateRecord>(&m)) {
    listener_.OnStateRecord(*record);
  } else if (const auto* load = std::get_if<SceneLoad>(&m)) {
    listener_.OnSceneLoad(load->scene);
  }
}

void RoomClient::Send(const Message& m, bool reliable) {
  if (!transport_) return;
  const auto packet = Encode(m);
  transport_->Send(packet, reliable);
}

// The pointer holds only until room_.players is next changed.
PlayerInfo* RoomClient::FindPlayer(PlayerId id) {
  auto it = std::find_if(room_.players.begin(), room_.players.end(),
                         [id](const PlayerInfo& p) { return p.id == id; });
  return it == room_.players.end() ? nullptr : &*it;
}

// An unknown player and a missing key both give nullopt.
std::optional<std::int32_t> RoomClient::PropertyOf(PlayerId player, const std::string& key) const {
  for (const PlayerInfo& p : room_.players) {
    if (p.id != player) continue;
    for (const Property& prop : p.properties) {
      if (prop.key == key) return prop.value;
    }
  }
  return std::nullopt;
}

// Stored even while offline, so that the next Hello carries it.
void RoomClient::SetNickname(const std::string& nickname) {
  nickname_ = nickname;
  if (IsConnected()) Send(net::SetNickname{nickname});
}

void RoomClient::JoinLobby() { Send(net::JoinLobby{}); }

void RoomClient::CreateRoom(const std::string& name, bool visible, std::uint8_t maxPlayers) {
  Send(net::CreateRoom{name, visible, maxPlayers});
}

void RoomClient::JoinRoom(const std::string& name) { Send(net::JoinRoom{name}); }

void RoomClient::LeaveRoom() { Send(net::LeaveRoom{}); }

void RoomClient::SetRoomFlags(bool visible, bool open) { Send(net::SetRoomFlags{visible, open}); }

void RoomClient::SetProperties(PlayerId player, const std::vector<Property>& properties) {
  Send(net::SetProperties{player, properties});
}

void RoomClient::Call(CallTarget target, const std::string& method,
                      const std::vector<Value>& arguments) {
  Send(CallMethod{target, method, arguments});
}

std::uint32_t RoomClient::Spawn(const std::string& prefab,
                                const std::vector<std::uint8_t>& initial) {
  // Answers are handled only in Service, so the caller has this number before the matching
  // OnObjectSpawned can arrive.
  const std::uint32_t request = nextRequest_++;
  Send(SpawnObject{request, prefab, initial});
  return request;
}

void RoomClient::Stream(std::uint32_t object, const std::vector<std::uint8_t>& state) {
  streams_[object] = state;
  if (sinceStreams_ >= StreamPeriod()) SendStreams();
}

void RoomClient::SendStreams() {
  for (const auto& [object, state] : streams_) Send(StreamState{object, state}, false);
  streams_.clear();
  sinceStreams_ = 0.0f;
}

void RoomClient::LoadSceneForRoom(const std::string& scene) { Send(LoadRoomScene{scene}); }

}  // namespace derrape::net
