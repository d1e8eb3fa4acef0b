#include "engine/ui/UiSelection.h"

#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"

namespace derrape {

namespace {

// Where a button sits: the centre of its element's box on its canvas, else its position.
Vec2 Where(const Button& b) {
  const Object& o = b.GetObject();
  if (const auto* e = o.Get<UiElement>()) {
    const auto* canvas = o.GetInParent<UiCanvas>();
    return e->CanvasRect(canvas ? canvas->referenceSize : UiCanvas().referenceSize).Center();
  }
  const Vec3 p = o.GetTransform().Position();
  return Vec2(p.x, p.y);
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
  return {0, 0};
}

}  // namespace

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
  const auto listeners = selectionChanged_;
  for (const auto& listener : listeners) listener(now);
}

void UiSelection::Forget(Button& b) {
  if (selected_ != &b) return;
  b.selected_ = false;
  b.selection_ = nullptr;
  selected_ = nullptr;
}

bool UiSelection::Navigate(NavDirection direction) {
  const Vec2 dir = Unit(direction);
  const Vec2 from = selected_ ? Where(*selected_) : Vec2(0, 0);
  // Sideways distance counts double, so a button straight ahead wins over a nearer diagonal.
  constexpr float kSideways = 2.0f;
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::infinity();
  for (const auto& root : GetWorld().Roots()) {
    for (Button* b : root->GetAllInChildren<Button>()) {
      if (b == selected_ || !b->interactable || !b->Live()) continue;
      if (!selected_) {
        best = b;
        break;
      }
      const Vec2 d = Where(*b) - from;
      const float ahead = d.x * dir.x + d.y * dir.y;
      if (ahead <= 0) continue;
      const float side = std::abs(d.x * dir.y - d.y * dir.x);
      const float score = ahead + kSideways * side;
      if (score < bestScore) {
        bestScore = score;
        best = b;
      }
    }
    if (best && !selected_) break;
  }
  if (!best) return false;
  Change(best);
  return true;
}

bool UiSelection::Submit() { return selected_ && selected_->Click(); }

void UiSelection::Started() {
  if (first && !selected_) Change(first);
}

void UiSelection::Destroyed() {
  if (selected_) {
    selected_->selected_ = false;
    selected_->selection_ = nullptr;
    selected_ = nullptr;
  }
}

void UiSelection::Describe(TypeBuilder<UiSelection>& b) {
  b.Field("first", &UiSelection::first)
      .Property<Object*>(
          "selected", [](const UiSelection& s) { return s.Selected(); }, nullptr);
}

}  // namespace derrape
