// A game killed while it saves: the game state's save (GuardaDatos) runs in a child process
// that saves over and over, the test kills it with SIGKILL at random moments, and the save file
// must then hold the whole progress of the save before or of the one under way, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/setup/EngineWorld.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/state/EstadoJuego.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;

namespace {

constexpr int kLevels = 60;
constexpr int kMatches = 12;

// The progress of save number `n`: even saves have every level and match won by player 1,
// odd ones nothing completed and every match won by player 2, so any mix of two is visible.
void SetProgress(EstadoJuego& estado, std::int64_t n) {
  const bool even = n % 2 == 0;
  estado.completados.assign(kLevels, even);
  estado.bloqueados.assign(kLevels, !even);
  estado.DosPlayers.assign(kMatches, even ? 1 : 2);
}

std::map<std::string, int> Expected(std::int64_t n) {
  EngineWorld world;
  world.SetStore(std::make_unique<MemoryStore>());
  EstadoJuego& estado = world.CreateObject("EstadoJuego").Add<EstadoJuego>();
  SetProgress(estado, n);
  estado.GuardaDatos();
  return world.GetStore().All();
}

// Messages from the child: +n before save n begins, -n once it has returned.
void Tell(int fd, std::int64_t message) {
  if (write(fd, &message, sizeof message) != sizeof message) _exit(3);
}

[[noreturn]] void SaveForever(const std::string& path, int fd) {
  SqliteOpenResult opened = SqliteStore::Open(path);
  if (!opened.store) _exit(2);
  EngineWorld world;
  world.SetStore(std::move(opened.store));
  EstadoJuego& estado = world.CreateObject("EstadoJuego").Add<EstadoJuego>();
  for (std::int64_t n = 1;; ++n) {
    SetProgress(estado, n);
    Tell(fd, n);
    estado.GuardaDatos();
    Tell(fd, -n);
  }
}

struct Tally {
  int kills = 0;
  int midSave = 0;  // Killed between a save's start and its return.
  int oldWhole = 0;
  int newWhole = 0;
  int partial = 0;
};

int KillsToRun() {
  const char* given = std::getenv("DERRAPE_SAVE_KILLS");  // More for a longer hunt by hand.
  return given && std::atoi(given) > 0 ? std::atoi(given) : 60;
}

TEST(SaveUnderKill, EveryKillLeavesTheOldProgressOrTheNewWhole) {
  testutil::ScratchDir dir;
  const std::map<std::string, int> even = Expected(0), odd = Expected(1);
  ASSERT_NE(even, odd);
  std::mt19937 random(20240601);
  Tally tally;
  for (int round = 0; round < KillsToRun(); ++round) {
    const std::string path = dir.File("progress-" + std::to_string(round) + ".db");
    {
      EngineWorld world;  // Save 0, whole, before the child starts.
      SqliteOpenResult opened = SqliteStore::Open(path);
      ASSERT_TRUE(opened.store) << opened.reason;
      world.SetStore(std::move(opened.store));
      EstadoJuego& estado = world.CreateObject("EstadoJuego").Add<EstadoJuego>();
      SetProgress(estado, 0);
      estado.GuardaDatos();
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(path, fds[1]);
    }
    close(fds[1]);

    // Kill somewhere within a save a few saves in: after its start, up to a little longer than
    // the saves so far have taken, so some kills also fall between two saves.
    const int savesBefore = std::uniform_int_distribution<int>(1, 4)(random);
    std::int64_t begun = 0, ended = 0, message = 0;
    auto started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration saving{};
    bool readOk = true;
    while (begun < savesBefore && (readOk = read(fds[0], &message, sizeof message) ==
                                            static_cast<ssize_t>(sizeof message))) {
      const auto now = std::chrono::steady_clock::now();
      if (message > 0) {
        begun = message;
        started = now;
      } else {
        ended = -message;
        saving += now - started;
      }
    }
    ASSERT_TRUE(readOk) << "the child stopped saving on its own";
    const auto average = ended > 0 ? saving / ended : std::chrono::milliseconds(5);
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(average) * 6 / 5;
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(
                           0, std::max<std::int64_t>(1, wait.count()))(random));
    while (std::chrono::steady_clock::now() < until) {
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child left before it was killed";
    while (read(fds[0], &message, sizeof message) == static_cast<ssize_t>(sizeof message)) {
      if (message > 0) {
        begun = message;
      } else {
        ended = -message;
      }
    }
    close(fds[0]);

    SqliteOpenResult after = SqliteStore::Open(path);
    ASSERT_TRUE(after.store) << after.reason;
    const std::map<std::string, int> held = after.store->All();
    const std::map<std::string, int>& newer = begun % 2 == 0 ? even : odd;
    const std::map<std::string, int>& older = begun % 2 == 0 ? odd : even;
    ++tally.kills;
    if (begun > ended) ++tally.midSave;
    if (held == newer) {
      ++tally.newWhole;
    } else if (held == older && begun > ended) {
      ++tally.oldWhole;  // Only a save still under way may be missing.
    } else {
      ++tally.partial;
      int differ = 0;
      for (const auto& [key, value] : newer) differ += held.count(key) && held.at(key) != value;
      ADD_FAILURE() << "kill " << round << " during save " << begun << " (last returned " << ended
                    << ") left " << held.size() << " keys, " << differ
                    << " of them not of that save";
    }
  }
  std::cout << "save kills: " << tally.kills << " kills, " << tally.midSave
            << " during a save; old progress whole " << tally.oldWhole << ", new progress whole "
            << tally.newWhole << ", partial " << tally.partial << "\n";
  EXPECT_EQ(tally.partial, 0);
  // Kills that all fell between saves would prove nothing.
  EXPECT_GT(tally.midSave, 0);
}

}  // namespace
