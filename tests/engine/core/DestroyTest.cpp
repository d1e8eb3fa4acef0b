/*
 * Checks the two stages of destroying an object. Destroy marks the object and its children at
 * once, so lookups miss them while pointers still work; the end of RunFrame removes them and calls
 * Destroyed on their components. The counts of destroyed components live in the tests, because a
 * component cannot be read after its removal. The last test follows pointers held in registered
 * fields, which turn null at that same point.
 */
#include <gtest/gtest.h>

#include "engine/setup/EngineWorld.h"

using namespace derrape;

namespace {

struct Counter : Component {
  int frames = 0;
  int steps = 0;
  int* destroyed = nullptr;
  void Step(float) override { ++steps; }
  void Frame(float) override { ++frames; }
  void Destroyed() override {
    if (destroyed) ++*destroyed;
  }
};

// Destroys a target object during its frame update.
struct Killer : Component {
  Object* target = nullptr;
  bool sawTargetAfterDestroy = false;
  void Frame(float) override {
    if (!target) return;
    GetWorld().Destroy(*target);
    // Not found any more, but still there until the end of the frame: pointers stay valid.
    sawTargetAfterDestroy = GetWorld().Find("Victima/Hijo") == nullptr && target->Destroyed() &&
                            target->Child(0)->Destroyed() && target->Child(0)->Name() == "Hijo";
    // The pointer goes stale when this frame ends; with it cleared, the test's second frame
    // returns at the check above.
    target = nullptr;
  }
};

}  // namespace

TEST(Destroy, IsDeferredToTheEndOfTheFrame) {
  EngineWorld world;
  int destroyed = 0;
  Object& victim = world.CreateObject("Victima");
  Object& child = world.CreateObject("Hijo", &victim);
  auto& killer = world.CreateObject("Asesino").Add<Killer>();
  killer.SetPriority(-1);  // Runs before the victims' frame.
  auto& c1 = victim.Add<Counter>();
  auto& c2 = child.Add<Counter>();
  c1.destroyed = &destroyed;
  c2.destroyed = &destroyed;
  killer.target = &victim;

  world.RunFrame(0.02f);
  EXPECT_TRUE(killer.sawTargetAfterDestroy);
  // One for the victim's Counter and one for the child's, though only the parent was passed to
  // Destroy.
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(world.Find("Victima"), nullptr);
  EXPECT_EQ(world.Roots().size(), 1u);
  world.RunFrame(0.02f);  // Nothing dangles in the run order.
}

TEST(Destroy, MarkedObjectsGetNoMoreCallbacks) {
  EngineWorld world;
  int destroyed = 0;
  Object& o = world.CreateObject("Caja");
  auto& c = o.Add<Counter>();
  c.destroyed = &destroyed;
  world.RunFrame(0.02f);
  EXPECT_EQ(c.frames, 1);
  EXPECT_EQ(c.steps, 1);
  world.Destroy(o);
  world.Destroy(o);  // Twice is harmless.
  EXPECT_TRUE(o.Destroyed());
  EXPECT_EQ(c.frames, 1);
  EXPECT_EQ(destroyed, 0);  // Told only when it really goes.
  // After this frame o and c are gone, so from here only the test's own count may be read.
  world.RunFrame(0.02f);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(world.Roots().size(), 0u);
}

TEST(Destroy, ParentAndChildInTheSameFrame) {
  EngineWorld world;
  int destroyed = 0;
  Object& parent = world.CreateObject("Padre");
  Object& child = world.CreateObject("Hijo", &parent);
  child.Add<Counter>().destroyed = &destroyed;
  // The child is marked twice, by itself and through its parent, but must be told only once.
  world.Destroy(child);
  world.Destroy(parent);
  world.RunFrame(0.02f);
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(world.Roots().empty());
}

namespace {

// Keeps collaborators the way game components do: found once, used later.
struct Keeper : Component {
  Object* target = nullptr;
  Counter* counter = nullptr;
  std::vector<Object*> list;
  Object* untouched = nullptr;
  // Listing a pointer here lets the world find it and clear it when its target goes, read-only
  // ones included. The type must also be added to the world's types.
  static void Describe(TypeBuilder<Keeper>& t) {
    t.Field("target", &Keeper::target)
        .ReadOnly("counter", &Keeper::counter)
        .Field("list", &Keeper::list)
        .Field("untouched", &Keeper::untouched);
  }
};

}  // namespace

TEST(Destroy, RegisteredReferencesToWhatWentReadAsNone) {
  EngineWorld world;
  world.Types().Add<Keeper>("Keeper");
  world.Types().Add<Counter>("Counter");
  Object& victim = world.CreateObject("Victima");
  Object& child = world.CreateObject("Hijo", &victim);
  Object& other = world.CreateObject("Otro");
  auto& keeper = world.CreateObject("Guarda").Add<Keeper>();
  keeper.target = &child;
  keeper.counter = &child.Add<Counter>();
  keeper.list = {&other, &victim, &child};
  keeper.untouched = &other;
  world.Destroy(victim);
  EXPECT_EQ(keeper.target, &child);  // Still valid until the end of the frame.
  world.RunFrame(0.02f);
  EXPECT_EQ(keeper.target, nullptr);
  EXPECT_EQ(keeper.counter, nullptr);
  // Entries are set to null in place, not erased: the list keeps its three slots, so the indexes
  // of the others do not shift.
  EXPECT_EQ(keeper.list, (std::vector<Object*>{&other, nullptr, nullptr}));
  EXPECT_EQ(keeper.untouched, &other);
}
