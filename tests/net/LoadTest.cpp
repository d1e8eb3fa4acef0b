// A few hundred ENet clients on 127.0.0.1 against one room server, some of them flooding it
// with garbage: the rooms of the others keep working.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "net/client/EnetTransport.h"
#include "net/protocol/Codec.h"
#include "net/server/EnetServer.h"
#include "tests/net/TestPlayer.h"

namespace derrape::net {
namespace {

using testutil::TestPlayer;

// Drives every client and the server from one loop: each round sends garbage, services the server
// once and lets the players handle their events. The phases (lobby, create, join, call) must run
// in this order, and each waits for all players before the next begins. Players sit in one flat
// vector, where room r owns slots r * 4 to r * 4 + 3 and the first of them creates the room.
constexpr int kRooms = 50;
constexpr int kPerRoom = 4;
constexpr int kFlooders = 50;

TEST(RoomServiceLoad, GarbageFromSomeClientsLeavesTheOthersRoomsWorking) {
  ServerSettings settings;
  settings.maxConnectionsPerAddress = 1000;  // every client here comes from 127.0.0.1
  settings.maxBadMessages = 200;
  // Port 0 lets the system pick a free port, so clients must ask server.Port() for the real one.
  EnetServer server(settings, "127.0.0.1", 0);
  ASSERT_TRUE(server.Ok()) << server.Error();

  std::vector<std::unique_ptr<TestPlayer>> players;
  for (int i = 0; i < kRooms * kPerRoom; ++i) {
    players.push_back(std::make_unique<TestPlayer>("P" + std::to_string(i)));
    players.back()->client.Connect(std::make_unique<EnetTransport>("127.0.0.1", server.Port()),
                                   "v1.0");
  }
  std::vector<std::unique_ptr<EnetTransport>> flooders;
  for (int i = 0; i < kFlooders; ++i) {
    flooders.push_back(std::make_unique<EnetTransport>("127.0.0.1", server.Port()));
  }
  std::mt19937 random(13);
  std::vector<TransportEvent> ignored;
  // One round: the flooders each throw a few packets of random bytes (some carrying a valid
  // type byte), the server and every player handle what arrived.
  auto round = [&] {
    for (auto& f : flooders) {
      for (int k = 0; k < 4; ++k) {
        // At least one byte, so junk[0] below exists.
        std::vector<std::uint8_t> junk(1 + random() % 64);
        for (auto& b : junk) b = static_cast<std::uint8_t>(random());
        if (k % 2 == 0) junk[0] = static_cast<std::uint8_t>(1 + random() % 12);
        f->Send(junk, k % 2 == 0);
      }
      f->Poll(ignored);
      ignored.clear();
    }
    server.Service(1);
    for (auto& p : players) p->client.Service(0.001f);
  };
  // Gives up after 3000 rounds, so a lost message fails the assertion instead of hanging the test.
  auto runUntil = [&](auto done) {
    for (int i = 0; i < 3000; ++i) {
      round();
      if (done()) return true;
    }
    return false;
  };
  auto all = [&](auto pred) {
    for (auto& p : players) {
      if (!pred(*p)) return false;
    }
    return true;
  };

  ASSERT_TRUE(runUntil([&] {
    return all([](TestPlayer& p) { return p.client.GetState() == RoomClient::State::kInLobby; });
  }));
  for (int r = 0; r < kRooms; ++r)
    players[r * kPerRoom]->client.CreateRoom("R" + std::to_string(r), true, 4);
  ASSERT_TRUE(runUntil([&] {
    for (int r = 0; r < kRooms; ++r) {
      if (!players[r * kPerRoom]->client.InRoom()) return false;
    }
    return true;
  }));
  // Joining waits until every creator is in its room, or a name could still be unknown to the
  // server.
  for (int r = 0; r < kRooms; ++r) {
    for (int k = 1; k < kPerRoom; ++k)
      players[r * kPerRoom + k]->client.JoinRoom("R" + std::to_string(r));
  }
  ASSERT_TRUE(runUntil([&] {
    return all([](TestPlayer& p) { return p.client.Room().players.size() == kPerRoom; });
  }));

  for (int r = 0; r < kRooms; ++r) {
    players[r * kPerRoom]->client.Call(CallTarget::kAll, "LoadRace",
                                       {Value{true, 0, "R" + std::to_string(r)}});
  }
  ASSERT_TRUE(runUntil([&] {
    // Integer division finds the room: player 7 is in room 7 / 4 = 1, whose master is players[4],
    // so it must have seen that master's call with "R1".
    for (int i = 0; i < kRooms * kPerRoom; ++i) {
      const TestPlayer& master = *players[(i / kPerRoom) * kPerRoom];
      const std::string call = "call LoadRace from " + std::to_string(master.client.LocalPlayer()) +
                               " R" + std::to_string(i / kPerRoom);
      if (!players[i]->seen.Saw(call)) return false;
    }
    return true;
  }));
  // Without this the test could pass with no garbage ever having reached the server.
  EXPECT_GT(server.Server().GetCounters().malformed, 0u);
  for (auto& p : players) EXPECT_EQ(p->client.DroppedMessages(), 0u);
}

}  // namespace
}  // namespace derrape::net
