#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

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
// The world matrix composed from scratch, parent first, as the cached one must equal.
Mat4 Composed(const Object& o) {
  const Transform& t = o.GetTransform();
  const Mat4 local = glm::translate(Mat4(1.0f), t.LocalPosition()) *
                     glm::mat4_cast(t.LocalRotation()) * glm::scale(Mat4(1.0f), t.LocalScale());
  return o.Parent() ? Composed(*o.Parent()) * local : local;
}
}  // namespace

// World values are asked for again and again: after any change up the chain (a grandparent's
// move, turn or scale, a parent's, a move to another parent) they are exactly what composing
// them afresh gives, and so is the way back from the world (SetPosition).
TEST_F(Tree, WorldValuesFollowEveryChangeUpTheChain) {
  Object& far = world.CreateObject("Lejos", &mini1);
  far.GetTransform().SetLocalPosition({1, 2, 0});
  const std::function<void()> changes[] = {
      [&] {
        canvas.GetTransform().SetLocalPosition({5, -3, 0});
      },
      [&] { canvas.GetTransform().SetLocalRotation(RotationZ(30)); },
      [&] {
        minimapa.GetTransform().SetLocalScale({2, 0.5f, 1});
      },
      [&] { mini1.GetTransform().SetLocalRotation(RotationZ(-75)); },
      [&] { far.SetParent(&camino); },
      [&] {
        circuito.GetTransform().SetLocalPosition({-7, 4, 0});
      },
      [&] { far.SetParent(&mini2); },
      [&] {
        mini2.GetTransform().SetPosition({3, 3, 0});
      },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    (void)far.GetTransform().Position();  // Keeps the values from before the change.
    changes[i]();
    const Mat4 expected = Composed(far);
    EXPECT_EQ(far.GetTransform().WorldMatrix(), expected);
    EXPECT_EQ(far.GetTransform().Position(),
              Vec3(Composed(*far.Parent()) * Vec4(far.GetTransform().LocalPosition(), 1)));
    far.GetTransform().SetPosition({8, -1, 0});
    EXPECT_NEAR(far.GetTransform().Position().x, 8.0f, 1e-4f);
    EXPECT_NEAR(far.GetTransform().Position().y, -1.0f, 1e-4f);
  }
}
