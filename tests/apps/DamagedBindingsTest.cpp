// The players' own bindings file, damaged, is moved aside with a message and the game starts
// on the shipped bindings; a damaged file named on the command line is only reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/Options.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "tests/support/ScratchDir.h"

using derrape::testutil::ScratchDir;
namespace fs = std::filesystem;

namespace {

bool Logged(derrape::World& w, const std::string& part) {
  for (const auto& line : w.GetLog().Lines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(DamagedBindings, ThePlayersFileIsMovedAsideAndTheShippedBindingsRule) {
  struct Caso {
    const char* nombre;
    bool porLinea;  // Named with --bindings.
  };
  for (const Caso c : {Caso{"players' file", false}, Caso{"--bindings", true}}) {
    SCOPED_TRACE(c.nombre);
    const ScratchDir scratch("derrape-damaged-bindings");
    const fs::path file = scratch.Path() / "derrape" / "bindings.json";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "{\"buttons\": [{\"button\": \"Turbo\", \"keys\": [";  // Cut short.
    ::setenv("XDG_DATA_HOME", scratch.Path().c_str(), 1);
    derrape::Options options;
    options.headless = true;
    options.store = "memory";
    if (c.porLinea) options.bindings = file.string();
    auto world = derrape::MakeWorld(options);
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(Logged(*world, "not valid JSON"));
    EXPECT_EQ(fs::exists(file), c.porLinea);
    EXPECT_EQ(fs::exists(file.string() + ".damaged"), !c.porLinea);
    EXPECT_EQ(Logged(*world, "moved aside to"), !c.porLinea);
    // The shipped Turbo key still works.
    derrape::Input& in = world->GetInput();
    in.PressKey("Space");
    world->RunFrame(0.02f);
    EXPECT_TRUE(in.Button("Turbo"));
  }
}
