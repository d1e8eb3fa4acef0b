#pragma once
// A line (or lines) of text on a UI canvas, laid out in its box.
#include <string>

#include "engine/ui/UiElement.h"

namespace derrape {

enum class TextAlignment { kLeft, kCenter, kRight };

class UiText : public UiElement {
 public:
  std::string text;
  int fontSize = 24;  // Canvas pixels.
  Color color;
  std::string alignment = "left";  // "left", "center" or "right" within the box.

  // The alignment as a value; anything unknown (set by code) lays out as left.
  TextAlignment Alignment() const;

  static void Describe(TypeBuilder<UiText>& b);
};

}  // namespace derrape
