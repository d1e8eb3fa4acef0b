// A real room server on 127.0.0.1 (a free port) and several ENet clients in this process.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/client/EnetTransport.h"
#include "net/server/EnetServer.h"
#include "net/server/EnetServerThread.h"
#include "tests/net/TestPlayer.h"

namespace derrape::net {
namespace {

using testutil::TestPlayer;

// Everything runs on the test's own thread: packets move only while RunUntil services the server
// and the clients, so each step of a test is an action followed by a wait for its effect.
class EnetRooms : public ::testing::Test {
 protected:
  // The server is built by its member initializer, so its start is checked here, where a fatal
  // failure skips the test body.
  void SetUp() override { ASSERT_TRUE(server_->Ok()) << server_->Error(); }

  // Only begins connecting; the caller has to run rounds before the player is in the lobby. The
  // players are held by pointer, so the returned reference stays valid when later ones are added.
  TestPlayer& Connect(const std::string& nickname, const std::string& version = "v1.0") {
    players_.push_back(std::make_unique<TestPlayer>(nickname));
    TestPlayer& p = *players_.back();
    p.client.Connect(std::make_unique<EnetTransport>("127.0.0.1", server_->Port()), version);
    return p;
  }
  // Runs the server and every client until `done` holds, for a bounded number of rounds (each
  // waits at most a millisecond for the server's next packet). False if it never held.
  bool RunUntil(const std::function<bool()>& done) {
    // At up to a millisecond a round, the server waits for about four seconds in total before this
    // gives up.
    for (int round = 0; round < 4000; ++round) {
      // A test may destroy the server to play a lost connection; the clients are still serviced
      // then.
      if (server_) server_->Service(1);
      for (auto& p : players_) p->client.Service(0.001f);
      if (done()) return true;
    }
    return false;
  }

  // Port 0 lets the system choose a free port, which Connect then reads back from the server.
  std::unique_ptr<EnetServer> server_ =
      std::make_unique<EnetServer>(ServerSettings{}, "127.0.0.1", 0);
  std::vector<std::unique_ptr<TestPlayer>> players_;
};

TEST_F(EnetRooms, PlayersListCreateJoinAndStartARaceTogether) {
  TestPlayer& ana = Connect("Ana");
  ASSERT_TRUE(RunUntil([&] { return ana.client.GetState() == RoomClient::State::kInLobby; }));
  ana.client.CreateRoom("Ana", true, 4);
  ASSERT_TRUE(RunUntil([&] { return ana.client.InRoom(); }));

  TestPlayer& bea = Connect("Bea");
  TestPlayer& carla = Connect("Carla");
  ASSERT_TRUE(RunUntil([&] { return bea.seen.Saw("list") && carla.seen.Saw("list"); }));
  ASSERT_EQ(bea.client.RoomListing().size(), 1u);
  EXPECT_EQ(bea.client.RoomListing()[0].name, "Ana");
  bea.client.JoinRoom("Ana");
  carla.client.JoinRoom("Ana");
  // Waiting on Ana's view makes sure the room's creator knows both newcomers before she addresses
  // one of them.
  ASSERT_TRUE(RunUntil([&] { return ana.client.Room().players.size() == 3; }));

  // Properties written before a call reach the others before it.
  ana.client.SetProperties(carla.client.LocalPlayer(), {{"posicion", 2}});
  ana.client.Call(CallTarget::kAll, "LoadRace", {Value{true, 0, "Pista4"}});
  const std::string call =
      "call LoadRace from " + std::to_string(ana.client.LocalPlayer()) + " Pista4";
  ASSERT_TRUE(
      RunUntil([&] { return ana.seen.Saw(call) && bea.seen.Saw(call) && carla.seen.Saw(call); }));
  EXPECT_EQ(carla.client.PropertyOf(carla.client.LocalPlayer(), "posicion"), 2);

  // A copy gets the owner's state stream.
  bea.client.Spawn("Player", {});
  // The first object spawned in the room gets number 1, which the stream below uses to name it.
  ASSERT_TRUE(RunUntil(
      [&] { return ana.seen.Saw("object 1 of " + std::to_string(bea.client.LocalPlayer())); }));
  // The content does not matter here: the receiver's record shows only the object's number and the
  // 36 bytes.
  bea.client.Stream(1, std::vector<std::uint8_t>(36, 0));
  ASSERT_TRUE(RunUntil([&] { return ana.seen.Saw("state 1 size 36"); }));
}

TEST_F(EnetRooms, AnotherGameVersionEndsInAMessageNotAHang) {
  TestPlayer& old = Connect("Old", "v0.9");
  ASSERT_TRUE(RunUntil([&] { return old.client.GetState() == RoomClient::State::kDisconnected; }));
  // The refusal reaches the player as text naming both versions.
  EXPECT_EQ(old.client.LastError(), "Game version v0.9 does not match the server's v1.0");
}

TEST_F(EnetRooms, AServerThatGoesAwayMidRoomIsNoticed) {
  TestPlayer& ana = Connect("Ana");
  ASSERT_TRUE(RunUntil([&] { return ana.client.GetState() == RoomClient::State::kInLobby; }));
  ana.client.CreateRoom("Ana", true, 4);
  ASSERT_TRUE(RunUntil([&] { return ana.client.InRoom(); }));
  // From here on the client has to notice the loss by itself, as nothing answers it any more.
  server_.reset();
  ASSERT_TRUE(RunUntil([&] { return !ana.client.IsConnected(); }));
  EXPECT_TRUE(ana.seen.Saw("disconnected: The connection to the server was lost"));
}

TEST(EnetServerStart, APortInUseIsAClearError) {
  // This server must stay alive through the test, since it is what keeps the port taken. The
  // second one does not throw but reports its failure through Ok and Error.
  EnetServer first(ServerSettings{}, "127.0.0.1", 0);
  ASSERT_TRUE(first.Ok());
  EnetServer second(ServerSettings{}, "127.0.0.1", first.Port());
  EXPECT_FALSE(second.Ok());
  EXPECT_NE(second.Error().find("port in use"), std::string::npos) << second.Error();
}

// The server a game hosts runs on its own thread: two players that only service themselves
// meet in a room and get each other's state records; when it stops, both are told.
TEST(EnetServerOnItsThread, ServesPlayersNobodyElseServicesItForAndSaysWhenItGoes) {
  auto host = std::make_unique<EnetServerThread>(ServerSettings{}, "127.0.0.1", 0);
  ASSERT_TRUE(host->Ok()) << host->Error();
  TestPlayer ana("Ana"), bea("Bea");
  ana.client.Connect(std::make_unique<EnetTransport>("127.0.0.1", host->Port()), "v1.0");
  bea.client.Connect(std::make_unique<EnetTransport>("127.0.0.1", host->Port()), "v1.0");
  auto runUntil = [&](const std::function<bool()>& done) {
    for (int round = 0; round < 4000; ++round) {
      ana.client.Service(0.001f);
      bea.client.Service(0.001f);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  };
  ASSERT_TRUE(runUntil([&] {
    return ana.client.GetState() == RoomClient::State::kInLobby &&
           bea.client.GetState() == RoomClient::State::kInLobby;
  }));
  ana.client.CreateRoom("Ana", true, 4);
  ASSERT_TRUE(runUntil([&] { return ana.client.InRoom(); }));
  bea.client.JoinRoom("Ana");
  ASSERT_TRUE(runUntil([&] { return ana.client.Room().players.size() == 2; }));
  ana.client.Spawn("Player", {});
  ASSERT_TRUE(runUntil(
      [&] { return bea.seen.Saw("object 1 of " + std::to_string(ana.client.LocalPlayer())); }));
  ana.client.Stream(1, std::vector<std::uint8_t>(36, 3));
  ASSERT_TRUE(runUntil([&] { return bea.seen.Saw("state 1 size 36"); }));

  host.reset();
  ASSERT_TRUE(runUntil([&] { return !ana.client.IsConnected() && !bea.client.IsConnected(); }));
  EXPECT_TRUE(bea.seen.Saw("disconnected: The connection to the server was lost"));
}

}  // namespace
}  // namespace derrape::net
