#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/setup/EngineWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"

using namespace derrape;

namespace {

// A 3 x 3 grid of buttons on a canvas, named B<column><row>, row 0 at the bottom. B11 (the
// middle) cannot be used and B20 sits on an inactive object.
struct Grid {
  EngineWorld world;
  Object& canvas = world.CreateObject("Menu");
  UiSelection& selection = canvas.Add<UiSelection>();
  Grid() {
    canvas.Add<UiCanvas>();
    for (int column = 0; column < 3; ++column) {
      for (int row = 0; row < 3; ++row) {
        Object& o = world.CreateObject("B" + std::to_string(column) + std::to_string(row), &canvas);
        auto& image = o.Add<UiImage>();
        image.anchor = Vec2(0, 0);
        image.position =
            Vec2(200.0f * static_cast<float>(column + 1), 150.0f * static_cast<float>(row + 1));
        o.Add<Button>();
      }
    }
    Find("B11")->Get<Button>()->interactable = false;
    Find("B20")->SetActive(false);
  }
  Object* Find(const std::string& name) { return world.Find("Menu/" + name); }
};

}  // namespace

TEST(UiSelection, NavigatePicksTheNearestUsableButtonInThatDirection) {
  struct Case {
    const char* from;
    NavDirection direction;
    const char* to;  // Where the selection ends; == from when nothing is that way.
  };
  const Case cases[] = {
      {"B00", NavDirection::kUp, "B01"},
      {"B01", NavDirection::kRight, "B21"},  // Over the unusable middle, same row.
      {"B10", NavDirection::kUp, "B12"},     // Over the middle, same column.
      {"B01", NavDirection::kDown, "B00"},
      {"B21", NavDirection::kDown, "B10"},  // B20 is inactive; the nearest below is B10.
      {"B22", NavDirection::kLeft, "B12"},
      {"B12", NavDirection::kUp, "B12"},  // Top row: nowhere to go.
      {"B00", NavDirection::kLeft, "B00"},
      {"B10", NavDirection::kRight, "B21"},  // B20 gone: the diagonal is the only one right.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    Grid g;
    ASSERT_TRUE(g.selection.Select(g.Find(c.from)));
    const bool moved = g.selection.Navigate(c.direction);
    EXPECT_EQ(moved, std::string(c.from) != c.to);
    EXPECT_EQ(g.selection.Selected(), g.Find(c.to));
  }
}

TEST(UiSelection, NavigateKeepsToTheRowOrColumnBeforeANearerDiagonal) {
  // A wide button far along the row of the selected one, and a small one just up and to the
  // side (the two-player screen: SOCCER beside BATTLE 2, a match button above them).
  EngineWorld world;
  Object& canvas = world.CreateObject("Menu");
  auto& selection = canvas.Add<UiSelection>();
  canvas.Add<UiCanvas>();
  auto boton = [&](const char* name, Vec2 at, Vec2 size) {
    Object& o = world.CreateObject(name, &canvas);
    auto& image = o.Add<UiImage>();
    image.position = at;
    image.size = size;
    o.Add<Button>();
    return &o;
  };
  Object* fila = boton("Fila", {-140, -45}, {240, 64});
  Object* lejos = boton("Lejos", {275, -45}, {560, 64});
  Object* arriba = boton("Arriba", {-80, 50}, {140, 80});
  struct Case {
    Object* from;
    NavDirection direction;
    Object* to;
  };
  for (const Case& c :
       {Case{fila, NavDirection::kRight, lejos}, Case{lejos, NavDirection::kLeft, fila},
        Case{fila, NavDirection::kUp, arriba}, Case{arriba, NavDirection::kDown, fila}}) {
    SCOPED_TRACE(c.from->Name() + " -> " + c.to->Name());
    ASSERT_TRUE(selection.Select(c.from));
    EXPECT_TRUE(selection.Navigate(c.direction));
    EXPECT_EQ(selection.Selected(), c.to);
  }
}

TEST(UiSelection, NavigateWithNothingSelectedTakesTheFirstUsableButton) {
  Grid g;
  g.Find("B00")->Get<Button>()->interactable = false;
  EXPECT_TRUE(g.selection.Navigate(NavDirection::kDown));
  EXPECT_EQ(g.selection.Selected(), g.Find("B01"));  // Hierarchy order, usable ones only.
}

TEST(UiSelection, KeepsButtonsSelectedFlagsAndTellsListenersOfEachChange) {
  Grid g;
  std::vector<Object*> changes;
  g.selection.AddSelectionChangedListener([&](Object* o) { changes.push_back(o); });
  Button* a = g.Find("B00")->Get<Button>();
  Button* b = g.Find("B01")->Get<Button>();
  g.selection.Select(g.Find("B00"));
  g.selection.Select(g.Find("B00"));  // No change, no call.
  g.selection.Navigate(NavDirection::kUp);
  EXPECT_FALSE(a->Selected());
  EXPECT_TRUE(b->Selected());
  EXPECT_FALSE(g.selection.Select(&g.canvas));  // No Button there: refused, nothing changes.
  EXPECT_EQ(g.selection.Selected(), g.Find("B01"));
  g.selection.Select(nullptr);
  EXPECT_FALSE(b->Selected());
  EXPECT_EQ(changes, (std::vector<Object*>{g.Find("B00"), g.Find("B01"), nullptr}));
}

TEST(UiSelection, SubmitClicksTheSelectedButton) {
  Grid g;
  int clicks = 0;
  g.Find("B02")->Get<Button>()->AddListener([&] { ++clicks; });
  EXPECT_FALSE(g.selection.Submit());
  g.selection.Select(g.Find("B02"));
  EXPECT_TRUE(g.selection.Submit());
  EXPECT_EQ(clicks, 1);
}

TEST(UiSelection, LetsGoOfADestroyedButtonAndAButtonOutlivesItsSelection) {
  Grid g;
  g.selection.Select(g.Find("B00"));
  g.world.Destroy(*g.Find("B00"));
  g.world.RunFrame(0.02f);
  EXPECT_EQ(g.selection.Selected(), nullptr);
  EXPECT_TRUE(g.selection.Navigate(NavDirection::kUp));

  // The other way round: the selection goes first, the button must not call back into it.
  Object& loose = g.world.CreateObject("Suelto");
  Button& button = loose.Add<Button>();
  g.selection.Select(&loose);
  g.world.Destroy(g.canvas);
  g.world.RunFrame(0.02f);
  EXPECT_FALSE(button.Selected());
  g.world.Destroy(loose);
  g.world.RunFrame(0.02f);
}

TEST(UiSelection, FirstIsSelectedWhenTheSceneStarts) {
  Grid g;
  g.selection.first = g.Find("B12")->Get<Button>();
  g.world.RunFrame(0.02f);
  EXPECT_EQ(g.selection.Selected(), g.Find("B12"));
}

TEST(UiSelection, TheApplicationStateNamesTheSelectedElement) {
  Grid g;
  const AppState& app = g.world.App();
  EXPECT_EQ(app.SelectedElement(), "");
  g.selection.Select(g.Find("B00"));
  EXPECT_EQ(app.SelectedElement(), "Menu/B00");
  g.selection.Navigate(NavDirection::kUp);
  EXPECT_EQ(app.SelectedElement(), "Menu/B01");
  g.world.Destroy(*g.Find("B01"));  // The selected button goes: nothing is selected.
  g.world.RunFrame(0.02f);
  EXPECT_EQ(app.SelectedElement(), "");
  g.selection.Select(g.Find("B02"));
  EXPECT_EQ(app.SelectedElement(), "Menu/B02");
  g.world.Destroy(g.canvas);  // The selection itself goes.
  g.world.RunFrame(0.02f);
  EXPECT_EQ(app.SelectedElement(), "");
}

// The first selection on an active object, as a walk of the scene finds it: none, one (active,
// under an inactive parent, switched off), several in and out of order of making, a destroyed
// one not yet gone.
TEST(UiSelection, FirstActiveIsTheOneAWalkOfTheSceneFinds) {
  struct Case {
    const char* what;
    std::function<void(EngineWorld&)> build;
    const char* expected;  // The object holding it, or null.
  };
  const auto with = [](EngineWorld& w, const char* name, Object* parent = nullptr) -> Object& {
    Object& o = w.CreateObject(name, parent);
    o.Add<UiSelection>();
    return o;
  };
  const Case cases[] = {
      {"none", [](EngineWorld& w) { w.CreateObject("Nada"); }, nullptr},
      {"one", [&](EngineWorld& w) { with(w, "Sel"); }, "Sel"},
      {"one, switched off", [&](EngineWorld& w) { with(w, "Sel").SetActive(false); }, nullptr},
      {"one under an inactive parent",
       [&](EngineWorld& w) {
         Object& p = w.CreateObject("Padre");
         with(w, "Sel", &p);
         p.SetActive(false);
       },
       nullptr},
      {"one, destroyed but not yet gone", [&](EngineWorld& w) { w.Destroy(with(w, "Sel")); },
       "Sel"},
      {"two, the first off",
       [&](EngineWorld& w) {
         with(w, "A").SetActive(false);
         with(w, "B");
       },
       "B"},
      {"two, the later made first in the scene",
       [&](EngineWorld& w) {
         Object& p = w.CreateObject("Padre");
         Object& q = w.CreateObject("Otro");
         with(w, "Tarde", &q);
         with(w, "Pronto", &p);
       },
       "Padre/Pronto"},
      {"two, both off",
       [&](EngineWorld& w) {
         with(w, "A").SetActive(false);
         with(w, "B").SetActive(false);
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineWorld w;
    c.build(w);
    UiSelection* walked = nullptr;
    for (const auto& root : w.Roots()) {
      if ((walked = root->GetInChildren<UiSelection>())) break;
    }
    UiSelection* found = UiSelection::FirstActive(w);
    EXPECT_EQ(found, walked);
    EXPECT_EQ(found ? found->GetObject().Path() : std::string("null"),
              c.expected ? c.expected : "null");
  }
}
