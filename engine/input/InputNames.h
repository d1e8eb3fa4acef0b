#pragma once
// The names input is addressed by: keyboard keys, pad buttons and axes, touch phases and the
// platforms the game runs on. Bindings files, input scripts and the SDL source all use them.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace derrape {

inline constexpr int kMaxPads = 4;       // Pads 0..3; pad 0 is player 1's.
inline constexpr int kMouseButtons = 5;  // 0 left, 1 right, 2 middle, 3 and 4 the side buttons.

// Every key the game knows, by its name; a key's number is its place in this list.
std::span<const std::string_view> KeyNames();
std::optional<int> FindKey(std::string_view name);

// Pad buttons and axes in the usual game controller layout.
std::span<const std::string_view> PadButtonNames();
std::optional<int> FindPadButton(std::string_view name);
std::span<const std::string_view> PadAxisNames();
std::optional<int> FindPadAxis(std::string_view name);

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded };
std::string_view TouchPhaseName(TouchPhase phase);
std::optional<TouchPhase> FindTouchPhase(std::string_view name);

enum class PlatformKind { kDesktop, kAndroid, kIos };
std::string_view PlatformName(PlatformKind platform);
std::optional<PlatformKind> FindPlatform(std::string_view name);

}  // namespace derrape
