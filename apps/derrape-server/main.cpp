// derrape-server: the room service for online races, one process, no window and no sound.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>

#include "net/server/EnetServer.h"

namespace {

// SIGINT and SIGTERM are blocked and polled each tick, so stopping needs no handler or flag.
bool StopAsked(const sigset_t& stopSignals) {
  // With a zero timeout this is a poll: a pending stop signal is taken off the queue and its
  // positive number returned, otherwise the result is -1 at once. The set must already be blocked,
  // or the signal's default action would end the process before it could be read here.
  timespec none{0, 0};
  return sigtimedwait(&stopSignals, nullptr, &none) > 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Derrape room service: the lobby and the rooms of online races"};
  int port = 7350;
  std::string bind;
  derrape::net::ServerSettings settings;
  int tickRate = 20;
  std::string logPath;
  app.add_option("--port", port, "UDP port to listen on (0: any free port, printed at start)")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--bind", bind, "Address to listen on (default: every interface)");
  app.add_option("--max-rooms", settings.maxRooms, "Rooms held at once")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  app.add_option("--max-clients", settings.maxClients, "Players connected at once")
      ->check(CLI::Range(1, 4000))
      ->capture_default_str();
  app.add_option("--max-per-address", settings.maxConnectionsPerAddress,
                 "Connections at once from one address")
      ->check(CLI::Range(1, 4000))
      ->capture_default_str();
  bool stats = false;
  app.add_flag("--stats", stats,
               "On stopping, print the tick times, the message counters and how long state "
               "records stayed in the server (hold_*, from the socket read to the copies sent)");
  app.add_option("--tick-rate", tickRate,
                 "Ticks per second: the longest wait between two, and the budget of one")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  app.add_option("--log", logPath, "Append a line per minute of counters to this file");
  CLI11_PARSE(app, argc, argv);

  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigprocmask(SIG_BLOCK, &stopSignals, nullptr);

  derrape::net::EnetServer server(settings, bind, static_cast<std::uint16_t>(port),
                                  static_cast<std::uint32_t>(1000000 / tickRate));
  if (!server.Ok()) {
    std::cerr << "derrape-server: " << server.Error() << "\n";
    return 1;
  }
  std::ofstream log;
  if (!logPath.empty()) {
    log.open(logPath, std::ios::app);
    if (!log) {
      std::cerr << "derrape-server: cannot write the log " << logPath << "\n";
      return 1;
    }
  }
  std::cout << "derrape-server: listening on port " << server.Port() << ", game version "
            << settings.gameVersion << std::endl;

  const auto tickMs = static_cast<std::uint32_t>(1000 / tickRate);
  std::time_t lastLog = std::time(nullptr);
  while (!StopAsked(stopSignals)) {
    server.Service(tickMs);
    if (log.is_open() && std::time(nullptr) - lastLog >= 60) {
      lastLog = std::time(nullptr);
      const auto& c = server.Server().GetCounters();
      log << lastLog << " clients " << server.Server().ClientCount() << " rooms "
          << server.Server().RoomCount() << " malformed " << c.malformed << " refused " << c.refused
          << " relayed " << c.relayed << std::endl;
    }
  }
  if (stats) {
    const auto& t = server.Ticks();
    const auto& c = server.Server().GetCounters();
    const auto& r = server.Relays();
    std::cout << "derrape-server: ticks " << t.Count() << " busy_us " << t.TotalMicros()
              << " p99_us " << t.Percentile(0.99) << " overruns " << t.Overruns() << " malformed "
              << c.malformed << " refused " << c.refused << " relayed " << c.relayed
              << " hold_p50_us " << r.Percentile(0.5) << " hold_p99_us " << r.Percentile(0.99)
              << " hold_max_us " << r.MaxMicros() << " held_over_1ms " << r.Overruns() << std::endl;
  }
  std::cout << "derrape-server: stopped" << std::endl;
  return 0;
}
