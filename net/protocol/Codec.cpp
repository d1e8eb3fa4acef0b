/*
 * Turns messages into packets and back: a type byte, then the fields in the order of the message's
 * Wire function. Encode runs Wire with Out over a writer; Decode picks the message by its type
 * byte and runs the same Wire with In over a reader. A failed read is remembered by the reader and
 * checked after the fields, so the Wire functions need no error handling of their own.
 */
#include "net/protocol/Codec.h"

#include <type_traits>

#include "net/protocol/Limits.h"
#include "net/protocol/WireReader.h"
#include "net/protocol/WireWriter.h"

namespace derrape::net {
namespace {

// Each message lists its fields once, in a Wire function below; the writer walks that list to
// encode and the reader walks the same list to decode, so the two cannot drift apart.
class Out {
 public:
  explicit Out(WireWriter& w) : w_(w) {}
  void operator()(std::uint8_t v) { w_.U8(v); }
  void operator()(std::uint16_t v) { w_.U16(v); }
  void operator()(std::uint32_t v) { w_.U32(v); }
  void operator()(std::int32_t v) { w_.I32(v); }
  void operator()(bool v) { w_.Bool(v); }
  void operator()(CallTarget v) { w_.U8(static_cast<std::uint8_t>(v)); }
  // `max` is unused here; it is taken so that one Wire function fits both Out and In.
  void operator()(const std::string& s, std::size_t /*max*/) { w_.Text(s); }
  void operator()(const std::vector<std::uint8_t>& b, std::size_t /*max*/) { w_.Blob(b); }
  template <class T, class Each>
  void List(const std::vector<T>& items, std::size_t /*max*/, Each each) {
    // The count goes out in 16 bits, so a list must hold at most 65535 items for the count to
    // match what follows.
    w_.U16(static_cast<std::uint16_t>(items.size()));
    for (const T& item : items) each(*this, item);
  }

 private:
  WireWriter& w_;
};

// The reading twin of Out: it needs an overload for each field type Out has. The field's C++ type
// picks the overload, so changing that type in a message also changes the packet layout.
class In {
 public:
  explicit In(WireReader& r) : r_(r) {}
  void operator()(std::uint8_t& v) { v = r_.U8(); }
  void operator()(std::uint16_t& v) { v = r_.U16(); }
  void operator()(std::uint32_t& v) { v = r_.U32(); }
  void operator()(std::int32_t& v) { v = r_.I32(); }
  void operator()(bool& v) { v = r_.Bool(); }
  void operator()(CallTarget& v) {
    const std::uint8_t raw = r_.U8();
    // Only 0 and 1 name a target. The cast below still runs for other values, but the failure
    // makes Decode discard the message.
    if (raw > 1) r_.Fail("an unknown call target");
    v = static_cast<CallTarget>(raw);
  }
  void operator()(std::string& s, std::size_t max) { s = r_.Text(max); }
  void operator()(std::vector<std::uint8_t>& b, std::size_t max) { b = r_.Blob(max); }
  template <class T, class Each>
  void List(std::vector<T>& items, std::size_t max, Each each) {
    const std::size_t n = r_.Count(max);
    items.clear();
    // Stops at the first failed read, so a count larger than the data behind it does not go on
    // adding empty items.
    for (std::size_t i = 0; i < n && r_.Ok(); ++i) each(*this, items.emplace_back());
  }

 private:
  WireReader& r_;
};

// Encode passes const messages and Decode mutable ones, so const is stripped before comparing:
// Is<const Hello, Hello> holds. The match is exact, so a message type without a Wire overload does
// not compile.
template <class A, class B>
concept Is = std::is_same_v<std::remove_const_t<A>, B>;

template <class IO, class M>
requires Is<M, Property>
void Wire(IO& io, M& m) {
  io(m.key, Limits::kMaxNameBytes);
  io(m.value);
}

template <class IO, class M>
requires Is<M, Value>
void Wire(IO& io, M& m) {
  // The flag has to come first: when reading, it has just been filled in and chooses the branch.
  // Only the chosen field travels, so a decoded text leaves `number` as it was constructed.
  io(m.isText);
  if (m.isText) {
    io(m.text, Limits::kMaxTextBytes);
  } else {
    io(m.number);
  }
}

template <class IO, class M>
requires Is<M, RoomInfo>
void Wire(IO& io, M& m) {
  io(m.name, Limits::kMaxNameBytes);
  io(m.players);
  io(m.maxPlayers);
  io(m.open);
  io(m.visible);
}

// Wraps Wire in a lambda because an overloaded template cannot be passed by name as `each`. It
// also reaches overloads declared further down, such as the one for PlayerInfo.
constexpr auto kEach = [](auto& io, auto& item) { Wire(io, item); };

template <class IO, class M>
requires Is<M, PlayerInfo>
void Wire(IO& io, M& m) {
  io(m.id);
  io(m.nickname, Limits::kMaxNameBytes);
  io.List(m.properties, Limits::kMaxProperties, kEach);
}

// Messages with no fields.
template <class IO, class M>
requires Is<M, JoinLobby> || Is<M, LeaveRoom> || Is<M, LobbyJoined> || Is<M, LeftRoom>
void Wire(IO& /*io*/, M& /*m*/) {}

// As in every Wire function with fields, the order of the calls is the packet layout. Both ends
// must be built with the same list, since nothing in the packet names the fields.
template <class IO, class M>
requires Is<M, Hello>
void Wire(IO& io, M& m) {
  io(m.protocol);
  io(m.gameVersion, Limits::kMaxNameBytes);
  io(m.nickname, Limits::kMaxNameBytes);
}

template <class IO, class M>
requires Is<M, CreateRoom>
void Wire(IO& io, M& m) {
  io(m.name, Limits::kMaxNameBytes);
  io(m.visible);
  io(m.maxPlayers);
}

template <class IO, class M>
requires Is<M, JoinRoom>
void Wire(IO& io, M& m) { io(m.name, Limits::kMaxNameBytes); }

template <class IO, class M>
requires Is<M, SetProperties>
void Wire(IO& io, M& m) {
  io(m.player);
  io.List(m.properties, Limits::kMaxProperties, kEach);
}

// The request and the server's notice share one layout; the type byte tells them apart.
template <class IO, class M>
requires Is<M, SetRoomFlags> || Is<M, RoomFlags>
void Wire(IO& io, M& m) {
  io(m.visible);
  io(m.open);
}

template <class IO, class M>
requires Is<M, CallMethod>
void Wire(IO& io, M& m) {
  io(m.target);
  io(m.method, Limits::kMaxTextBytes);
  io.List(m.arguments, Limits::kMaxArguments, kEach);
}

template <class IO, class M>
requires Is<M, SpawnObject>
void Wire(IO& io, M& m) {
  io(m.request);
  io(m.prefab, Limits::kMaxNameBytes);
  io(m.initial, Limits::kMaxStateBytes);
}

template <class IO, class M>
requires Is<M, StreamState>
void Wire(IO& io, M& m) {
  io(m.object);
  io(m.state, Limits::kMaxStateBytes);
}

template <class IO, class M>
requires Is<M, LoadRoomScene>
void Wire(IO& io, M& m) { io(m.scene, Limits::kMaxTextBytes); }

template <class IO, class M>
requires Is<M, SetNickname>
void Wire(IO& io, M& m) { io(m.nickname, Limits::kMaxNameBytes); }

template <class IO, class M>
requires Is<M, Welcome>
void Wire(IO& io, M& m) { io(m.you); }

template <class IO, class M>
requires Is<M, Refused>
void Wire(IO& io, M& m) { io(m.reason, Limits::kMaxTextBytes); }

template <class IO, class M>
requires Is<M, RoomList>
void Wire(IO& io, M& m) { io.List(m.rooms, Limits::kMaxRoomsListed, kEach); }

template <class IO, class M>
requires Is<M, RoomJoined>
void Wire(IO& io, M& m) {
  io(m.name, Limits::kMaxNameBytes);
  io(m.created);
  io(m.visible);
  io(m.open);
  io(m.maxPlayers);
  io(m.master);
  io.List(m.players, Limits::kMaxPlayersPerRoom, kEach);
}

template <class IO, class M>
requires Is<M, CreateFailed> || Is<M, JoinFailed>
void Wire(IO& io, M& m) {
  io(m.code);
  io(m.message, Limits::kMaxTextBytes);
}

// The player is written in place with the same layout as an entry of RoomJoined's list, with no
// extra framing.
template <class IO, class M>
requires Is<M, PlayerEntered>
void Wire(IO& io, M& m) { Wire(io, m.player); }

template <class IO, class M>
requires Is<M, PlayerLeft>
void Wire(IO& io, M& m) {
  io(m.player);
  io(m.master);
}

template <class IO, class M>
requires Is<M, PropertiesChanged>
void Wire(IO& io, M& m) {
  io(m.player);
  io(m.by);
  io.List(m.properties, Limits::kMaxProperties, kEach);
}

// Differs from CallMethod in its first field: the sender's id takes the place of the call target.
template <class IO, class M>
requires Is<M, MethodCalled>
void Wire(IO& io, M& m) {
  io(m.sender);
  io(m.method, Limits::kMaxTextBytes);
  io.List(m.arguments, Limits::kMaxArguments, kEach);
}

template <class IO, class M>
requires Is<M, ObjectSpawned>
void Wire(IO& io, M& m) {
  io(m.object);
  io(m.owner);
  // The number the client chose in SpawnObject, which lets it match the object to its request.
  io(m.request);
  io(m.prefab, Limits::kMaxNameBytes);
  io(m.initial, Limits::kMaxStateBytes);
}

// StreamState with the owner added, so a receiver learns whose object the state belongs to.
template <class IO, class M>
requires Is<M, StateRecord>
void Wire(IO& io, M& m) {
  io(m.object);
  io(m.owner);
  io(m.state, Limits::kMaxStateBytes);
}

template <class IO, class M>
requires Is<M, SceneLoad>
void Wire(IO& io, M& m) {
  io(m.scene, Limits::kMaxTextBytes);
  io(m.by);
}

// Finds the alternative whose type byte is `type` and decodes it.
template <std::size_t I = 0>
std::optional<Message> DecodeAs(std::uint8_t type, WireReader& reader) {
  // The recursion has tried every alternative. Testing this at compile time also keeps
  // variant_alternative_t from being asked for an index past the end.
  if constexpr (I == std::variant_size_v<Message>) {
    reader.Fail("an unknown message type");
    return std::nullopt;
  } else {
    using M = std::variant_alternative_t<I, Message>;
    // Tries the alternatives in order, so the third is reached through I = 0, 1 and 2. The first
    // match wins, which is why each kType must be unique.
    if (M::kType != type) return DecodeAs<I + 1>(type, reader);
    M m;
    In in(reader);
    Wire(in, m);
    // After a failed read, m may be only partly filled, so it is not returned.
    if (!reader.Ok()) return std::nullopt;
    return Message{std::move(m)};
  }
}

}  // namespace

std::vector<std::uint8_t> Encode(const Message& message) {
  WireWriter writer;
  std::visit(
      [&writer](const auto& m) {
        // Written before the fields because Decode needs it to choose the message type.
        writer.U8(std::remove_cvref_t<decltype(m)>::kType);
        Out out(writer);
        Wire(out, m);
      },
      message);
  return writer.Take();
}

std::optional<Message> Decode(std::span<const std::uint8_t> packet, std::string* error) {
  WireReader reader(packet);
  std::optional<Message> message;
  // Checked before anything is read, so an oversized packet costs no decoding.
  if (packet.size() > Limits::kMaxPacketBytes) {
    reader.Fail("a packet larger than allowed");
  } else {
    message = DecodeAs(reader.U8(), reader);
    // A message must use up its packet exactly: a LeaveRoom has no fields, so a single byte after
    // its type is enough to reject it.
    if (message && !reader.AtEnd()) reader.Fail("bytes left after the message");
  }
  // The reader's state decides, not `message`, which still holds a value when bytes were left
  // over. `error` may be null and is written only on failure.
  if (!reader.Ok()) {
    if (error) *error = reader.Error();
    return std::nullopt;
  }
  return message;
}

// Gives the same value Encode writes first. RoomClient compares it with Welcome::kType to turn
// away messages a server should not send.
std::uint8_t TypeOf(const Message& message) {
  return std::visit([](const auto& m) { return std::remove_cvref_t<decltype(m)>::kType; }, message);
}

}  // namespace derrape::net
