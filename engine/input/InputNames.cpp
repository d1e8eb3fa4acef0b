/*
 * Holds the fixed name tables for input and translates between names and numbers. A number is
 * simply the name's position in its table, so the order of the entries carries meaning. Input uses
 * key, pad button and pad axis numbers as indices into its state, and the phase and platform
 * functions cast positions to and from enum values. Inserting or moving an entry therefore changes
 * the numbers of those after it.
 */
#include "engine/input/InputNames.h"

#include <algorithm>

namespace derrape {

namespace {

// Compares exactly, including case, from the front of the table: "space" does not find "Space".
std::optional<int> IndexOf(std::span<const std::string_view> names, std::string_view name) {
  const auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return std::nullopt;
  return static_cast<int>(it - names.begin());
}

// The order must match TouchPhase, as both conversions cast between position and enum value. The
// array is static, so the returned span stays valid after the call.
std::span<const std::string_view> PhaseNames() {
  static constexpr std::string_view kPhases[] = {"began", "moved", "stationary", "ended"};
  return kPhases;
}

// The order must match PlatformKind for the same reason.
std::span<const std::string_view> PlatformNames() {
  static constexpr std::string_view kPlatforms[] = {"desktop", "android", "ios"};
  return kPlatforms;
}

}  // namespace

std::span<const std::string_view> KeyNames() {
  static constexpr std::string_view kKeys[] = {
      // Letters and digits of the main block.
      "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
      "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
      // Arrows and editing keys.
      "Left", "Right", "Up", "Down", "Space", "Escape", "Return", "Tab", "Backspace", "Insert",
      "Delete", "Home", "End", "PageUp", "PageDown", "CapsLock",
      // Modifiers.
      "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
      // Punctuation, by what the key is called rather than what it prints (layouts differ).
      "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Apostrophe",
      "Grave", "Comma", "Period", "Slash",
      // Function keys.
      "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
      // The numeric keypad.
      "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7",
      "Keypad8", "Keypad9", "KeypadPeriod", "KeypadPlus", "KeypadMinus", "KeypadMultiply",
      "KeypadDivide", "KeypadEnter",
      // System keys; an Android device's back key arrives as AcBack.
      "AcBack", "Menu", "PrintScreen", "Pause"};
  return kKeys;
}

// "C" gives 2, and "0" gives 26 because the 26 letters come first.
std::optional<int> FindKey(std::string_view name) { return IndexOf(KeyNames(), name); }

std::span<const std::string_view> PadButtonNames() {
  static constexpr std::string_view kPadButtons[] = {
      // In SDL's order: face buttons, the middle ones, stick clicks, shoulders, the cross.
      "A",
      "B",
      "X",
      "Y",
      "Back",
      "Guide",
      "Start",
      "LeftStick",
      "RightStick",
      "LeftShoulder",
      "RightShoulder",
      "DpadUp",
      "DpadDown",
      "DpadLeft",
      "DpadRight"};
  return kPadButtons;
}

// Pad buttons are numbered apart from keys, though some names occur in both tables, such as "A".
std::optional<int> FindPadButton(std::string_view name) { return IndexOf(PadButtonNames(), name); }

std::span<const std::string_view> PadAxisNames() {
  static constexpr std::string_view kPadAxes[] = {"LeftX",  "LeftY",       "RightX",
                                                  "RightY", "LeftTrigger", "RightTrigger"};
  return kPadAxes;
}

std::optional<int> FindPadAxis(std::string_view name) { return IndexOf(PadAxisNames(), name); }

// The phase indexes the table unchecked, so it must be one of the enumerators.
std::string_view TouchPhaseName(TouchPhase phase) {
  return PhaseNames()[static_cast<std::size_t>(phase)];
}

std::optional<TouchPhase> FindTouchPhase(std::string_view name) {
  const auto i = IndexOf(PhaseNames(), name);
  if (!i) return std::nullopt;
  // "ended" is at position 3, which is the value of kEnded.
  return static_cast<TouchPhase>(*i);
}

std::string_view PlatformName(PlatformKind platform) {
  return PlatformNames()[static_cast<std::size_t>(platform)];
}

std::optional<PlatformKind> FindPlatform(std::string_view name) {
  const auto i = IndexOf(PlatformNames(), name);
  if (!i) return std::nullopt;
  // "ios" is at position 2, which is the value of kIos.
  return static_cast<PlatformKind>(*i);
}

}  // namespace derrape
