// Simulated players (the protocol only, no game) against one derrape-server process on
// 127.0.0.1: rooms of four, each player streaming one car's state record (36 bytes: position,
// rotation, velocity) at 20 Hz. Reports the server's CPU per player, the bytes per player per
// second down and up (UDP payload, ENet's headers included), the server tick's p99 and
// overruns, how long a state record stays inside the server (the server's own stamps: from its
// socket read to its copies sent), and the p99 time from a record's send to its arrival at the
// other three players. The players stream from several threads, each asleep in ppoll() on its
// players' sockets until a record arrives or one of its players is due to send, so a record is
// read as soon as it lands; how long a thread's pass over its ready sockets takes is reported
// too (it bounds the players' own share of the delay). The baseline, run first in the same
// process, is one room of four on its own (one thread): the added latency is the loaded p99
// less the baseline's. server_preempted_per_s counts the times the kernel took the processor
// from the server while it could run: when it is high, the machine is busier than its cores and
// the delays measure that, not the server.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "net/client/EnetTransport.h"
#include "net/client/RoomClient.h"

extern char** environ;

namespace derrape::net {
namespace {

using Clock = std::chrono::steady_clock;

// Steady clock time, so differences never go negative through a change of the system clock.
std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

// A derrape-server child process on a free port; stopped with SIGTERM, its --stats line kept.
class ServerProcess {
 public:
  // Starts the child with its standard output on a pipe and learns the port from its first line.
  // If any of this fails the port stays 0, which Run takes as a failed start.
  explicit ServerProcess(int clients) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Sixteen places more than the simulated players need. The per-address limit is raised as
    // well, since all of them connect from 127.0.0.1.
    const std::string max = std::to_string(clients + 16);
    std::vector<std::string> args = {
        DERRAPE_SERVER_BIN,  "--port", "0",      "--bind", "127.0.0.1", "--max-clients", max,
        "--max-per-address", max,      "--stats"};
    std::vector<char*> argv;
    // posix_spawn takes mutable C strings; these point into args, which must not change or go away
    // before the call.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, DERRAPE_SERVER_BIN, &actions, nullptr, argv.data(), environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to be closed, or Stop would never see the end of the
    // output once the child has exited.
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
    const std::string line = ReadLine();
    const auto at = line.find("port ");
    // Port 0 in the arguments lets the system choose, so the real one is parsed here: "port 40123"
    // gives 40123.
    if (at != std::string::npos) port_ = static_cast<std::uint16_t>(std::stoi(line.substr(at + 5)));
  }
  ~ServerProcess() {
    Stop();
    if (out_) fclose(out_);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  std::uint16_t Port() const { return port_; }
  // User plus system CPU time of the server so far, in microseconds.
  double CpuMicros() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string f;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
      if (i == 14) utime = std::stod(f);
      if (i == 15) stime = std::stod(f);
    }
    return (utime + stime) * 1e6 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  // How often the kernel took the processor from the server while it could run: on a machine
  // busier than its cores each one can hold a record for milliseconds, whatever the server does.
  double Preemptions() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) return std::stod(line.substr(27));
    }
    return 0;
  }
  // Stops the server and answers its statistics line.
  std::string Stop() {
    if (pid_ <= 0) return stats_;
    kill(pid_, SIGTERM);
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
      if (line.find("ticks") != std::string::npos) stats_ = line;
    }
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return stats_;
  }

 private:
  std::string ReadLine() {
    if (!out_) return {};
    char buffer[512];
    return fgets(buffer, sizeof buffer, out_) ? std::string(buffer) : std::string();
  }
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  std::uint16_t port_ = 0;
  std::string stats_;
};

// The key needs a space on both sides, so it is not found inside a longer word or at the very
// start of the line. In " ticks 600 " the key "ticks" gives 600; a missing key gives -1.
double StatField(const std::string& stats, const std::string& key) {
  const auto at = stats.find(" " + key + " ");
  return at == std::string::npos ? -1.0 : std::stod(stats.substr(at + key.size() + 2));
}

struct SimPlayer : RoomListener {
  RoomClient client{*this};
  EnetTransport* link = nullptr;  // owned by client
  std::uint32_t object = 0;
  std::vector<std::int64_t>* latencies = nullptr;

  void OnObjectSpawned(const ObjectSpawned& o) override {
    if (o.owner == client.LocalPlayer()) object = o.object;
  }
  void OnStateRecord(const StateRecord& r) override {
    std::int64_t sent = 0;
    if (r.state.size() >= sizeof sent) std::memcpy(&sent, r.state.data(), sizeof sent);
    if (latencies) latencies->push_back(NowNs() - sent);
  }
};

struct Result {
  std::string failed;                         // the stage the players did not get through
  double cpuPerPlayer = 0;                    // server CPU, microseconds per player per second
  double downPerPlayer = 0, upPerPlayer = 0;  // bytes per second
  double latencyP50Us = 0, latencyP99Us = 0, passP99Us = 0;
  double tickP99Us = 0, overruns = 0, ticks = 0;
  double holdP50Us = 0, holdP99Us = 0, holdMaxUs = 0, heldOver1ms = 0;
  double serverCores = 0;  // the server's CPU time over the wall time
  double preemptionsPerSecond = 0;
  bool ok = false;
};

// Services every player in turn until the condition holds. The sleeps alone make 20000 rounds last
// at least four seconds; after that each player's state is printed and the caller gets false.
template <class Pred>
bool PumpUntil(std::vector<std::unique_ptr<SimPlayer>>& players, Pred done) {
  for (int i = 0; i < 20000; ++i) {
    for (auto& p : players) p->client.Service(0.001f);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  for (auto& p : players) {
    std::fprintf(stderr, "player %u: state %d, in a room of %zu, %s\n", p->client.LocalPlayer(),
                 static_cast<int>(p->client.GetState()), p->client.Room().players.size(),
                 p->client.LastError().c_str());
  }
  return false;
}

double Percentile(std::vector<std::int64_t>& v, double fraction) {
  if (v.empty()) return 0;
  const auto k = static_cast<std::ptrdiff_t>(static_cast<double>(v.size()) * fraction);
  std::nth_element(v.begin(), v.begin() + k, v.end());
  return static_cast<double>(v[static_cast<std::size_t>(k)]) / 1000.0;
}

int Threads() {
  const char* s = std::getenv("DERRAPE_BENCH_THREADS");
  return std::max(1, s ? std::atoi(s) : 8);
}

// One thread's share of the players while they stream: each sends its record when due and the
// thread sleeps in ppoll() on their sockets until the next send or an arrival.
struct Stream {
  std::vector<SimPlayer*> players;
  std::vector<std::int64_t> latencies;  // send to arrival of every record its players got
  std::vector<std::int64_t> passes;     // a pass over the sockets that woke the thread
  std::thread thread;

  void Start(std::int64_t start, std::int64_t end, int count) {
    latencies.reserve(static_cast<std::size_t>(static_cast<double>(players.size()) * 3 * 20 *
                                               static_cast<double>(end - start) / 1e9 * 1.2));
    thread = std::thread([this, start, end, count] { Run(start, end, count); });
  }

  void Run(std::int64_t start, std::int64_t end, int count) {
    constexpr std::int64_t kPeriod = 50'000'000;        // 20 Hz
    constexpr std::int64_t kHousekeeping = 20'000'000;  // every link serviced, data or not
    std::vector<pollfd> fds;
    std::vector<std::int64_t> next;
    for (std::size_t i = 0; i < players.size(); ++i) {
      fds.push_back({players[i]->link->Socket(), POLLIN, 0});
      // Spread over the period the way the whole run's players are, not all at once.
      const auto n = static_cast<std::int64_t>(players[i]->client.LocalPlayer());
      next.push_back(start + kPeriod * (n % count) / count);
    }
    std::vector<std::uint8_t> record(36, 0);
    std::int64_t lastAll = start;
    for (std::int64_t now = NowNs(); now < end; now = NowNs()) {
      std::int64_t wake = end;
      for (std::size_t i = 0; i < players.size(); ++i) {
        if (next[i] <= now) {
          next[i] += kPeriod;
          const std::int64_t stamp = NowNs();
          std::memcpy(record.data(), &stamp, sizeof stamp);
          players[i]->client.Stream(players[i]->object, record);
        }
        wake = std::min(wake, next[i]);
      }
      const std::int64_t wait = std::max<std::int64_t>(0, wake - NowNs());
      timespec timeout{static_cast<time_t>(wait / 1'000'000'000),
                       static_cast<long>(wait % 1'000'000'000)};
      if (ppoll(fds.data(), fds.size(), &timeout, nullptr) > 0) {
        const std::int64_t t0 = NowNs();
        for (std::size_t i = 0; i < fds.size(); ++i) {
          if (fds[i].revents & POLLIN) players[i]->client.Service(0.0f);
        }
        passes.push_back(NowNs() - t0);
      }
      if (NowNs() - lastAll >= kHousekeeping) {
        lastAll = NowNs();
        for (SimPlayer* p : players) p->client.Service(0.0f);
      }
    }
  }
};

Result Run(int rooms, double seconds) {
  Result result;
  const int count = rooms * 4;
  ServerProcess server(count);
  result.failed = "starting " DERRAPE_SERVER_BIN;
  if (server.Port() == 0) return result;
  result.failed = "connecting";
  std::vector<std::unique_ptr<SimPlayer>> players;
  for (int i = 0; i < count; ++i) {
    auto p = std::make_unique<SimPlayer>();
    auto link = std::make_unique<EnetTransport>("127.0.0.1", server.Port());
    p->link = link.get();
    p->client.SetNickname("Sim" + std::to_string(i));
    p->client.streamRate = 0.0f;  // the players keep their own 20 Hz, to the clock
    p->client.Connect(std::move(link), "v1.0");
    players.push_back(std::move(p));
  }
  auto all = [&](auto pred) {
    return std::all_of(players.begin(), players.end(), [&](auto& p) { return pred(*p); });
  };
  if (!PumpUntil(players, [&] {
        return all([](SimPlayer& p) { return p.client.GetState() == RoomClient::State::kInLobby; });
      })) {
    return result;
  }
  result.failed = "creating the rooms";
  for (int r = 0; r < rooms; ++r)
    players[r * 4]->client.CreateRoom("R" + std::to_string(r), true, 4);
  if (!PumpUntil(players, [&] {
        for (int r = 0; r < rooms; ++r) {
          if (!players[r * 4]->client.InRoom()) return false;
        }
        return true;
      })) {
    return result;
  }
  result.failed = "joining the rooms";
  for (int i = 0; i < count; ++i) {
    if (i % 4 != 0) players[i]->client.JoinRoom("R" + std::to_string(i / 4));
  }
  if (!PumpUntil(players, [&] {
        return all([](SimPlayer& p) { return p.client.Room().players.size() == 4; });
      })) {
    return result;
  }
  result.failed = "spawning the cars";
  for (auto& p : players) p->client.Spawn("Player", {});
  if (!PumpUntil(players, [&] { return all([](SimPlayer& p) { return p.object != 0; }); }))
    return result;

  result.failed = "no record arrived";
  std::uint64_t sent0 = 0, received0 = 0;
  for (auto& p : players) {
    sent0 += p->link->BytesSent();
    received0 += p->link->BytesReceived();
  }
  const int threads = std::min(Threads(), rooms);
  std::vector<Stream> streams(static_cast<std::size_t>(threads));
  for (int i = 0; i < count; ++i) {
    Stream& s = streams[static_cast<std::size_t>((i / 4) % threads)];
    s.players.push_back(players[static_cast<std::size_t>(i)].get());
    players[static_cast<std::size_t>(i)]->latencies = &s.latencies;
  }
  const double cpu0 = server.CpuMicros();
  const double preempted0 = server.Preemptions();
  const std::int64_t start = NowNs();
  const auto end = start + static_cast<std::int64_t>(seconds * 1e9);
  for (Stream& s : streams) s.Start(start, end, count);
  for (Stream& s : streams) s.thread.join();
  const double elapsed = static_cast<double>(NowNs() - start) / 1e9;
  const double cpu = server.CpuMicros() - cpu0;
  result.preemptionsPerSecond = (server.Preemptions() - preempted0) / elapsed;
  std::uint64_t sent = 0, received = 0;
  for (auto& p : players) {
    sent += p->link->BytesSent();
    received += p->link->BytesReceived();
  }
  const std::string stats = server.Stop();
  result.cpuPerPlayer = cpu / elapsed / count;
  result.upPerPlayer = static_cast<double>(sent - sent0) / elapsed / count;
  result.downPerPlayer = static_cast<double>(received - received0) / elapsed / count;
  std::vector<std::int64_t> latencies, passes;
  for (Stream& st : streams) {
    latencies.insert(latencies.end(), st.latencies.begin(), st.latencies.end());
    passes.insert(passes.end(), st.passes.begin(), st.passes.end());
  }
  result.serverCores = cpu / elapsed / 1e6;
  result.latencyP50Us = Percentile(latencies, 0.5);
  result.latencyP99Us = Percentile(latencies, 0.99);
  result.passP99Us = Percentile(passes, 0.99);
  result.holdP50Us = StatField(stats, "hold_p50_us");
  result.holdP99Us = StatField(stats, "hold_p99_us");
  result.holdMaxUs = StatField(stats, "hold_max_us");
  result.heldOver1ms = StatField(stats, "held_over_1ms");
  result.tickP99Us = StatField(stats, "p99_us");
  result.overruns = StatField(stats, "overruns");
  result.ticks = StatField(stats, "ticks");
  result.ok = !latencies.empty();
  if (result.ok) result.failed.clear();
  return result;
}

void Report(benchmark::State& state, const Result& r, const Result& base) {
  state.counters["server_cpu_us_per_player_s"] = r.cpuPerPlayer;
  state.counters["down_B_per_player_s"] = r.downPerPlayer;
  state.counters["up_B_per_player_s"] = r.upPerPlayer;
  state.counters["server_cpu_cores"] = r.serverCores;
  state.counters["server_preempted_per_s"] = r.preemptionsPerSecond;
  state.counters["record_p50_us"] = r.latencyP50Us;
  state.counters["record_p99_us"] = r.latencyP99Us;
  state.counters["client_pass_p99_us"] = r.passP99Us;
  state.counters["server_hold_p50_us"] = r.holdP50Us;
  state.counters["server_hold_p99_us"] = r.holdP99Us;
  state.counters["server_hold_max_us"] = r.holdMaxUs;
  state.counters["server_held_over_1ms"] = r.heldOver1ms;
  state.counters["server_tick_p99_us"] = r.tickP99Us;
  state.counters["tick_overruns"] = r.overruns;
  state.counters["server_ticks"] = r.ticks;
  if (base.ok && base.latencyP99Us > 0) {
    state.counters["one_room_record_p99_us"] = base.latencyP99Us;
    state.counters["one_room_server_hold_p99_us"] = base.holdP99Us;
    state.counters["record_p99_vs_one_room"] = r.latencyP99Us / base.latencyP99Us;
    state.counters["record_p99_added_us"] = r.latencyP99Us - base.latencyP99Us;
  }
}

double Seconds() {
  const char* s = std::getenv("DERRAPE_BENCH_SECONDS");
  // Text that atof cannot read counts as 0 seconds; the sending loop then never starts and the run
  // ends at "no record arrived".
  return s ? std::atof(s) : 10.0;
}

void BM_RoomService(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Both runs start their own server and players, one after the other, so neither load disturbs
    // the other.
    const Result base = Run(1, Seconds());
    const Result loaded = Run(rooms, Seconds());
    if (!base.ok || !loaded.ok) {
      // When both runs failed, the baseline's stage is the one reported.
      const std::string why = "stopped at " + (base.ok ? loaded.failed : base.failed);
      state.SkipWithError(why.c_str());
      return;
    }
    Report(state, loaded, base);
  }
}
// 250 rooms are 1000 players. A single iteration is enough, as it already holds two full runs, 20
// s by default without the setup.
BENCHMARK(BM_RoomService)->Arg(250)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace derrape::net

BENCHMARK_MAIN();
