#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace derrape;

namespace {

// Writes each callback it receives into a shared journal.
struct Probe : Component {
  std::vector<std::string>* journal = nullptr;
  std::string id;
  void Created() override { journal->push_back(id + ".created"); }
  void Started() override { journal->push_back(id + ".started"); }
  void Step(float) override { journal->push_back(id + ".step"); }
  void Frame(float) override { journal->push_back(id + ".frame"); }
  void LateFrame(float) override { journal->push_back(id + ".late"); }
  void Destroyed() override { journal->push_back(id + ".destroyed"); }
};

}  // namespace

TEST(Loop, CallbacksRunInPriorityThenCreationOrder) {
  std::vector<std::string> journal;  // Outlives the world, which reports Destroyed into it.
  World world;
  auto add = [&](const char* id, int priority) {
    auto& p = world.CreateObject(id).Add<Probe>();
    p.journal = &journal;
    p.id = id;
    p.SetPriority(priority);
  };
  // Created runs inside Add, before the journal pointer is set; the probes start empty.
  world.BeginBatch();
  add("b", 0);
  add("a", -1);
  add("c", 0);
  world.EndBatch();
  world.RunFrame(0.02f);
  const std::vector<std::string> expected = {"b.created", "a.created", "c.created", "a.started",
                                             "b.started", "c.started", "a.step",    "b.step",
                                             "c.step",    "a.frame",   "b.frame",   "c.frame",
                                             "a.late",    "b.late",    "c.late"};
  EXPECT_EQ(journal, expected);
}
