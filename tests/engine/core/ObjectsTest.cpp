#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <random>
#include <string>

#include "engine/core/World.h"
#include "engine/setup/EngineWorld.h"

using namespace derrape;

namespace {

struct Marker : Component {
  int id = 0;
};
struct Other : Component {};

struct Listener : Component {
  std::vector<std::string> heard;
  void Message(std::string_view name) override { heard.emplace_back(name); }
};

// CanvasPause/Minimapa/Minicoche1 and a second tree, as the HUD lays them out.
struct Tree : ::testing::Test {
  EngineWorld world;
  Object& canvas = world.CreateObject("CanvasPause");
  Object& minimapa = world.CreateObject("Minimapa", &canvas);
  Object& mini1 = world.CreateObject("Minicoche1", &minimapa);
  Object& mini2 = world.CreateObject("Minicoche2", &minimapa);
  Object& circuito = world.CreateObject("Circuito");
  Object& camino = world.CreateObject("Camino", &circuito);
};

}  // namespace

TEST_F(Tree, FindsByNameAndPath) {
  EXPECT_EQ(world.Find("Circuito/Camino"), &camino);
  EXPECT_EQ(world.Find("CanvasPause/Minimapa/Minicoche1"), &mini1);
  EXPECT_EQ(world.Find("Minicoche2"), &mini2);
  EXPECT_EQ(world.Find("CanvasPause/Minicoche1"), nullptr);  // Paths go one level at a time.
  EXPECT_EQ(world.Find("Circuito/"), &circuito);
  EXPECT_EQ(world.Find("Nada"), nullptr);
  EXPECT_EQ(mini1.Path(), "CanvasPause/Minimapa/Minicoche1");
  EXPECT_EQ(minimapa.Child(1), &mini2);
  EXPECT_EQ(minimapa.Child(2), nullptr);
  EXPECT_EQ(mini2.SiblingIndex(), 1);
}

TEST_F(Tree, FindByNameSkipsInactiveObjects) {
  minimapa.SetActive(false);
  EXPECT_EQ(world.Find("Minicoche1"), nullptr);
  EXPECT_FALSE(mini1.ActiveInHierarchy());
  EXPECT_TRUE(mini1.ActiveSelf());
  minimapa.SetActive(true);
  EXPECT_EQ(world.Find("Minicoche1"), &mini1);
}

// The hierarchy flag follows every change that can move it: a flag up the tree, a move under
// another parent (and back to the top), a child made under an inactive parent, a flag turned
// back on below an inactive parent.
TEST_F(Tree, ActiveInHierarchyFollowsFlagsAndParents) {
  Object& lejos = world.CreateObject("Lejos", &mini1);
  canvas.SetActive(false);
  EXPECT_FALSE(minimapa.ActiveInHierarchy());
  EXPECT_FALSE(lejos.ActiveInHierarchy());
  Object& nuevo = world.CreateObject("Nuevo", &lejos);
  EXPECT_FALSE(nuevo.ActiveInHierarchy());
  mini1.SetActive(false);
  canvas.SetActive(true);
  EXPECT_TRUE(minimapa.ActiveInHierarchy());
  EXPECT_TRUE(mini2.ActiveInHierarchy());
  EXPECT_FALSE(lejos.ActiveInHierarchy());  // Its own parent is still off.
  EXPECT_FALSE(nuevo.ActiveInHierarchy());
  lejos.SetParent(&camino);
  EXPECT_TRUE(lejos.ActiveInHierarchy());
  EXPECT_TRUE(nuevo.ActiveInHierarchy());
  circuito.SetActive(false);
  EXPECT_FALSE(nuevo.ActiveInHierarchy());
  lejos.SetParent(nullptr);
  EXPECT_TRUE(nuevo.ActiveInHierarchy());
  lejos.SetParent(&mini1);
  EXPECT_FALSE(nuevo.ActiveInHierarchy());
  mini1.SetActive(true);
  EXPECT_TRUE(nuevo.ActiveInHierarchy());
  EXPECT_FALSE(camino.ActiveInHierarchy());
}

TEST_F(Tree, FindsByTag) {
  mini2.SetTag("Enemigo");
  camino.SetTag("Enemigo");
  EXPECT_EQ(world.FindWithTag("Enemigo"), &mini2);
  EXPECT_EQ(world.FindAllWithTag("Enemigo"), (std::vector<Object*>{&mini2, &camino}));
  EXPECT_TRUE(world.FindAllWithTag("Player").empty());
}

TEST_F(Tree, ComponentsInChildrenAreDepthFirstInSiblingOrder) {
  mini2.Add<Marker>().id = 2;
  mini1.Add<Marker>().id = 1;
  canvas.Add<Other>();
  EXPECT_EQ(canvas.GetInChildren<Marker>()->id, 1);
  auto all = canvas.GetAllInChildren<Marker>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->id, 1);
  EXPECT_EQ(all[1]->id, 2);
  EXPECT_EQ(mini1.GetInParent<Other>(), canvas.Get<Other>());
  EXPECT_EQ(camino.GetInParent<Other>(), nullptr);

  mini1.SetActive(false);
  EXPECT_EQ(canvas.GetInChildren<Marker>()->id, 2);
  EXPECT_EQ(canvas.GetInChildren<Marker>(true)->id, 1);
  EXPECT_EQ(canvas.GetAllInChildren<Marker>().size(), 1u);
  EXPECT_EQ(canvas.GetAllInChildren<Marker>(true).size(), 2u);
}

TEST_F(Tree, WorldTransformsComposeThroughParents) {
  circuito.GetTransform().SetLocalPosition({10, 0, 0});
  circuito.GetTransform().SetLocalRotation(RotationZ(90));
  circuito.GetTransform().SetLocalScale({2, 2, 1});
  camino.GetTransform().SetLocalPosition({1, 0, 0});
  const Vec3 p = camino.GetTransform().Position();
  EXPECT_NEAR(p.x, 10.0f, 1e-5f);
  EXPECT_NEAR(p.y, 2.0f, 1e-5f);
  EXPECT_NEAR(AngleZDegrees(camino.GetTransform().Rotation()), 90.0f, 1e-4f);

  camino.GetTransform().SetPosition({0, 0, 0});
  EXPECT_NEAR(camino.GetTransform().LocalPosition().y, 5.0f, 1e-5f);

  // Reparenting keeps the world pose.
  camino.SetParent(nullptr);
  EXPECT_NEAR(camino.GetTransform().Position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(AngleZDegrees(camino.GetTransform().Rotation()), 90.0f, 1e-4f);
  EXPECT_NEAR(camino.GetTransform().LocalScale().x, 2.0f, 1e-5f);
}

namespace {
struct Rueda : Component {};
struct RuedaDelantera : Rueda {};
struct RuedaTrasera : Rueda {};
}  // namespace

// The same places ask the same objects for the same types every frame, in any order, for
// bases and for types the object does not have yet: each answer is the first component of
// that type on that object.
TEST_F(Tree, GetAnswersTheFirstOfEachTypeAskedInAnyOrder) {
  EXPECT_EQ(circuito.Get<Marker>(), nullptr);
  auto& delantera = circuito.Add<RuedaDelantera>();
  auto& trasera = circuito.Add<RuedaTrasera>();
  auto& marker = circuito.Add<Marker>();
  auto& otraTrasera = camino.Add<RuedaTrasera>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(circuito.Get<Marker>(), &marker);
    EXPECT_EQ(circuito.Get<Rueda>(), &delantera);
    EXPECT_EQ(circuito.Get<RuedaTrasera>(), &trasera);
    EXPECT_EQ(camino.Get<RuedaTrasera>(), &otraTrasera);
    EXPECT_EQ(camino.Get<Rueda>(), &otraTrasera);
    EXPECT_EQ(circuito.Get<RuedaDelantera>(), &delantera);
    EXPECT_EQ(circuito.Get<Component>(), &delantera);
    EXPECT_EQ(camino.Get<RuedaDelantera>(), nullptr);
    EXPECT_EQ(circuito.Get<Other>(), round == 0 ? nullptr : circuito.Components().back().get());
    if (round == 0) circuito.Add<Other>();
  }
}

// What a search of the scene finds (by tag, by name) can change only when the scene version
// grows: every kind of change it looks at makes it grow; a move does not. A list of every
// component of a kind, inactive ones too (the buttons), changes only with the structure
// version: objects and components made, moved to another parent, gone.
TEST_F(Tree, TheSceneVersionGrowsWithEveryChangeASearchLooksAt) {
  const struct {
    const char* what;
    std::function<void()> change;
    bool structure;  // The structure version grows too.
  } changes[] = {
      {"object made", [&] { world.CreateObject("Nuevo", &camino); }, true},
      {"renamed", [&] { mini1.SetName("Minicoche3"); }, false},
      {"retagged", [&] { mini2.SetTag("Player1"); }, false},
      {"switched off", [&] { minimapa.SetActive(false); }, false},
      {"switched on", [&] { minimapa.SetActive(true); }, false},
      {"component disabled", [&] { camino.Add<Marker>().SetEnabled(false); }, true},
      {"component enabled", [&] { camino.Get<Marker>()->SetEnabled(true); }, false},
      {"moved to another parent", [&] { mini2.SetParent(&circuito); }, true},
      {"component made", [&] { camino.Add<Marker>(); }, true},
      {"marked for destruction", [&] { world.Destroy(mini1); }, false},
      {"gone", [&] { world.RunFrame(0.02f); }, true},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = world.SceneVersion();
    const std::uint64_t structure = world.StructureVersion();
    c.change();
    EXPECT_GT(world.SceneVersion(), before);
    EXPECT_EQ(world.StructureVersion() > structure, c.structure);
  }
  EXPECT_EQ(world.FindWithTag("Player1"), &mini2);
  const std::uint64_t before = world.SceneVersion();
  const std::uint64_t structure = world.StructureVersion();
  circuito.GetTransform().SetLocalPosition({3, 4, 0});
  minimapa.SetActive(true);  // Already on.
  EXPECT_EQ(world.SceneVersion(), before);
  EXPECT_EQ(world.StructureVersion(), structure);
}

TEST_F(Tree, BroadcastReachesOnlyLiveHandlers) {
  auto& a = mini1.Add<Listener>();
  auto& b = camino.Add<Listener>();
  auto& off = mini2.Add<Listener>();
  off.SetEnabled(false);
  circuito.Add<Marker>();  // Has no handler: ignores it.
  world.RunFrame(0.02f);
  world.Broadcast("OnPauseGame");
  circuito.SetActive(false);
  world.Broadcast("OnResumeGame");
  EXPECT_EQ(a.heard, (std::vector<std::string>{"OnPauseGame", "OnResumeGame"}));
  EXPECT_EQ(b.heard, (std::vector<std::string>{"OnPauseGame"}));
  EXPECT_TRUE(off.heard.empty());
}

namespace {
struct Derived : Marker {};
}  // namespace

// The world's list of one type: exact type only, in creation order, a destroyed one kept (not
// live) until the frame ends and gone after.
TEST_F(Tree, ComponentsOfOneTypeInCreationOrderUntilTheyGo) {
  Marker& enMini2 = mini2.Add<Marker>();
  Marker& enCamino = camino.Add<Marker>();
  mini1.Add<Derived>();
  mini1.Add<Other>();
  auto list = [&] {
    const auto span = world.ComponentsOf<Marker>();
    return std::vector<Component*>(span.begin(), span.end());
  };
  EXPECT_EQ(list(), (std::vector<Component*>{&enMini2, &enCamino}));
  EXPECT_EQ(world.ComponentsOf<Derived>().size(), 1u);
  world.Destroy(minimapa);
  EXPECT_EQ(list().size(), 2u);
  EXPECT_FALSE(enMini2.Live());
  world.RunFrame(0.02f);
  EXPECT_EQ(list(), (std::vector<Component*>{&enCamino}));
  EXPECT_TRUE(world.ComponentsOf<Derived>().empty());
  EXPECT_EQ(world.ComponentsOf<Other>().size(), 0u);
}

namespace {
// The world values composed from scratch, parent first, as the kept ones must equal.
Mat4 Composed(const Object& o) {
  const Transform& t = o.GetTransform();
  const Mat4 local = glm::translate(Mat4(1.0f), t.LocalPosition()) *
                     glm::mat4_cast(t.LocalRotation()) * glm::scale(Mat4(1.0f), t.LocalScale());
  return o.Parent() ? Composed(*o.Parent()) * local : local;
}
Quat ComposedRotation(const Object& o) {
  const Quat local = o.GetTransform().LocalRotation();
  return o.Parent() ? ComposedRotation(*o.Parent()) * local : local;
}
Vec3 ComposedScale(const Object& o) {
  const Vec3 local = o.GetTransform().LocalScale();
  return o.Parent() ? ComposedScale(*o.Parent()) * local : local;
}

// Asks for every world value an object keeps, so that each one is kept from before a change.
void AskEverything(const Transform& t) {
  (void)t.WorldMatrix();
  (void)t.Position();
  (void)t.Rotation();
  (void)t.InverseRotation();
  (void)t.LossyScale();
  (void)t.InverseTransformPoint(Vec3(1, 1, 0));
  (void)t.WorldStamp();
  (void)t.ScaleStamp();
}
}  // namespace

// World values are asked for again and again: after any change up the chain (a grandparent's
// move, turn or scale, a parent's, a move to another parent, the object's own move, turn or
// scale) they are exactly what composing them afresh gives, for the object and its child, and
// so is the way back from the world (SetPosition, SetRotation). The stamps grow with every
// change in the chain, the scale stamp with the scale changes (a move to another parent is
// another chain: the physics tells it by the parent).
TEST_F(Tree, WorldValuesFollowEveryChangeUpTheChain) {
  Object& far = world.CreateObject("Lejos", &mini1);
  Object& leaf = world.CreateObject("Hoja", &far);
  far.GetTransform().SetLocalPosition({1, 2, 0});
  leaf.GetTransform().SetLocalPosition({0, 1, 0});
  enum Stamps { kWorld, kWorldAndScale, kOtherChain };
  const struct {
    std::function<void()> change;
    Stamps grows;
  } changes[] = {
      {[&] {
         canvas.GetTransform().SetLocalPosition({5, -3, 0});
       },
       kWorld},
      {[&] { canvas.GetTransform().SetLocalRotation(RotationZ(30)); }, kWorld},
      {[&] {
         minimapa.GetTransform().SetLocalScale({2, 0.5f, 1});
       },
       kWorldAndScale},
      {[&] { mini1.GetTransform().SetLocalRotation(RotationZ(-75)); }, kWorld},
      {[&] { far.GetTransform().SetLocalRotation(RotationZ(40)); }, kWorld},
      {[&] {
         far.GetTransform().SetLocalScale({3, 1, 1});
       },
       kWorldAndScale},
      {[&] {
         far.GetTransform().SetLocalPosition({-2, 5, 0});
       },
       kWorld},
      {[&] { far.SetParent(&camino); }, kOtherChain},
      {[&] {
         circuito.GetTransform().SetLocalPosition({-7, 4, 0});
       },
       kWorld},
      {[&] { far.SetParent(&mini2); }, kOtherChain},
      {[&] {
         mini2.GetTransform().SetPosition({3, 3, 0});
       },
       kWorld},
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    for (const Object* o : {&far, &leaf}) AskEverything(o->GetTransform());
    const std::uint64_t stamps[] = {far.GetTransform().WorldStamp(),
                                    leaf.GetTransform().WorldStamp()};
    const std::uint64_t scaleStamps[] = {far.GetTransform().ScaleStamp(),
                                         leaf.GetTransform().ScaleStamp()};
    changes[i].change();
    for (int k = 0; k < 2; ++k) {
      const Object& o = k == 0 ? far : leaf;
      SCOPED_TRACE(o.Name());
      const Transform& t = o.GetTransform();
      EXPECT_EQ(t.WorldMatrix(), Composed(o));
      EXPECT_EQ(t.Position(), Vec3(Composed(*o.Parent()) * Vec4(t.LocalPosition(), 1)));
      EXPECT_EQ(t.Rotation(), ComposedRotation(o));
      EXPECT_EQ(t.InverseRotation(), glm::inverse(ComposedRotation(o)));
      EXPECT_EQ(t.LossyScale(), ComposedScale(o));
      EXPECT_EQ(t.InverseTransformPoint(Vec3(1, 1, 0)),
                Vec3(glm::inverse(Composed(o)) * Vec4(1, 1, 0, 1)));
      if (changes[i].grows != kOtherChain) {
        EXPECT_GT(t.WorldStamp(), stamps[k]);
      }
      if (changes[i].grows == kWorldAndScale) {
        EXPECT_GT(t.ScaleStamp(), scaleStamps[k]);
      } else if (changes[i].grows == kWorld) {
        EXPECT_EQ(t.ScaleStamp(), scaleStamps[k]);
      }
    }
    far.GetTransform().SetPosition({8, -1, 0});
    EXPECT_NEAR(far.GetTransform().Position().x, 8.0f, 1e-4f);
    EXPECT_NEAR(far.GetTransform().Position().y, -1.0f, 1e-4f);
    leaf.GetTransform().SetRotation(RotationZ(10));
    EXPECT_NEAR(AngleZDegrees(leaf.GetTransform().Rotation()), 10.0f, 1e-3f);
  }
}

// Any mix of changes (moves, turns, scales, the ways back from the world, moves to another
// parent or to the top) and questions about single world values, on a tree three deep: every
// value asked for is exactly what composing it afresh gives. Asking one value at a time leaves
// the others stale in every combination, so a change that stops short of a child still holding
// a kept value shows as a wrong answer later.
TEST_F(Tree, KeptWorldValuesEqualFreshOnesThroughAnyMixOfChangesAndQuestions) {
  Object& leaf = world.CreateObject("Hoja", &mini1);
  Object& leaf2 = world.CreateObject("Hoja2", &camino);
  Object* const objects[] = {&canvas, &minimapa, &mini1, &mini2, &circuito, &camino, &leaf, &leaf2};
  std::mt19937 rng(20250102);
  std::uniform_real_distribution<float> coord(-20, 20);
  std::uniform_real_distribution<float> angle(-180, 180);
  std::uniform_real_distribution<float> scale(0.25f, 3);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(objects)) - 1);
  std::uniform_int_distribution<int> op(0, 9);
  std::uniform_int_distribution<int> value(0, 7);
  const auto vec = [&] { return Vec3(coord(rng), coord(rng), coord(rng)); };
  const auto quat = [&] { return Quat(coord(rng), coord(rng), coord(rng), coord(rng)); };
  const auto check = [&](const Object& o, int which) {
    SCOPED_TRACE(o.Path() + " value " + std::to_string(which));
    const Transform& t = o.GetTransform();
    const Mat4 parent = o.Parent() ? Composed(*o.Parent()) : Mat4(1.0f);
    const Vec3 point(3, -4, 1);
    switch (which) {
      case 0:
        EXPECT_EQ(t.WorldMatrix(), Composed(o));
        break;
      case 1:
        EXPECT_EQ(t.Position(),
                  o.Parent() ? Vec3(parent * Vec4(t.LocalPosition(), 1)) : t.LocalPosition());
        break;
      case 2:
        EXPECT_EQ(t.Rotation(), ComposedRotation(o));
        break;
      case 3:
        EXPECT_EQ(t.InverseRotation(), glm::inverse(ComposedRotation(o)));
        break;
      case 4:
        EXPECT_EQ(t.LossyScale(), ComposedScale(o));
        break;
      case 5:
        EXPECT_EQ(t.InverseTransformPoint(point), Vec3(glm::inverse(Composed(o)) * Vec4(point, 1)));
        break;
      case 6:
        EXPECT_EQ(t.TransformPoint(point), Vec3(Composed(o) * Vec4(point, 1)));
        break;
      default:
        EXPECT_EQ(t.Up(), ComposedRotation(o) * Vec3(0, 1, 0));
        break;
    }
  };
  for (int step = 0; step < 4000; ++step) {
    SCOPED_TRACE(step);
    Object& o = *objects[pick(rng)];
    Transform& t = o.GetTransform();
    const std::uint64_t stamp = t.WorldStamp();
    bool changes = true;
    switch (op(rng)) {
      case 0:
        t.SetLocalPosition(vec());
        break;
      case 1:
        t.SetLocalRotation(quat());
        break;
      case 2:
        t.SetLocalRotation(RotationZ(angle(rng)));
        break;
      case 3:
        t.SetLocalScale(Vec3(scale(rng), scale(rng), 1));
        break;
      case 4:
        t.SetPosition(vec());
        break;
      case 5:
        t.SetRotation(RotationZ(angle(rng)));
        break;
      case 6: {
        const int to = pick(rng) - 1;  // -1: to the top of the scene.
        o.SetParent(to < 0 ? nullptr : objects[to]);
        changes = false;  // Refused when it would make a cycle; another chain when not.
        break;
      }
      default:
        changes = false;
        check(o, value(rng));
        break;
    }
    if (changes) {
      EXPECT_GT(t.WorldStamp(), stamp);
    }
    check(*objects[pick(rng)], value(rng));
  }
}

namespace {
struct Contador : Component {
  int frames = 0;
  void Frame(float) override { ++frames; }
};
}  // namespace

// A component's liveness follows its object and every parent through switching off and on,
// moving under an inactive or active parent, being added while off, and destruction: after each
// change every component in the tree says what the object says, and the next frame reaches
// exactly the live ones.
TEST_F(Tree, LivenessFollowsTheObjectAndItsParents) {
  Contador& enCanvas = canvas.Add<Contador>();
  Contador& enMini1 = mini1.Add<Contador>();
  Contador& enCamino = camino.Add<Contador>();
  std::vector<Contador*> all{&enCanvas, &enMini1, &enCamino};
  world.RunFrame(0.02f);  // Started.
  auto expectLikeObjects = [&](const char* step, bool runFrame = true) {
    std::vector<int> before;
    for (Contador* m : all) {
      const Object& o = m->GetObject();
      EXPECT_EQ(m->Live(), m->Enabled() && !o.Destroyed() && o.ActiveInHierarchy())
          << step << ": " << o.Path();
      before.push_back(m->frames);
    }
    if (!runFrame) return;
    world.RunFrame(0.02f);
    for (std::size_t k = 0; k < all.size(); ++k) {
      // One made while off starts once it is live, and has its first frame then.
      EXPECT_EQ(all[k]->frames - before[k], all[k]->Live() ? 1 : 0)
          << step << ": " << all[k]->GetObject().Path();
    }
  };
  expectLikeObjects("made");
  EXPECT_EQ(enCamino.frames, 2);
  minimapa.SetActive(false);
  expectLikeObjects("parent off");
  EXPECT_FALSE(enMini1.Live());
  all.push_back(&mini2.Add<Contador>());  // Added under an inactive parent.
  expectLikeObjects("added while off");
  EXPECT_FALSE(all.back()->Live());
  mini1.SetParent(&circuito);
  expectLikeObjects("moved under an active parent");
  EXPECT_TRUE(enMini1.Live());
  camino.SetParent(&minimapa);
  expectLikeObjects("moved under an inactive parent");
  EXPECT_FALSE(enCamino.Live());
  minimapa.SetActive(true);
  expectLikeObjects("parent on");
  EXPECT_TRUE(enCamino.Live());
  EXPECT_TRUE(all.back()->Live());
  EXPECT_EQ(all.back()->frames, 1);
  canvas.SetActive(false);
  circuito.SetActive(false);
  expectLikeObjects("roots off");
  circuito.SetActive(true);
  enMini1.SetEnabled(false);
  expectLikeObjects("one disabled");
  enMini1.SetEnabled(true);
  expectLikeObjects("enabled again");
  world.Destroy(circuito);
  expectLikeObjects("destroyed", false);
  EXPECT_FALSE(enMini1.Live());
  all.erase(std::find(all.begin(), all.end(), &enMini1));  // Gone with the next frame.
  expectLikeObjects("the frame after");
  canvas.SetActive(true);
  expectLikeObjects("root on again");
  EXPECT_TRUE(enCamino.Live());
}
