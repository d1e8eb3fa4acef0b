#pragma once
// Bindings: which keys and pad controls feed each named axis and button. They are data (a JSON
// file) so that players can remap them:
//   {"axes": [{"axis": "Horizontal", "positive": ["Right", "D"], "negative": ["Left", "A"],
//              "padAxes": [{"pad": 0, "axis": "LeftX", "scale": 1, "deadZone": 0.2}],
//              "padPositive": [{"pad": 0, "button": "DpadRight"}],
//              "padNegative": [{"pad": 0, "button": "DpadLeft"}]}],
//    "buttons": [{"button": "Turbo", "keys": ["Space"],
//                 "padButtons": [{"pad": 0, "button": "X"}]}]}
// Every field but the name is optional. A name may be both an axis and a button.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace derrape {

struct PadAxisSource {
  int pad = 0;
  std::string axis;
  float scale = 1.0f;     // Negative turns the stick or trigger round.
  float deadZone = 0.0f;  // Readings nearer 0 than this count as 0; the rest is rescaled to 0..1.
  friend bool operator==(const PadAxisSource&, const PadAxisSource&) = default;
};

struct PadButtonSource {
  int pad = 0;
  std::string button;
  friend bool operator==(const PadButtonSource&, const PadButtonSource&) = default;
};

struct AxisBinding {
  std::string name;
  std::vector<std::string> positive;  // Keys that push the axis to +1.
  std::vector<std::string> negative;  // Keys that push it to -1.
  std::vector<PadAxisSource> padAxes;
  std::vector<PadButtonSource> padPositive;
  std::vector<PadButtonSource> padNegative;
  friend bool operator==(const AxisBinding&, const AxisBinding&) = default;
};

struct ButtonBinding {
  std::string name;
  std::vector<std::string> keys;
  std::vector<PadButtonSource> padButtons;
  friend bool operator==(const ButtonBinding&, const ButtonBinding&) = default;
};

struct Bindings {
  std::vector<AxisBinding> axes;
  std::vector<ButtonBinding> buttons;

  const AxisBinding* FindAxis(std::string_view name) const;
  const ButtonBinding* FindButton(std::string_view name) const;
  // Lays `over` on top: its entries replace ours of the same name, its new names are added.
  void Overlay(const Bindings& over);
  friend bool operator==(const Bindings&, const Bindings&) = default;
};

struct BindingsParse {
  Bindings bindings;
  std::string error;  // Names the source and the entry; empty when the bindings were good.
  bool Ok() const { return error.empty(); }
};

BindingsParse ParseBindings(std::string_view text, std::string_view sourceName);
BindingsParse ReadBindingsFile(const std::filesystem::path& path);

// The bindings the game ships with (content/input/bindings.json, built into the engine).
Bindings DefaultBindings();

}  // namespace derrape
