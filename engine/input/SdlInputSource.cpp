/*
 * Turns SDL events into calls on Input, with names, small ids and units of our own in place of
 * SDL's. Handle switches on the event type, asks the lookup functions for a name and asks PadSlot
 * or FingerId for a number. Those numbers live in Devices from the first event of a pad or finger
 * until it is removed or lifted. An input with no name or no number is dropped, yet Handle still
 * returns true for it. Losing the window focus lets go of held keys and mouse buttons.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string_view>

namespace derrape {

namespace {

struct ControllerCloser {
  void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};

// SDL names the symbol keys by what they print; our table names them in words.
std::string_view SymbolKeyName(std::string_view sdlName) {
  // The left side is written without spaces because KeyName strips them first: SDL's "Keypad +"
  // arrives as "Keypad+" and leaves as "KeypadPlus".
  static constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
      {"-", "Minus"},
      {"=", "Equals"},
      {"[", "LeftBracket"},
      {"]", "RightBracket"},
      {"\\", "Backslash"},
      {";", "Semicolon"},
      {"'", "Apostrophe"},
      {"`", "Grave"},
      {",", "Comma"},
      {".", "Period"},
      {"/", "Slash"},
      {"Keypad+", "KeypadPlus"},
      {"Keypad-", "KeypadMinus"},
      {"Keypad*", "KeypadMultiply"},
      {"Keypad/", "KeypadDivide"},
      {"Keypad.", "KeypadPeriod"},
      {"ACBack", "AcBack"}};
  for (const auto& [sdl, ours] : kSymbols) {
    if (sdl == sdlName) return ours;
  }
  // Letters, digits and other names pass through unchanged. This views the caller's text, so that
  // string must outlive the result.
  return sdlName;
}

std::string_view PadButtonName(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return "A";
    case SDL_CONTROLLER_BUTTON_B:
      return "B";
    case SDL_CONTROLLER_BUTTON_X:
      return "X";
    case SDL_CONTROLLER_BUTTON_Y:
      return "Y";
    case SDL_CONTROLLER_BUTTON_BACK:
      return "Back";
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return "Guide";
    case SDL_CONTROLLER_BUTTON_START:
      return "Start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return "LeftStick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return "RightStick";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return "LeftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "RightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "DpadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "DpadDown";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "DpadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "DpadRight";
    default:
      return {};
  }
}

std::string_view PadAxisName(int sdlAxis) {
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return "LeftX";
    case SDL_CONTROLLER_AXIS_LEFTY:
      return "LeftY";
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return "RightX";
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return "RightY";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return "LeftTrigger";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return "RightTrigger";
    default:
      return {};
  }
}

// SDL's mouse buttons count from 1 (left, middle, right, then the side buttons).
int MouseButtonIndex(Uint8 sdlButton) {
  // Right comes before middle in our numbering, so subtracting 1 from SDL's number would not do:
  // SDL's right button is 3 and ours is 1.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    default:
      return -1;
  }
}

}  // namespace

struct SdlInputSource::Devices {
  struct Pad {
    int slot = 0;
    std::unique_ptr<SDL_GameController, ControllerCloser> controller;  // Null if not ours.
  };
  std::map<SDL_JoystickID, Pad> pads;
  std::map<SDL_FingerID, int> fingers;  // SDL's finger ids to our small touch ids.
};

SdlInputSource::SdlInputSource(Input& input)
    : input_(input), devices_(std::make_unique<Devices>()) {}

// Defaulted here and not in the header, because unique_ptr needs the whole of Devices to delete
// it.
SdlInputSource::~SdlInputSource() = default;

void SdlInputSource::SetWindowSize(int width, int height) {
  width_ = static_cast<float>(std::max(width, 1));
  height_ = static_cast<float>(std::max(height, 1));
}

std::string SdlInputSource::KeyName(int scancode) {
  if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return {};
  std::string name;
  // SDL gives an empty string, not null, for a scancode without a name, so the loop then runs zero
  // times.
  for (const char* c = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode)); *c; ++c) {
    if (*c != ' ') name += *c;  // "Left Shift" -> "LeftShift", "Keypad 0" -> "Keypad0".
  }
  std::string ours(SymbolKeyName(name));
  // The key table has the last word: a key SDL can name but FindKey does not know becomes empty,
  // and Handle skips it.
  return FindKey(ours) ? ours : std::string();
}

// Finds the pad's slot or claims one, so calling it can add an entry. With pads in slots 0 and 1,
// removing the first frees 0 and the next new pad gets 0, while the other stays 1.
int SdlInputSource::PadSlot(SDL_JoystickID instance) {
  if (auto it = devices_->pads.find(instance); it != devices_->pads.end()) return it->second.slot;
  // The lowest free slot, so the first pad plugged in is player 1's. A pad we never saw added
  // (opened by someone else) still gets one.
  for (int slot = 0; slot < kMaxPads; ++slot) {
    const bool taken = std::any_of(devices_->pads.begin(), devices_->pads.end(),
                                   [slot](const auto& p) { return p.second.slot == slot; });
    if (!taken) {
      // Indexing creates the entry with a null controller; the device-added case fills that in
      // when we opened the pad ourselves.
      devices_->pads[instance].slot = slot;
      return slot;
    }
  }
  return -1;
}

int SdlInputSource::FingerId(SDL_FingerID finger, bool beginning) {
  if (auto it = devices_->fingers.find(finger); it != devices_->fingers.end()) return it->second;
  // A move or lift with no finger known to be down has no touch to continue.
  if (!beginning && devices_->fingers.empty()) return -1;
  int id = 0;
  // The smallest id not in use: with 0 and 2 down, the next finger gets 1.
  while (std::any_of(devices_->fingers.begin(), devices_->fingers.end(),
                     [id](const auto& f) { return f.second == id; })) {
    ++id;
  }
  devices_->fingers[finger] = id;
  return id;
}

void SdlInputSource::ReleaseEverything() {
  // Keys let go while another window has the focus never reach us; let go of them all now.
  for (std::string_view key : KeyNames()) {
    if (input_.Key(key)) input_.ReleaseKey(key);
  }
  for (int b = 0; b < kMouseButtons; ++b) {
    if (input_.MouseButton(b)) input_.SetMouseButton(b, false);
  }
}

bool SdlInputSource::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return true;  // Held keys are held; repeats are for typing.
      const std::string name = KeyName(event.key.keysym.scancode);
      if (name.empty()) return true;
      if (event.type == SDL_KEYDOWN) {
        input_.PressKey(name);
      } else {
        input_.ReleaseKey(name);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      input_.MoveMouse(Vec2(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // The position goes in before the button, so Input already has the place of the click when
      // the button changes.
      input_.MoveMouse(Vec2(event.button.x, event.button.y));
      const int button = MouseButtonIndex(event.button.button);
      if (button >= 0) input_.SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      // `which` is a device index here; the later events carry the instance id.
      SDL_GameController* opened = SDL_GameControllerOpen(event.cdevice.which);
      if (!opened) return true;
      std::unique_ptr<SDL_GameController, ControllerCloser> controller(opened);
      const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened));
      // PadSlot runs first and makes the entry that the indexing then finds. With no slot free,
      // the controller stays in the local pointer and is closed on leaving this case.
      if (PadSlot(instance) >= 0) devices_->pads[instance].controller = std::move(controller);
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // `which` is an instance id here. The map is searched directly, since PadSlot would claim a
      // slot for a pad that is leaving.
      const auto it = devices_->pads.find(event.cdevice.which);
      if (it == devices_->pads.end()) return true;
      const int slot = it->second.slot;
      // Input would otherwise keep the last state of the pad, such as a held button, and the next
      // pad in this slot would inherit it.
      for (std::string_view b : PadButtonNames()) input_.SetPadButton(slot, b, false);
      for (std::string_view a : PadAxisNames()) input_.SetPadAxis(slot, a, 0.0f);
      devices_->pads.erase(it);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const std::string_view name = PadButtonName(event.cbutton.button);
      const int slot = PadSlot(event.cbutton.which);
      if (!name.empty() && slot >= 0) {
        input_.SetPadButton(slot, name, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const std::string_view name = PadAxisName(event.caxis.axis);
      const int slot = PadSlot(event.caxis.which);
      // Sticks read -32768..32767 and triggers 0..32767; both end up within -1..1.
      const float value = std::max(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f);
      // The clamp above matters at one reading: -32768 / 32767 is about -1.00003 and becomes -1.
      if (!name.empty() && slot >= 0) input_.SetPadAxis(slot, name, value);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = FingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (id < 0) return true;
      // With a 1280 by 720 window, a finger at 0.5, 0.25 lands on pixel 640, 180.
      const Vec2 pixels(event.tfinger.x * width_, event.tfinger.y * height_);
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::kBegan
                               : event.type == SDL_FINGERUP ? TouchPhase::kEnded
                                                            : TouchPhase::kMoved;
      input_.Touch(id, phase, pixels);
      if (event.type == SDL_FINGERUP) devices_->fingers.erase(event.tfinger.fingerId);
      return true;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SetWindowSize(event.window.data1, event.window.data2);
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        ReleaseEverything();
      }
      // False even for the two events used above, so the caller can still treat them as window
      // events.
      return false;
    default:
      return false;
  }
}

}  // namespace derrape
