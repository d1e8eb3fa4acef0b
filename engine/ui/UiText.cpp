/*
 * Turns the alignment text into a TextAlignment for layout and describes the fields, with checks
 * on font size and alignment.
 */
#include "engine/ui/UiText.h"

namespace derrape {

// The match is exact, so "Center" with a capital also gives left.
TextAlignment UiText::Alignment() const {
  if (alignment == "center") return TextAlignment::kCenter;
  if (alignment == "right") return TextAlignment::kRight;
  return TextAlignment::kLeft;
}

void UiText::Describe(TypeBuilder<UiText>& b) {
  DescribeElement(b);
  b.Field("text", &UiText::text);
  CheckedField(b, "fontSize", &UiText::fontSize, AtLeast(1));
  b.Field("color", &UiText::color);
  CheckedField(b, "alignment", &UiText::alignment,
               FieldCheck<std::string>([](const std::string& a) {
                 // An empty string means the value is accepted; otherwise the text is the
                 // complaint.
                 return (a == "left" || a == "center" || a == "right")
                            ? std::string()
                            : "must be \"left\", \"center\" or \"right\", got \"" + a + "\"";
               }));
}

}  // namespace derrape
