/*
 * Checks that the network messages survive a trip through their byte form and that malformed bytes
 * are refused with a precise reason. One list holding an instance of every message type feeds both
 * the round trip and the truncation test, so a new type is covered by both once it is added there.
 * The refusal cases start from valid encodings and spoil one thing each, or are written by hand
 * where a spoiled message would not do. The last test goes below the messages to the reader
 * itself, whose failure state is sticky.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "net/protocol/Codec.h"
#include "net/protocol/Limits.h"
#include "net/protocol/WireReader.h"
#include "net/protocol/WireWriter.h"

namespace derrape::net {
namespace {

// One filled-in instance of every message, so that each field of each type goes through.
std::vector<Message> EveryMessage() {
  // Used both in a room's player list and as a single entering player, so the nested type is
  // checked in either place.
  const PlayerInfo ana{7, "Ana", {{"car", 3}, {"posicion", 1}}};
  return {
      Hello{1, "v1.0", "Player42"},
      JoinLobby{},
      CreateRoom{"4711", false, 4},
      JoinRoom{"Player42"},
      LeaveRoom{},
      SetProperties{7, {{"car", -2}, {"posicion", 3}}},
      SetRoomFlags{false, true},
      CallMethod{CallTarget::kOthers, "LoadRace", {Value{true, 0, "Pista3"}, Value{false, -9, ""}}},
      SpawnObject{5, "Player", {1, 2, 3}},
      StreamState{9, {0, 255, 17}},
      LoadRoomScene{"Pista1"},
      SetNickname{"Player7"},
      Welcome{12},
      Refused{"Game version v0.9 does not match"},
      LobbyJoined{},
      RoomList{{{"Player1", 2, 4, true, true}, {"Player2", 4, 4, false, true}}},
      RoomJoined{"Player1", true, true, false, 4, 7, {ana, {8, "Bea", {}}}},
      CreateFailed{ErrorCode::kNameInUse, "in use"},
      JoinFailed{ErrorCode::kRoomFull, "full"},
      PlayerEntered{ana},
      PlayerLeft{7, 8},
      PropertiesChanged{7, 8, {{"car", 1}}},
      MethodCalled{8, "ListaRooms", {}},
      ObjectSpawned{3, 7, 5, "Player", {4, 5}},
      StateRecord{3, 7, {9, 9}},
      SceneLoad{"Inicio", 7},
      LeftRoom{},
      RoomFlags{true, false},
  };
}

TEST(Codec, EveryMessageComesBackAsItWent) {
  const auto all = EveryMessage();
  // The expected count comes from the variant itself, so adding a message type without an instance
  // above fails here.
  ASSERT_EQ(all.size(), std::variant_size_v<Message>) << "a message type is missing here";
  for (const Message& m : all) {
    const auto bytes = Encode(m);
    std::string error;
    const auto back = Decode(bytes, &error);
    ASSERT_TRUE(back.has_value()) << "type " << int(TypeOf(m)) << ": " << error;
    EXPECT_EQ(*back, m) << "type " << int(TypeOf(m));
  }
}

// Tries every proper prefix, from no bytes up to all but the last. No message may therefore end in
// a part that the decoder would accept as absent.
TEST(Codec, EveryCutShortMessageIsRefused) {
  for (const Message& m : EveryMessage()) {
    const auto bytes = Encode(m);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
      EXPECT_FALSE(Decode(cut).has_value()) << "type " << int(TypeOf(m)) << " cut to " << n;
    }
  }
}

TEST(Codec, RefusesWhatNoMessageIs) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* error;
  };
  // The name starts at its longest allowed size, then the length at byte 1, after the type, is
  // raised by one and a matching character is added. All the claimed bytes are present, so only
  // the bound can refuse it.
  auto longName = Encode(JoinRoom{std::string(Limits::kMaxNameBytes, 'x')});
  longName[1] = static_cast<std::uint8_t>(Limits::kMaxNameBytes + 1);  // claims one byte more
  longName.push_back('x');
  auto trailing = Encode(LeaveRoom{});
  trailing.push_back(0);
  auto badFlag = Encode(SetRoomFlags{true, true});
  badFlag[1] = 2;
  auto badTarget = Encode(CallMethod{CallTarget::kAll, "x", {}});
  badTarget[1] = 2;
  // Written by hand as type, player and count, with no entries after it. Expecting the list error
  // and not "message cut short" means the count is checked before any entry is read.
  WireWriter manyProps;
  manyProps.U8(SetProperties::kType);
  manyProps.U32(1);
  manyProps.U16(static_cast<std::uint16_t>(Limits::kMaxProperties + 1));
  // The first byte is a valid type and the rest would be trailing bytes, so the expected error
  // shows that the size is checked before the content.
  std::vector<std::uint8_t> huge(Limits::kMaxPacketBytes + 1, 0);
  huge[0] = LeaveRoom::kType;
  const Case cases[] = {
      {"an empty packet", {}, "message cut short"},
      {"an unknown type", {200}, "an unknown message type"},
      {"a name over the bound", longName, "a text longer than allowed"},
      {"bytes after the message", trailing, "bytes left after the message"},
      {"a flag of 2", badFlag, "a flag that is neither 0 nor 1"},
      {"an unknown call target", badTarget, "an unknown call target"},
      {"too many properties", manyProps.Bytes(), "a list longer than allowed"},
      {"a packet over the cap", huge, "a packet larger than allowed"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Decode(c.bytes, &error).has_value()) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
}

// A bad number reads as 0 and marks the reader as failed. The 5 written after it is still in the
// buffer, but must read as 0 too.
TEST(WireReader, RefusesNumbersThatAreNotFiniteAndStaysFailed) {
  for (float bad :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    WireWriter w;
    w.F32(bad);
    w.U8(5);
    WireReader r(w.Bytes());
    EXPECT_EQ(r.F32(), 0.0f);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.U8(), 0) << "a failed reader reads nothing more";
  }
  WireWriter w;
  w.F32(-2.5f);
  WireReader r(w.Bytes());
  EXPECT_EQ(r.F32(), -2.5f);
  EXPECT_TRUE(r.Ok() && r.AtEnd());
}

}  // namespace
}  // namespace derrape::net
