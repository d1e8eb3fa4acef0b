#pragma once
// Input scripts: timed input events as a JSON list, for tests, headless runs and replays.
//   {"frame": 0, "axis": "Horizontal", "value": 1}        holds a virtual axis until changed
//   {"frame": 10, "button": "Turbo", "down": true}        a virtual (on-screen) button
//   {"frame": 3, "key": "Escape", "down": true}
//   {"frame": 4, "mouse": 0, "down": true, "x": 10, "y": 20}   "down" and x/y each optional
//   {"frame": 5, "pad": 0, "padButton": "A", "down": true}
//   {"frame": 5, "pad": 0, "padAxis": "LeftX", "value": -1}
//   {"frame": 6, "touch": 0, "phase": "began", "x": 100, "y": 200}
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputNames.h"

namespace derrape {

struct InputEvent {
  enum class Kind { kAxis, kButton, kKey, kMouse, kPadButton, kPadAxis, kTouch };

  std::uint64_t frame = 0;
  Kind kind = Kind::kAxis;
  std::string name;              // Axis, button, key, pad button or pad axis.
  int index = 0;                 // Pad, mouse button or touch id.
  float value = 0.0f;            // Axes and pad axes, -1..1.
  std::optional<bool> down;      // Buttons, keys and pad buttons; optional for the mouse.
  std::optional<Vec2> position;  // Pixels: touches always, the mouse when it moved.
  TouchPhase phase = TouchPhase::kBegan;

  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

struct InputScriptParse {
  std::vector<InputEvent> events;  // Sorted by frame; events of one frame keep their order.
  std::string error;               // Empty when the script was good.
  bool Ok() const { return error.empty(); }
};

// Reads a script; a bad one gives no events and a message naming the source, the event's
// index in the list and what is wrong with it.
InputScriptParse ParseInputScript(std::string_view text, std::string_view sourceName);

// The script text of `events`, one event a line, read back by ParseInputScript unchanged.
std::string WriteInputScript(std::span<const InputEvent> events);

}  // namespace derrape
