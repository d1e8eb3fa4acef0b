/*
 * Runs a button's click listeners and derives its current look from three flags, where the first
 * match of disabled, highlighted and selected wins for colour and picture alike.
 */
#include "engine/ui/Button.h"

#include "engine/core/Fields.h"
#include "engine/ui/UiSelection.h"

namespace derrape {

bool Button::Click() {
  // True means the click was accepted, even with no listeners added; a refused click runs none.
  if (!interactable || !Live()) return false;
  // A copy: a listener may add or remove listeners of this very button.
  const std::vector<std::function<void()>> listeners = onClick_;
  for (const auto& listener : listeners) listener();
  return true;
}

Color Button::CurrentColor() const {
  if (!interactable) return disabledColor;
  if (highlighted_) return highlightedColor;
  if (selected_) return selectedColor;
  return normalColor;
}

const Picture* Button::CurrentPicture() const {
  if (!interactable) return disabledPicture;
  if (highlighted_) return highlightedPicture;
  if (selected_) return selectedPicture;
  return normalPicture;
}

void Button::Destroyed() {
  // The selection must drop this button before it goes, or it would keep a dangling pointer;
  // selection_ is null while none holds it.
  if (selection_) selection_->Forget(*this);
}

// The two flags are registered read-only because they follow the pointer and the selection.
void Button::Describe(TypeBuilder<Button>& b) {
  b.Field("interactable", &Button::interactable)
      .Field("normalColor", &Button::normalColor)
      .Field("highlightedColor", &Button::highlightedColor)
      .Field("selectedColor", &Button::selectedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Field("normalPicture", &Button::normalPicture)
      .Field("highlightedPicture", &Button::highlightedPicture)
      .Field("selectedPicture", &Button::selectedPicture)
      .Field("disabledPicture", &Button::disabledPicture)
      .ReadOnly("highlighted", &Button::highlighted_)
      .ReadOnly("selected", &Button::selected_);
}

}  // namespace derrape
