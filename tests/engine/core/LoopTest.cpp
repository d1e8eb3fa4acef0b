#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/setup/EngineWorld.h"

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
  EngineWorld world;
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

namespace {

struct Tally : Component {
  int steps = 0;
  int frames = 0;
  int starts = 0;
  int created = 0;
  int stepsBeforeStart = 0;
  void Created() override { ++created; }
  void Started() override { ++starts; }
  void Step(float dt) override {
    EXPECT_FLOAT_EQ(dt, GetWorld().GetClock().StepTime());
    EXPECT_TRUE(GetWorld().GetClock().InStep());
    if (starts == 0) ++stepsBeforeStart;
    ++steps;
  }
  void Frame(float) override { ++frames; }
};

// Adds a Tally to a new object on its first frame.
struct Spawner : Component {
  Tally* spawned = nullptr;
  void Frame(float) override {
    if (!spawned) spawned = &GetWorld().CreateObject("Nuevo").Add<Tally>();
  }
};

}  // namespace

TEST(Loop, FixedStepsFollowTheAccumulator) {
  struct Case {
    std::vector<float> frames;
    int steps;
  };
  const Case cases[] = {
      {{0.02f}, 1},
      {{0.01f, 0.01f}, 1},
      {{0.05f, 0.05f}, 5},  // 2 then 3: the remainder carries.
      {{1.0f / 60, 1.0f / 60, 1.0f / 60}, 2},
      {{0.0f, 0.0f}, 0},
      {{10.0f}, 8},         // Capped per frame; the backlog is dropped...
      {{10.0f, 0.02f}, 9},  // ...so the next frame runs one step.
  };
  for (const auto& c : cases) {
    EngineWorld world;
    auto& t = world.CreateObject("T").Add<Tally>();
    for (float dt : c.frames) world.RunFrame(dt);
    EXPECT_EQ(t.steps, c.steps) << "frames starting " << c.frames.front();
    EXPECT_EQ(t.frames, static_cast<int>(c.frames.size()));
    EXPECT_EQ(world.GetClock().StepCount(), static_cast<std::uint64_t>(c.steps));
  }
}

TEST(Loop, StartedOnceBeforeFirstStepAndOnlyWhileActive) {
  EngineWorld world;
  Object& o = world.CreateObject("T");
  o.SetActive(false);
  auto& t = o.Add<Tally>();
  EXPECT_EQ(t.created, 1);  // Made outside a batch: Created at once.
  world.RunFrame(0.02f);
  EXPECT_EQ(t.starts, 0);
  EXPECT_EQ(t.steps, 0);
  o.SetActive(true);
  world.RunFrame(0.04f);
  world.RunFrame(0.02f);
  EXPECT_EQ(t.starts, 1);
  EXPECT_EQ(t.stepsBeforeStart, 0);
  EXPECT_EQ(t.steps, 3);
}

// A component waits for its start while it is not live, across frames where nothing changes,
// and starts on the frame after whatever made it live: enabled, its object or a parent
// switched on, or its object moved under an active parent.
TEST(Loop, AWaitingComponentStartsWhicheverWayItBecomesLive) {
  struct Case {
    const char* what;
    std::function<void(Object& parent, Object& object, Component& c, Object& active)> wake;
  };
  const Case cases[] = {
      {"enabled", [](Object&, Object&, Component& c, Object&) { c.SetEnabled(true); }},
      {"object on", [](Object&, Object& o, Component&, Object&) { o.SetActive(true); }},
      {"parent on", [](Object& p, Object&, Component&, Object&) { p.SetActive(true); }},
      {"moved", [](Object&, Object& o, Component&, Object& a) { o.SetParent(&a); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineWorld world;
    Object& active = world.CreateObject("Activo");
    Object& parent = world.CreateObject("Padre");
    Object& o = world.CreateObject("T", &parent);
    auto& t = o.Add<Tally>();
    const std::string what = c.what;
    if (what == "enabled") t.SetEnabled(false);
    if (what == "object on") o.SetActive(false);
    if (what == "parent on" || what == "moved") parent.SetActive(false);
    for (int i = 0; i < 3; ++i) world.RunFrame(0.02f);
    EXPECT_EQ(t.starts, 0);
    c.wake(parent, o, t, active);
    world.RunFrame(0.02f);
    EXPECT_EQ(t.starts, 1);
    EXPECT_EQ(t.frames, 1);
  }
}

namespace {
struct Maker : Component {
  Tally* made = nullptr;
  void Started() override { made = &GetObject().Add<Tally>(); }
};
}  // namespace

// One made by another's start, with nothing else changing, starts on the next start phase.
TEST(Loop, AComponentMadeByAStartStartsToo) {
  EngineWorld world;
  auto& maker = world.CreateObject("M").Add<Maker>();
  world.RunFrame(0.02f);
  ASSERT_NE(maker.made, nullptr);
  world.RunFrame(0.02f);
  EXPECT_EQ(maker.made->starts, 1);
  EXPECT_GE(maker.made->frames, 1);
}

TEST(Loop, ComponentsMadeDuringAFrameJoinAtTheNextPhase) {
  EngineWorld world;
  auto& s = world.CreateObject("S").Add<Spawner>();
  world.RunFrame(0.02f);
  ASSERT_NE(s.spawned, nullptr);
  EXPECT_EQ(s.spawned->frames, 0);
  world.RunFrame(0.02f);
  EXPECT_EQ(s.spawned->starts, 1);
  EXPECT_EQ(s.spawned->steps, 1);
  EXPECT_EQ(s.spawned->frames, 1);
}

TEST(Loop, ClockCountsFramesAndGameTime) {
  EngineWorld world;
  world.SetFixedStep(0.01f);
  for (int i = 0; i < 100; ++i) world.RunFrame(0.01f);
  EXPECT_EQ(world.GetClock().FrameCount(), 100u);
  EXPECT_EQ(world.GetClock().StepCount(), 100u);
  EXPECT_NEAR(world.GetClock().GameTime(), 1.0, 1e-6);
  EXPECT_FLOAT_EQ(world.GetClock().FrameTime(), 0.01f);
  EXPECT_THROW(world.SetFixedStep(0.0f), std::invalid_argument);
}

TEST(Loop, BadFrameTimesRunNoSteps) {
  EngineWorld world;
  auto& t = world.CreateObject("T").Add<Tally>();
  world.RunFrame(-1.0f);
  world.RunFrame(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(t.steps, 0);
  EXPECT_EQ(t.frames, 2);
}

namespace {

// Overrides only some callbacks; the others are Component's empty ones.
struct OnlyLate : Component {
  std::vector<std::string>* journal = nullptr;
  void LateFrame(float) override { journal->push_back("late"); }
};
// Inherits its overrides from Probe without declaring any.
struct InheritsProbe : Probe {};
// A registered type made by name, as a scene file makes it.
struct MadeByName : Component {
  std::vector<std::string>* journal = nullptr;
  void Step(float) override { journal->push_back("named.step"); }
};

}  // namespace

// The loop skips the callbacks a type leaves to Component, and reaches every override: declared
// on the type, inherited from a base, on a type made by its registered name.
TEST(Loop, CallbacksReachEveryOverrideHoweverTheComponentWasMade) {
  std::vector<std::string> journal;
  EngineWorld world;
  world.Types().Add<MadeByName>("MadeByName");
  world.BeginBatch();  // Probe's Created writes to the journal, set just after Add.
  world.CreateObject("late").Add<OnlyLate>().journal = &journal;
  auto& inherited = world.CreateObject("inherits").Add<InheritsProbe>();
  inherited.journal = &journal;
  inherited.id = "inherits";
  Object& named = world.CreateObject("named");
  const ComponentType* type = world.Types().Find("MadeByName");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->Callbacks(), kStepCallback);
  static_cast<MadeByName&>(named.AddMade(type->Make(), type->Type())).journal = &journal;
  world.EndBatch();
  world.RunFrame(0.02f);
  const std::vector<std::string> expected = {"inherits.created", "inherits.started",
                                             "inherits.step",    "named.step",
                                             "inherits.frame",   "late",
                                             "inherits.late"};
  EXPECT_EQ(journal, expected);
}

namespace {

struct Counter : Component {
  int frames = 0;
  void Frame(float) override { ++frames; }
};
// On its first frame makes a component that runs before everything, then broadcasts: the run
// order changes in the middle of the frame phase.
struct Reorders : Component {
  Counter* made = nullptr;
  void Frame(float) override {
    if (made) return;
    made = &GetWorld().CreateObject("Nuevo").Add<Counter>();
    made->SetPriority(-1);
    GetWorld().Broadcast("hola");
  }
};

}  // namespace

// A broadcast in the middle of a phase merges the components made since into the run order;
// the phase goes on from where it was, so what comes after still runs, and the new one waits
// for its start.
TEST(Loop, APhaseGoesOnWhenTheRunOrderChangesUnderIt) {
  EngineWorld world;
  auto& reorders = world.CreateObject("A").Add<Reorders>();
  auto& after = world.CreateObject("C").Add<Counter>();
  world.RunFrame(0.02f);
  ASSERT_NE(reorders.made, nullptr);
  EXPECT_EQ(after.frames, 1);
  EXPECT_EQ(reorders.made->frames, 0);
  world.RunFrame(0.02f);
  EXPECT_EQ(after.frames, 2);
  EXPECT_EQ(reorders.made->frames, 1);
}

namespace {

// Journals its frames; goes idle after a frame when told to, and may wake another on its frame.
struct Dozer : Component {
  std::vector<std::string>* journal = nullptr;
  std::string id;
  bool tired = false;
  Component* wakes = nullptr;
  void Frame(float) override {
    journal->push_back(id);
    if (wakes) std::exchange(wakes, nullptr)->SetIdle(false);
    if (tired) SetIdle(true);
  }
};

struct IdleCase {
  const char* name;
  std::vector<int> idleAtStart;     // Of A, B, C, D (0..3), idle before the first frame.
  int tired;                        // Goes idle after its first frame; -1 none.
  int waker, woken;                 // On its first frame `waker` wakes `woken`; -1 none.
  std::vector<std::string> frames;  // What ran in the first frame, then the second.
};

}  // namespace

// An idle component leaves the frame phase and the others run in the same order; woken by one
// that runs before it, it runs in the same frame, as it would have had it never left; woken by
// one after it, from the next frame on.
TEST(Loop, IdleComponentsLeaveThePhaseAndRejoinItInOrder) {
  const std::vector<IdleCase> cases = {
      {"none idle", {}, -1, -1, -1, {"A", "B", "C", "D", "|", "A", "B", "C", "D"}},
      {"idle from the start", {1, 3}, -1, -1, -1, {"A", "C", "|", "A", "C"}},
      {"goes idle by itself", {}, 1, -1, -1, {"A", "B", "C", "D", "|", "A", "C", "D"}},
      {"the last goes idle", {}, 3, -1, -1, {"A", "B", "C", "D", "|", "A", "B", "C"}},
      {"the first goes idle", {}, 0, -1, -1, {"A", "B", "C", "D", "|", "B", "C", "D"}},
      {"the last wakes the first", {0}, -1, 3, 0, {"B", "C", "D", "|", "A", "B", "C", "D"}},
      {"woken by one before it", {2}, -1, 0, 2, {"A", "B", "C", "D", "|", "A", "B", "C", "D"}},
      {"woken by one after it", {1}, -1, 3, 1, {"A", "C", "D", "|", "A", "B", "C", "D"}},
      {"wakes the next one", {1}, -1, 0, 1, {"A", "B", "C", "D", "|", "A", "B", "C", "D"}},
      {"woken by the one that goes idle", {3}, 2, 2, 3, {"A", "B", "C", "D", "|", "A", "B", "D"}},
      {"woken by itself, before going idle", {}, 0, 0, 0, {"A", "B", "C", "D", "|", "B", "C", "D"}},
  };
  for (const IdleCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal;
    EngineWorld world;
    std::vector<Dozer*> dozers;
    for (const char* id : {"A", "B", "C", "D"}) {
      auto& d = world.CreateObject(id).Add<Dozer>();
      d.journal = &journal;
      d.id = id;
      dozers.push_back(&d);
    }
    for (int i : c.idleAtStart) dozers[static_cast<std::size_t>(i)]->SetIdle(true);
    if (c.tired >= 0) dozers[static_cast<std::size_t>(c.tired)]->tired = true;
    if (c.waker >= 0)
      dozers[static_cast<std::size_t>(c.waker)]->wakes = dozers[static_cast<std::size_t>(c.woken)];
    world.RunFrame(0.02f);
    journal.push_back("|");
    for (Dozer* d : dozers) d->tired = false;
    world.RunFrame(0.02f);
    EXPECT_EQ(journal, c.frames);
  }
}

// The lists skip an idle component whatever changed since: a component idle while the run
// order was made again (new components, one gone) stays out, and one woken after comes back in
// its place.
TEST(Loop, AnIdleComponentKeepsItsPlaceWhenTheOrderChanges) {
  std::vector<std::string> journal;
  EngineWorld world;
  auto add = [&](const char* id, int priority) -> Dozer& {
    auto& d = world.CreateObject(id).Add<Dozer>();
    d.journal = &journal;
    d.id = id;
    d.SetPriority(priority);
    return d;
  };
  add("A", 0);
  Dozer& b = add("B", 0);
  world.RunFrame(0.02f);
  b.SetIdle(true);
  world.RunFrame(0.02f);
  add("first", -1);
  Object& gone = world.CreateObject("gone");
  gone.Add<Counter>();
  world.RunFrame(0.02f);
  world.Destroy(gone);
  world.RunFrame(0.02f);
  b.SetIdle(false);
  add("last", 1);
  world.RunFrame(0.02f);
  const std::vector<std::string> expected = {"A", "B",     "A", "first", "A",   "first",
                                             "A", "first", "A", "B",     "last"};
  EXPECT_EQ(journal, expected);
}
