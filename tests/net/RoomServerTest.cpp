// The room service's rules, driven through real clients on the in-process loopback link.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/loopback/LoopbackHub.h"
#include "net/protocol/Codec.h"
#include "tests/net/TestPlayer.h"

namespace derrape::net {
namespace {

using testutil::TestPlayer;

// Runs the server's rules against recording clients over an in-process hub. Requests and answers
// move when clients are serviced, so a test acts, calls Pump and then checks the recorded lines,
// the client's state or the server's counters. Connect and Create pump by themselves, which also
// delivers requests other players still had waiting. Tests that need their own server settings
// build a separate hub and service their clients by hand, since Pump reaches only the players in
// players_.
class Rooms : public ::testing::Test {
 protected:
  // The reference stays valid as more players connect, because the vector may move its pointers
  // but not the players they own. A refused client is returned too, already disconnected.
  TestPlayer& Connect(const std::string& nickname, const std::string& version = "v1.0",
                      const std::string& address = "127.0.0.1") {
    players_.push_back(std::make_unique<TestPlayer>(nickname));
    TestPlayer& p = *players_.back();
    p.client.Connect(hub_.Connect(address), version);
    Pump();
    return p;
  }
  // Every client handles what reached it; a few rounds let answers to answers arrive.
  void Pump() {
    for (int round = 0; round < 3; ++round) {
      for (auto& p : players_) p->client.Service(0.02f);
    }
  }
  // A visible room is named after its creator, but a private one always gets the code 4711, so a
  // second private room in the same test would clash with the first.
  TestPlayer& Create(const std::string& nickname, bool visible = true) {
    TestPlayer& p = Connect(nickname);
    p.client.CreateRoom(visible ? nickname : "4711", visible, 4);
    Pump();
    return p;
  }
  static std::vector<std::string> Listed(const TestPlayer& p) {
    std::vector<std::string> names;
    for (const RoomInfo& r : p.client.RoomListing()) names.push_back(r.name);
    return names;
  }

  // Declared before players_, so the clients and their transports are destroyed while the hub
  // still exists.
  LoopbackHub hub_;
  std::vector<std::unique_ptr<TestPlayer>> players_;
};

TEST_F(Rooms, ConnectingJoinsTheLobbyAndListsTheRoomsInTheOrderTheyWereMade) {
  Create("Ana");
  Create("Bea");
  TestPlayer& carla = Connect("Carla");
  // The whole record is compared, so an extra or reordered callback fails too. Both rooms existed
  // before Carla connected, hence the single list update.
  EXPECT_EQ(carla.seen.lines, (std::vector<std::string>{"connected", "lobby", "list"}));
  EXPECT_EQ(carla.client.GetState(), RoomClient::State::kInLobby);
  EXPECT_EQ(Listed(carla), (std::vector<std::string>{"Ana", "Bea"}));
  EXPECT_EQ(carla.client.RoomListing()[0].players, 1);
}

TEST_F(Rooms, CreatingAndJoiningTellEveryoneInTheRoom) {
  TestPlayer& ana = Create("Ana");
  // Together these two checks fix the order: "created" has to come before "joined", which is the
  // last line.
  EXPECT_EQ(ana.seen.lines.back(), "joined");
  EXPECT_TRUE(ana.seen.Saw("created"));
  EXPECT_TRUE(ana.client.IsMaster());

  TestPlayer& bea = Connect("Bea");
  bea.client.JoinRoom("Ana");
  Pump();
  EXPECT_TRUE(bea.seen.Saw("joined"));
  EXPECT_FALSE(bea.seen.Saw("created"));
  EXPECT_FALSE(bea.client.IsMaster());
  EXPECT_TRUE(ana.seen.Saw("entered Bea"));
  ASSERT_EQ(bea.client.Room().players.size(), 2u);
  EXPECT_EQ(bea.client.Room().players[0].nickname, "Ana");
  EXPECT_EQ(bea.client.Room().master, ana.client.LocalPlayer());
}

TEST_F(Rooms, ARoomNameInUseFailsWithItsCode) {
  Create("Ana");
  TestPlayer& other = Connect("Other");
  other.client.CreateRoom("Ana", true, 4);
  Pump();
  EXPECT_TRUE(other.seen.Saw("create failed 32766"));
  EXPECT_FALSE(other.client.InRoom());
}

TEST_F(Rooms, APrivateRoomIsNeverListedAndAWrongCodeLooksLikeNoRoom) {
  TestPlayer& ana = Create("Ana", false);
  ana.client.SetRoomFlags(true, true);  // the master cannot list a private room either
  Pump();
  TestPlayer& bea = Connect("Bea");
  EXPECT_TRUE(Listed(bea).empty());

  bea.client.JoinRoom("4712");
  Pump();
  bea.client.JoinRoom("9999");
  Pump();
  EXPECT_TRUE(bea.seen.Saw("join failed 32758"));
  // Counting, rather than looking for one line, proves that both attempts were answered, and with
  // the same code.
  const auto fails = std::count(bea.seen.lines.begin(), bea.seen.lines.end(), "join failed 32758");
  EXPECT_EQ(fails, 2) << "a near miss and a code that names nothing answer alike";

  bea.client.JoinRoom("4711");
  Pump();
  EXPECT_TRUE(bea.client.InRoom());
}

TEST_F(Rooms, AFullRoomRefusesTheFifthAndOpensAgainWhenOneLeaves) {
  TestPlayer& ana = Create("Ana");
  std::vector<TestPlayer*> joiners;
  // With Ana these three fill the four seats that Create asks for.
  for (const char* nick : {"Bea", "Carla", "Dora"}) {
    joiners.push_back(&Connect(nick));
    joiners.back()->client.JoinRoom("Ana");
    Pump();
  }
  TestPlayer& eva = Connect("Eva");
  eva.client.JoinRoom("Ana");
  Pump();
  EXPECT_TRUE(eva.seen.Saw("join failed 32765"));
  EXPECT_EQ(eva.client.RoomListing().at(0).players, 4);

  ana.client.SetRoomFlags(false, false);  // what the lobby does at four players
  Pump();
  EXPECT_TRUE(Listed(eva).empty());
  // Dora's seat is free from here on, so the next refusal can only come from the room being
  // closed: 32764, not the 32765 of a full room.
  joiners[2]->client.LeaveRoom();
  Pump();
  eva.client.JoinRoom("Ana");
  Pump();
  EXPECT_TRUE(eva.seen.Saw("join failed 32764")) << "a closed room is not a success either";

  ana.client.SetRoomFlags(true, true);
  Pump();
  EXPECT_EQ(Listed(eva), (std::vector<std::string>{"Ana"}));
  eva.client.JoinRoom("Ana");
  Pump();
  EXPECT_TRUE(eva.client.InRoom());
}

TEST_F(Rooms, TheMasterIsHandedToTheNextPlayerAndAnEmptyRoomGoes) {
  TestPlayer& ana = Create("Ana");
  TestPlayer& bea = Connect("Bea");
  bea.client.JoinRoom("Ana");
  // Connecting Carla also pumps Bea's pending join, so Bea is in the room before Carla asks. That
  // order decides who becomes master when Ana leaves.
  TestPlayer& carla = Connect("Carla");
  carla.client.JoinRoom("Ana");
  Pump();
  ana.client.LeaveRoom();
  Pump();
  EXPECT_TRUE(ana.seen.Saw("left room"));
  EXPECT_TRUE(bea.client.IsMaster());
  EXPECT_FALSE(carla.client.IsMaster());
  // Ana's number is read after she left, so this relies on her client still knowing it outside the
  // room.
  EXPECT_TRUE(carla.seen.Saw("left " + std::to_string(ana.client.LocalPlayer())));

  bea.client.SetRoomFlags(false, false);  // the new master's word counts
  Pump();
  EXPECT_FALSE(carla.client.Room().open);

  bea.client.LeaveRoom();
  carla.client.LeaveRoom();
  Pump();
  EXPECT_EQ(hub_.Server().RoomCount(), 0u);
}

TEST_F(Rooms, OnlyTheMasterLoadsTheRaceOrDissolvesTheRoom) {
  TestPlayer& ana = Create("Ana");
  TestPlayer& bea = Connect("Bea");
  bea.client.JoinRoom("Ana");
  Pump();
  const std::string anaId = std::to_string(ana.client.LocalPlayer());
  const std::string beaId = std::to_string(bea.client.LocalPlayer());

  bea.client.Call(CallTarget::kAll, "LoadRace", {Value{true, 0, "Pista9"}});
  bea.client.Call(CallTarget::kOthers, "DesconectarCliente", {});
  bea.client.LoadSceneForRoom("Pista9");
  Pump();
  // Must run before the permitted calls below, because it rejects every line that contains "call"
  // in Ana's whole record.
  for (const auto& line : ana.seen.lines) EXPECT_EQ(line.find("call"), std::string::npos) << line;
  EXPECT_FALSE(ana.seen.Saw("scene Pista9"));

  bea.client.Call(CallTarget::kAll, "HasPerdido", {});  // any player may send the others
  ana.client.Call(CallTarget::kAll, "LoadRace", {Value{true, 0, "Pista3"}});
  ana.client.Call(CallTarget::kOthers, "DesconectarCliente", {});
  Pump();
  EXPECT_TRUE(ana.seen.Saw("call HasPerdido from " + beaId)) << "the sender is stamped";
  EXPECT_TRUE(bea.seen.Saw("call LoadRace from " + anaId + " Pista3"));
  EXPECT_TRUE(ana.seen.Saw("call LoadRace from " + anaId + " Pista3")) << "all: the sender too";
  EXPECT_TRUE(bea.seen.Saw("call DesconectarCliente from " + anaId));
  EXPECT_FALSE(ana.seen.Saw("call DesconectarCliente from " + anaId)) << "others: not the sender";
}

TEST_F(Rooms, APlayersPropertiesAreWrittenOnlyByItselfOrTheMaster) {
  TestPlayer& ana = Create("Ana");
  TestPlayer& bea = Connect("Bea");
  bea.client.JoinRoom("Ana");
  TestPlayer& carla = Connect("Carla");
  carla.client.JoinRoom("Ana");
  Pump();
  const PlayerId beaId = bea.client.LocalPlayer();
  const PlayerId carlaId = carla.client.LocalPlayer();

  // The pump after each write fixes their order. Bea sets car to 2 and Ana sets posicion to 1;
  // Carla's later 5 and 0 must change neither, in anyone's copy.
  bea.client.SetProperties(beaId, {{"car", 2}});
  Pump();
  ana.client.SetProperties(beaId, {{"posicion", 1}});
  Pump();
  carla.client.SetProperties(beaId, {{"car", 5}, {"posicion", 0}});
  Pump();
  for (const TestPlayer* p : {&ana, &bea, &carla}) {
    EXPECT_EQ(p->client.PropertyOf(beaId, "car"), 2);
    EXPECT_EQ(p->client.PropertyOf(beaId, "posicion"), 1);
  }
  EXPECT_TRUE(ana.seen.Saw("properties of " + std::to_string(beaId) + " by " +
                           std::to_string(ana.client.LocalPlayer())));
  EXPECT_FALSE(
      ana.seen.Saw("properties of " + std::to_string(beaId) + " by " + std::to_string(carlaId)));

  TestPlayer& dora = Connect("Dora");
  dora.client.JoinRoom("Ana");
  Pump();
  EXPECT_EQ(dora.client.PropertyOf(beaId, "car"), 2) << "a newcomer is told what is set";
}

TEST_F(Rooms, AStateStreamIsTakenOnlyFromTheObjectsOwner) {
  TestPlayer& ana = Create("Ana");
  TestPlayer& bea = Connect("Bea");
  bea.client.JoinRoom("Ana");
  Pump();
  ana.client.Spawn("Player", {});
  Pump();
  const std::string owner = std::to_string(ana.client.LocalPlayer());
  // The streams below use the literal object number 1, so both sides must first agree that this is
  // Ana's object.
  ASSERT_TRUE(bea.seen.Saw("object 1 of " + owner));
  ASSERT_TRUE(ana.seen.Saw("object 1 of " + owner)) << "the owner learns its object's number";

  // The sizes tell the senders apart in the record: 36 bytes from the owner, 7 from Bea. The
  // parentheses matter, since braces would make a vector of two bytes, 36 and 1.
  ana.client.Stream(1, std::vector<std::uint8_t>(36, 1));
  bea.client.Stream(1, std::vector<std::uint8_t>(7, 2));   // posing as the owner
  bea.client.Stream(99, std::vector<std::uint8_t>(7, 2));  // an object that does not exist
  Pump();
  EXPECT_TRUE(bea.seen.Saw("state 1 size 36"));
  EXPECT_FALSE(ana.seen.Saw("state 1 size 36")) << "the stream goes to the copies only";
  EXPECT_FALSE(ana.seen.Saw("state 1 size 7"));
  EXPECT_FALSE(ana.seen.Saw("state 99 size 7"));
  // The counter covers the server's whole life, so 2 also means that nothing was refused during
  // the setup.
  EXPECT_EQ(hub_.Server().GetCounters().refused, 2u);

  ana.client.LeaveRoom();  // the owner's objects go with it
  Pump();
  // Bea is still in the room, yet object 1 left with Ana, so this stream raises the refused count
  // from 2 to 3.
  bea.client.Stream(1, {1});
  Pump();
  EXPECT_EQ(hub_.Server().GetCounters().refused, 3u);
}

// A car written every frame of a 60 Hz game goes out at the stream rate, the newest state each
// time, and the last one is not lost.
TEST_F(Rooms, AStateStreamGoesOutAtItsRateWithTheNewestState) {
  TestPlayer& ana = Create("Ana");
  TestPlayer& bea = Connect("Bea");
  bea.client.JoinRoom("Ana");
  Pump();
  ana.client.Spawn("Player", {});
  Pump();
  bea.seen.Forget();
  std::vector<std::uint8_t> last;
  for (int frame = 0; frame < 60; ++frame) {
    last = {static_cast<std::uint8_t>(frame), 7};
    ana.client.Stream(1, last);
    ana.client.Service(1.0f / 60);
    bea.client.Service(1.0f / 60);
  }
  Pump();
  const auto records = std::count(bea.seen.lines.begin(), bea.seen.lines.end(), "state 1 size 2");
  EXPECT_GE(records, 19);
  EXPECT_LE(records, 21);
  EXPECT_EQ(bea.seen.lastState, last);

  // Rate 0: every record at once.
  ana.client.streamRate = 0.0f;
  bea.seen.Forget();
  for (int i = 0; i < 5; ++i) ana.client.Stream(1, {1, 2});
  bea.client.Service(0.0f);
  EXPECT_EQ(std::count(bea.seen.lines.begin(), bea.seen.lines.end(), "state 1 size 2"), 5);
}

TEST_F(Rooms, AnotherGameVersionIsRefusedWithAReason) {
  TestPlayer& old = Connect("Old", "v0.9");
  EXPECT_EQ(old.client.GetState(), RoomClient::State::kDisconnected);
  EXPECT_EQ(old.client.LastError(), "Game version v0.9 does not match the server's v1.0");
  EXPECT_TRUE(old.seen.Saw("disconnected: Game version v0.9 does not match the server's v1.0"));
  EXPECT_EQ(hub_.Server().ClientCount(), 0u);
}

TEST_F(Rooms, AServerThatGoesAwayMidRoomEndsInAClearState) {
  TestPlayer& ana = Create("Ana");
  TestPlayer& bea = Connect("Bea");
  bea.client.JoinRoom("Ana");
  Pump();
  hub_.Shutdown();
  // The clients learn of the shutdown when they are serviced, so the checks need this pump.
  Pump();
  for (TestPlayer* p : {&ana, &bea}) {
    EXPECT_EQ(p->client.GetState(), RoomClient::State::kDisconnected);
    EXPECT_FALSE(p->client.InRoom());
    EXPECT_TRUE(p->seen.Saw("disconnected: The connection to the server was lost"));
  }
}

TEST_F(Rooms, ConnectionsPerAddressAreBounded) {
  ServerSettings settings;
  settings.maxConnectionsPerAddress = 2;
  LoopbackHub hub(settings);
  TestPlayer a("A"), b("B"), c("C"), d("D");
  a.client.Connect(hub.Connect("10.0.0.1"), "v1.0");
  b.client.Connect(hub.Connect("10.0.0.1"), "v1.0");
  c.client.Connect(hub.Connect("10.0.0.1"), "v1.0");
  d.client.Connect(hub.Connect("10.0.0.2"), "v1.0");
  for (int round = 0; round < 2; ++round) {
    for (TestPlayer* p : {&a, &b, &c, &d}) p->client.Service(0.02f);
  }
  EXPECT_TRUE(a.client.IsConnected());
  EXPECT_TRUE(b.client.IsConnected());
  EXPECT_FALSE(c.client.IsConnected());
  // Unlike a wrong version, this refusal reaches the client without its reason.
  EXPECT_TRUE(c.seen.Saw("disconnected: No server answered"));
  EXPECT_TRUE(d.client.IsConnected());
}

TEST_F(Rooms, OneRoomAtATimeAndNamesWithinBounds) {
  TestPlayer& ana = Create("Ana");
  ana.client.CreateRoom("Second", true, 4);
  Pump();
  EXPECT_TRUE(ana.seen.Saw("create failed 32700"));
  TestPlayer& bea = Connect("Bea");
  // Neither name makes a room, but only the empty one gets an answer. With the zero-seat request
  // further down, that makes two recorded failures from three attempts.
  for (const std::string& name : {std::string(), std::string(33, 'x')}) {
    bea.client.CreateRoom(name, true, 4);
    Pump();
  }
  bea.client.CreateRoom("Bea", true, 0);
  Pump();
  EXPECT_EQ(std::count(bea.seen.lines.begin(), bea.seen.lines.end(), "create failed 32700"), 2)
      << "an over-long name never decodes; an empty one and no seats are refused";
  EXPECT_EQ(hub_.Server().RoomCount(), 1u);
}

TEST_F(Rooms, GarbageIsDroppedAndCountedAndAFloodIsCutOff) {
  ServerSettings settings;
  settings.maxBadMessages = 10;
  LoopbackHub hub(settings);
  TestPlayer ana("Ana");
  ana.client.Connect(hub.Connect(), "v1.0");
  // These clients are not in players_, so each exchange is serviced by hand: two rounds to reach
  // the lobby before a room can be created.
  ana.client.Service(0.02f);
  ana.client.Service(0.02f);
  ana.client.CreateRoom("Ana", true, 4);
  ana.client.Service(0.02f);
  ASSERT_TRUE(ana.client.InRoom());
  // A bare transport without a RoomClient, so any bytes can be sent as they are.
  auto flood = hub.Connect();
  std::vector<TransportEvent> events;
  // Each entry counts as malformed for a different reason: no bytes, type bytes 0 and 255, a
  // properly encoded Welcome coming from a client, and a Hello cut short.
  const std::vector<std::vector<std::uint8_t>> garbage = {
      {}, {0}, {255, 1, 2}, Encode(Welcome{1}), {Hello::kType, 1}};
  // Five messages sent twice make exactly the 10 that maxBadMessages allows for, and the
  // connection ends with the tenth.
  for (int i = 0; i < 2; ++i) {
    for (const auto& g : garbage) flood->Send(g, true);
  }
  flood->Poll(events);
  EXPECT_EQ(hub.Server().GetCounters().malformed, 10u);
  EXPECT_EQ(events.back().kind, TransportEvent::Kind::kDisconnected);
  // The one client left is Ana, whose room must still pass on calls.
  EXPECT_EQ(hub.Server().ClientCount(), 1u);

  ana.client.Call(CallTarget::kAll, "ListaRooms", {});
  ana.client.Service(0.02f);
  EXPECT_TRUE(ana.seen.Saw("call ListaRooms from " + std::to_string(ana.client.LocalPlayer())));
}

TEST_F(Rooms, ANewConnectionThatNeverHearsBackTimesOut) {
  // A transport that connects and then hears nothing: a server that is not a room service.
  class Silent : public ClientTransport {
   public:
    void Send(std::span<const std::uint8_t>, bool) override {}
    void Poll(std::vector<TransportEvent>& events) override {
      // Reports the connection once, then stays quiet, so the client is left waiting for an
      // answer.
      if (!told_) events.push_back({TransportEvent::Kind::kConnected, {}});
      told_ = true;
    }

   private:
    bool told_ = false;
  };
  TestPlayer p("P");
  p.client.Connect(std::make_unique<Silent>(), "v1.0");
  // 19 steps of 0.25 add up to 4.75 seconds and the client still waits; the 20th reaches 5 and
  // ends it. 0.25 is exact in binary, so no rounding blurs the limit.
  for (int i = 0; i < 19; ++i) p.client.Service(0.25f);
  EXPECT_EQ(p.client.GetState(), RoomClient::State::kConnecting);
  p.client.Service(0.25f);
  EXPECT_EQ(p.client.GetState(), RoomClient::State::kDisconnected);
  EXPECT_TRUE(p.seen.Saw("disconnected: The server did not answer in time"));
}

}  // namespace
}  // namespace derrape::net
