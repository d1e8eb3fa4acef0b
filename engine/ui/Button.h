#pragma once
// A UI element that does something when clicked. It carries a look per state (colours and,
// optionally, pictures); the renderer draws the object's UiImage with the current look.
#include <functional>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;
class UiSelection;

class Button : public Component {
 public:
  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9f, 0.9f, 0.9f, 1};
  Color selectedColor{0.8f, 0.8f, 1, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  // Pictures for the same looks; none keeps the image's own picture.
  const Picture* normalPicture = nullptr;
  const Picture* highlightedPicture = nullptr;
  const Picture* selectedPicture = nullptr;
  const Picture* disabledPicture = nullptr;

  void AddListener(std::function<void()> listener) { onClick_.push_back(std::move(listener)); }
  void RemoveAllListeners() { onClick_.clear(); }
  // Runs the listeners in the order added, when interactable and live; true when it did.
  bool Click();

  // The pointer is over it (set by whoever tracks the pointer).
  bool Highlighted() const { return highlighted_; }
  void SetHighlighted(bool h) { highlighted_ = h; }
  // It is the scene's selection; changed only through UiSelection.
  bool Selected() const { return selected_; }

  // The look for the current state: disabled, else highlighted, else selected, else normal.
  Color CurrentColor() const;
  const Picture* CurrentPicture() const;

  void Destroyed() override;

  static void Describe(TypeBuilder<Button>& b);

 private:
  friend class UiSelection;
  std::vector<std::function<void()>> onClick_;
  bool highlighted_ = false;
  bool selected_ = false;
  UiSelection* selection_ =
      nullptr;  // Holding this button; each lets go of the other when it goes.
};

}  // namespace derrape
