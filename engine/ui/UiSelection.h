#pragma once
// The scene's selected UI element (one UiSelection per scene), moved by keys or pad between
// interactable buttons by where they sit on the canvas.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/KeptInputName.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Button;
class Object;
class World;

enum class NavDirection { kUp, kDown, kLeft, kRight };

// Final: the world's list of UiSelections (World::ComponentsOf) is every one there is.
class UiSelection final : public Component {
 public:
  // The first selection on an active object in the scene's order (each root in turn, depth
  // first), or null. A scene has one as a rule: then the world's list of them answers, no walk.
  static UiSelection* FirstActive(World& world);

  Button* first = nullptr;  // Selected when the scene starts.
  // Each frame the input moves the selection (held axes repeat), the submit button clicks it,
  // and the pointer highlights the button under it and clicks the one released over.
  bool navigate = true;
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string submitButton = "Submit";

  // Seconds an axis is held before the selection moves again, then between moves.
  static constexpr float kRepeatDelay = 0.4f;
  static constexpr float kRepeatEvery = 0.12f;

  // Selects the object's button; null clears the selection. False, and nothing changes, when
  // the object has no Button.
  bool Select(Object* object);
  // The selected object, or null.
  Object* Selected() const;
  // Moves to the nearest live, interactable button in that direction (canvas y is up), or to
  // the first one in hierarchy order when nothing is selected. False when nothing is there.
  bool Navigate(NavDirection direction);
  // Clicks the selected button; false when there is none or it did not click.
  bool Submit();
  // Called with the newly selected object (null when cleared) after each change.
  void AddSelectionChangedListener(std::function<void(Object*)> listener) {
    selectionChanged_.push_back(std::move(listener));
  }

  void Started() override;
  void Frame(float dt) override;
  void Destroyed() override;

  static void Describe(TypeBuilder<UiSelection>& b);

 private:
  friend class Button;
  void Change(Button* to);
  void Forget(Button& b);

  void FollowKeys(float dt);
  void FollowPointer();

  // Every button of the scene in hierarchy order, inactive ones too, as of the world's
  // structure version `buttonsAt_`: switching objects on and off (a car's turbo flames, the
  // countdown's texts) leaves the list as it is, and a held key moves the selection every few
  // frames.
  const std::vector<Button*>& Buttons();
  std::vector<Button*> buttons_;
  std::uint64_t buttonsAt_ = ~std::uint64_t{0};

  Button* selected_ = nullptr;
  // The three names above, as the input keeps them.
  KeptInputField horizontalKept_, verticalKept_, submitKept_;
  int heldDirection_ = -1;  // The NavDirection being held, -1 for none.
  float heldFor_ = 0;
  float nextMove_ = 0;
  Vec2 lastPointer_{-1, -1};
  std::vector<std::function<void(Object*)>> selectionChanged_;
};

}  // namespace derrape
