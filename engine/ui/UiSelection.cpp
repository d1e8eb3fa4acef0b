#include "engine/ui/UiSelection.h"

#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/Rect.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"

namespace derrape {

namespace {

// Where a button sits: its element's box on its canvas, else a point at its position.
Rect Box(const Button& b) {
  const Object& o = b.GetObject();
  if (const auto* e = o.Get<UiElement>()) {
    const auto* canvas = o.GetInParent<UiCanvas>();
    return e->CanvasRect(canvas ? canvas->referenceSize : UiCanvas().referenceSize);
  }
  const Vec3 p = o.GetTransform().Position();
  return Rect{Vec2(p.x, p.y), Vec2(0, 0)};
}

// The two boxes share some of their extent across the direction `dir` (they are in one row
// for left and right, in one column for up and down).
bool InLine(const Rect& a, const Rect& b, Vec2 dir) {
  const int across = dir.x != 0 ? 1 : 0;  // Left or right: compare the heights.
  const float a0 = a.position[across], a1 = a0 + a.size[across];
  const float b0 = b.position[across], b1 = b0 + b.size[across];
  return a0 < b1 && b0 < a1;
}

Vec2 Unit(NavDirection d) {
  switch (d) {
    case NavDirection::kUp:
      return {0, 1};
    case NavDirection::kDown:
      return {0, -1};
    case NavDirection::kLeft:
      return {-1, 0};
    case NavDirection::kRight:
      return {1, 0};
  }
  // Reached only by a value outside the enum. With a zero direction nothing counts as ahead, so
  // Navigate finds no button to move to from a selected one.
  return {0, 0};
}

// Every button under `o` (active objects only), in hierarchy order; no list is built.
template <class Fn>
void ForEachButton(const Object& o, Fn&& fn) {
  // Stopping here skips the whole subtree, so checking ActiveSelf alone is enough: a child is
  // never reached through an inactive parent.
  if (!o.ActiveSelf() || o.Destroyed()) return;
  for (const auto& c : o.Components()) {
    if (auto* b = dynamic_cast<Button*>(c.get()); b && b->Live()) fn(*b);
  }
  for (const auto& child : o.Children()) ForEachButton(*child, fn);
}

// The button's box in window pixels (origin top left), or false when it has no element.
bool ScreenBox(const Button& b, Vec2 screen, Vec2& topLeft, Vec2& size) {
  const auto* e = b.GetObject().Get<UiElement>();
  if (!e) return false;
  ElementScreenBox(*e, screen, topLeft, size);
  return true;
}

}  // namespace

// Choosing the button that is already selected also returns true, but Change then leaves early and
// no listener hears of it.
bool UiSelection::Select(Object* object) {
  Button* to = nullptr;
  if (object) {
    to = object->Get<Button>();
    if (!to) return false;
  }
  Change(to);
  return true;
}

Object* UiSelection::Selected() const { return selected_ ? &selected_->GetObject() : nullptr; }

// The old button is released before the new one is linked, and listeners run last, when Selected()
// and the app state already agree.
void UiSelection::Change(Button* to) {
  if (to == selected_) return;
  if (selected_) {
    selected_->selected_ = false;
    selected_->selection_ = nullptr;
  }
  selected_ = to;
  if (to) {
    // A button is held by one selection at a time.
    if (to->selection_ && to->selection_ != this) to->selection_->Forget(*to);
    to->selected_ = true;
    to->selection_ = this;
  }
  Object* now = Selected();
  GetWorld().App().SetSelectedElement(now ? now->Path() : std::string());
  // A copy, so a listener may add another one without breaking this loop; the added one is first
  // called at the next change.
  const auto listeners = selectionChanged_;
  for (const auto& listener : listeners) listener(now);
}

void UiSelection::Forget(Button& b) {
  if (selected_ != &b) return;
  b.selected_ = false;
  b.selection_ = nullptr;
  selected_ = nullptr;
  GetWorld().App().SetSelectedElement({});
}

bool UiSelection::Navigate(NavDirection direction) {
  const Vec2 dir = Unit(direction);
  const Rect fromBox = selected_ ? Box(*selected_) : Rect{};
  const Vec2 from = fromBox.Center();
  // Sideways distance counts double, so a button straight ahead wins over a nearer diagonal;
  // and a button in the same row (or column) wins over any out of it, however near: right
  // from a button goes to the next one of its row before one a row up.
  constexpr float kSideways = 2.0f;
  constexpr float kOutOfLine = 1e6f;
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::infinity();
  // An inactive button is not live: the list of every button, in hierarchy order, finds what
  // a walk of the active objects would.
  for (Button* b : Buttons()) {
    if (b == selected_ || !b->interactable || !b->Live()) continue;
    if (!selected_) {
      best = b;
      break;
    }
    const Rect box = Box(*b);
    const Vec2 d = box.Center() - from;
    const float ahead = d.x * dir.x + d.y * dir.y;
    if (ahead <= 0) continue;
    const float side = std::abs(d.x * dir.y - d.y * dir.x);
    const float score = ahead + kSideways * side + (InLine(fromBox, box, dir) ? 0.0f : kOutOfLine);
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  if (!best) return false;
  Change(best);
  return true;
}

const std::vector<Button*>& UiSelection::Buttons() {
  World& world = GetWorld();
  if (buttonsAt_ == world.StructureVersion()) return buttons_;
  buttons_.clear();
  for (const auto& root : world.Roots()) {
    for (Button* b : root->GetAllInChildren<Button>(true)) buttons_.push_back(b);
  }
  buttonsAt_ = world.StructureVersion();
  return buttons_;
}

UiSelection* UiSelection::FirstActive(World& world) {
  const std::vector<Component*>& all = world.ComponentsOf<UiSelection>();
  if (all.empty()) return nullptr;
  if (all.size() == 1) {
    auto* only = static_cast<UiSelection*>(all.front());
    return only->GetObject().ActiveInHierarchy() ? only : nullptr;
  }
  for (const auto& root : world.Roots()) {
    if (UiSelection* s = root->GetInChildren<UiSelection>()) return s;
  }
  return nullptr;
}

bool UiSelection::Submit() { return selected_ && selected_->Click(); }

// A selection made before the start is kept; `first` only fills an empty one.
void UiSelection::Started() {
  if (first && !selected_) Change(first);
}

void UiSelection::Frame(float dt) {
  if (!navigate) return;
  FollowKeys(dt);
  FollowPointer();
}

void UiSelection::FollowKeys(float dt) {
  Input& input = GetWorld().GetInput();
  const float x = input.Axis(horizontalKept_.Of(input, horizontalAxis));
  const float y = input.Axis(verticalKept_.Of(input, verticalAxis));
  constexpr float kPush = 0.5f;
  int direction = -1;
  if (y > kPush) direction = static_cast<int>(NavDirection::kUp);
  if (y < -kPush) direction = static_cast<int>(NavDirection::kDown);
  if (x > kPush && std::abs(x) > std::abs(y)) direction = static_cast<int>(NavDirection::kRight);
  if (x < -kPush && std::abs(x) > std::abs(y)) direction = static_cast<int>(NavDirection::kLeft);
  if (direction != heldDirection_) {
    heldDirection_ = direction;
    heldFor_ = 0;
    nextMove_ = kRepeatDelay;
    if (direction >= 0) Navigate(static_cast<NavDirection>(direction));
  } else if (direction >= 0) {
    heldFor_ += dt;
    if (heldFor_ >= nextMove_) {
      nextMove_ += kRepeatEvery;
      Navigate(static_cast<NavDirection>(direction));
    }
  }
  if (input.ButtonDown(submitKept_.Of(input, submitButton))) Submit();
}

void UiSelection::FollowPointer() {
  Input& input = GetWorld().GetInput();
  const AppState& app = GetWorld().App();
  const Vec2 screen(static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight()));
  const Vec2 pointer = input.MousePosition();
  const bool moved = pointer != lastPointer_;
  const bool released = input.MouseButtonUp(0);
  lastPointer_ = pointer;
  // Negative means no touch ended this frame. When several end together, the last in the list is
  // used.
  Vec2 tap(-1, -1);
  for (const TouchPoint& t : input.Touches()) {
    if (t.phase == TouchPhase::kEnded) tap = t.position;
  }
  if (!moved && !released && tap.x < 0) return;
  auto inside = [](Vec2 p, Vec2 topLeft, Vec2 size) {
    return p.x >= topLeft.x && p.y >= topLeft.y && p.x < topLeft.x + size.x &&
           p.y < topLeft.y + size.y;
  };
  // The first match in hierarchy order is kept and clicked after the walk, so the click's own
  // effects do not happen while the tree is being visited.
  Button* clicked = nullptr;
  for (const auto& root : GetWorld().Roots()) {
    ForEachButton(*root, [&](Button& b) {
      Vec2 topLeft, size;
      if (!ScreenBox(b, screen, topLeft, size)) return;
      const bool over = inside(pointer, topLeft, size);
      if (moved) b.SetHighlighted(over && b.interactable);
      if (!clicked && b.interactable && ((released && over) || inside(tap, topLeft, size)))
        clicked = &b;
    });
  }
  if (clicked) {
    Change(clicked);
    clicked->Click();
  }
}

// Clears the button's pointer back to this selection, which would otherwise outlive it.
void UiSelection::Destroyed() {
  if (selected_) {
    selected_->selected_ = false;
    selected_->selection_ = nullptr;
    selected_ = nullptr;
    GetWorld().App().SetSelectedElement({});
  }
}

void UiSelection::Describe(TypeBuilder<UiSelection>& b) {
  b.Field("first", &UiSelection::first)
      .Field("navigate", &UiSelection::navigate)
      .Field("horizontalAxis", &UiSelection::horizontalAxis)
      .Field("verticalAxis", &UiSelection::verticalAxis)
      .Field("submitButton", &UiSelection::submitButton)
      .Property<Object*>(
          "selected", [](const UiSelection& s) { return s.Selected(); }, nullptr);
}

}  // namespace derrape
