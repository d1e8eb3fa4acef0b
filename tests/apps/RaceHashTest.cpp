// Level 1 raced by the autopilot in the game's own world, from the countdown through both laps
// to the result and back to the menu, reduced to one 64-bit hash of everything it went through.
// The hash is pinned: the release build (g++) and the sanitizer build (clang) must both give it.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/GameAudio.h"
#include "apps/derrape/Options.h"
#include "engine/content/Report.h"
#include "engine/core/World.h"
#include "game/car/Autopilot.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;

namespace {

// The pinned hash of the race below. See the failure message for when and how to change it.
constexpr std::uint64_t kPinnedRaceHash = 0xca6a3a60bafb1f47;

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 200;
constexpr int kCheckpointEvery = 60;  // Frames between two snapshots of the whole scene.

// FNV-1a, 64 bits: a fixed function of the bytes on every compiler and machine.
std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Every live object of the scene, depth first in sibling order: pose, flags and every registered
// field of every component (a body's velocities among them), one line of JSON each.
void AppendObjects(const std::vector<std::unique_ptr<Object>>& list, std::string& out) {
  for (const auto& o : list) {
    if (o->Destroyed()) continue;
    out += ObjectReport(*o).dump();
    out += '\n';
    AppendObjects(o->Children(), out);
  }
}

// The run report without watched objects (frames, steps, game time, scenes, the store's keys,
// the log) and then the whole scene.
void AppendSnapshot(World& world, int frame, std::string& out) {
  out += "== frame " + std::to_string(frame) + "\n";
  out += RunReport(world, {}).dump();
  out += '\n';
  AppendObjects(world.Roots(), out);
}

struct RaceRun {
  std::string text;  // The canonical text the hash is taken over.
  std::string scenes;
  int frames = 0;
};

RaceRun RaceLevelOne() {
  Options options;
  options.headless = true;
  options.store = "memory";
  options.scene = "Pista1";
  // The shipped bindings only: a player's own file in the data folder must not steer the test.
  options.bindings = DERRAPE_SOURCE_DIR "/content/input/bindings.json";
  auto world = MakeWorld(options);
  world->LoadSceneNow(options.scene);
  // As a headless run: the silent device times the sounds the game starts and stops.
  GameAudio audio(*world, AudioOutput::kMute);
  Autopilot pilot;
  RaceRun run;
  AppendSnapshot(*world, 0, run.text);
  std::string scene = world->CurrentScene();
  int frame = 0, snapped = 0;
  while (frame < kFrameLimit && world->CurrentScene() != "Menu") {
    pilot.Drive(*world);
    world->RunFrame(kFrame);
    audio.Update(*world, kFrame);
    ++frame;
    const bool switched = world->CurrentScene() != scene;
    scene = world->CurrentScene();
    if (switched || frame % kCheckpointEvery == 0) {
      AppendSnapshot(*world, frame, run.text);
      snapped = frame;
    }
  }
  if (snapped != frame) AppendSnapshot(*world, frame, run.text);
  run.frames = frame;
  for (const std::string& s : world->ScenesLoaded()) run.scenes += s + " ";
  return run;
}

std::string Hex(std::uint64_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%016" PRIx64, v);
  return buf;
}

TEST(RaceHash, LevelOneRacedByTheAutopilotEndsInThePinnedState) {
  const RaceRun run = RaceLevelOne();
  // What the hash must have covered: the race ran to its result and back to the menu.
  ASSERT_EQ(run.scenes, "Pista1 Inicio Menu ") << "after " << run.frames << " frames";

  // DERRAPE_RACE_STATE=FILE writes the hashed state there, to compare two commits or builds.
  if (const char* out = std::getenv("DERRAPE_RACE_STATE"); out && *out)
    testutil::WriteBytes(out, run.text);
  const std::uint64_t hash = Fnv1a(run.text);
  if (hash == kPinnedRaceHash) return;
  testutil::ScratchDir dir("derrape-race-hash");
  dir.Keep();
  const std::string file = dir.File("race-state.txt");
  testutil::WriteBytes(file, run.text);
  ADD_FAILURE()
      << "level 1 raced by the autopilot hashed to " << Hex(hash) << ", pinned "
      << Hex(kPinnedRaceHash) << " (" << run.frames << " frames).\n"
      << "The state it hashed is in " << file << ".\n"
      << "If the release (g++) and the sanitizer (clang) builds disagree, the game is not "
         "deterministic across compilers: find the cause (contracted or fused floating point, "
         "fast-math, an uninitialised value, the order of an unordered container, a float "
         "printed differently...) and fix it; do not re-pin.\n"
      << "If both builds agree, the race now plays out differently, or the components register "
         "other fields. When that is what the change meant to do (new driving, content or "
         "fields), re-pin on purpose: set kPinnedRaceHash in "
      << __FILE__ << " to " << Hex(hash)
      << " in the same commit and say in its message why races changed. When the "
         "change was meant to keep races the same (a reshaping), it did not: run this test on "
         "the commit before with DERRAPE_RACE_STATE=FILE and diff the two state files to see the "
         "first frame and field that moved.";
}

}  // namespace
