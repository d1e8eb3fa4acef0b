// A whole exchange with the room server: the input is a run of packets from one client (each a
// length byte, then that many bytes), sent to a server that already holds a room with two well
// behaved players. Whatever the client sends, the server must not crash, the players keep
// their room and their master, and it must still answer them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/client/RoomClient.h"
#include "net/loopback/LoopbackHub.h"

namespace {

using namespace derrape::net;

struct Quiet : RoomListener {};

void Pump(RoomClient& a, RoomClient& b) {
  for (int i = 0; i < 3; ++i) {
    a.Service(0.02f);
    b.Service(0.02f);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoopbackHub hub;
  Quiet quiet;
  RoomClient ana(quiet), bea(quiet);
  ana.SetNickname("Ana");
  bea.SetNickname("Bea");
  ana.Connect(hub.Connect(), "v1.0");
  bea.Connect(hub.Connect(), "v1.0");
  Pump(ana, bea);
  ana.CreateRoom("Ana", true, 4);
  Pump(ana, bea);
  bea.JoinRoom("Ana");
  Pump(ana, bea);
  if (!ana.InRoom() || !bea.InRoom()) __builtin_trap();

  auto stranger = hub.Connect("10.1.1.1");
  std::vector<TransportEvent> ignored;
  std::size_t at = 0;
  while (at < size) {
    const std::size_t n = std::min<std::size_t>(data[at], size - at - 1);
    stranger->Send(std::span<const std::uint8_t>(data + at + 1, n), at % 2 == 0);
    at += 1 + n;
    stranger->Poll(ignored);
    ignored.clear();
  }
  Pump(ana, bea);
  if (!ana.IsMaster() || !bea.InRoom() || bea.IsMaster()) __builtin_trap();
  if (ana.Room().players.size() < 2) __builtin_trap();
  ana.SetProperties(bea.LocalPlayer(), {{"posicion", 1}});
  Pump(ana, bea);
  if (bea.PropertyOf(bea.LocalPlayer(), "posicion") != 1) __builtin_trap();
  return 0;
}
