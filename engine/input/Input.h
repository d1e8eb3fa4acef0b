#pragma once
// Named virtual axes and buttons, and the direct input (keys, mouse, pads, touches, platform).
//
// Devices (the SDL source, on-screen controls, tests) report changes at any time; they queue up
// and take effect together when the next frame begins, after that frame's scripted events. So
// a whole frame sees one state, and a recording replays exactly.
//
// A virtual axis is the clamped sum of its sources (keys +1/-1, pad axes, pad buttons, the
// on-screen value), with no smoothing over time. A virtual button is held while any of its
// sources is; it is down (up) on the frame it went from released to held (held to released),
// so a press and release within one frame shows both that frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LoopInput.h"
#include "engine/core/Math.h"
#include "engine/input/Bindings.h"
#include "engine/input/InputNames.h"
#include "engine/input/InputScript.h"

namespace derrape {

struct TouchPoint {
  int id = 0;
  Vec2 position{0, 0};  // Window pixels.
  TouchPhase phase = TouchPhase::kBegan;
  friend bool operator==(const TouchPoint&, const TouchPoint&) = default;
};

class Input final : public LoopInput {
  struct Looked;

 public:
  Input();  // With the built-in bindings.
  // The looked-up names point into this input's own maps.
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // --- Bindings -----------------------------------------------------------------------------
  void SetBindings(Bindings bindings);
  const Bindings& GetBindings() const { return bindings_; }
  // Lays the file's entries over the current bindings. Returns "" or the problem; on a
  // problem the bindings stay as they were.
  std::string LoadBindingsFile(const std::filesystem::path& path);
  // The players' own bindings file: laid over the shipped bindings at the start, and where the
  // controls screen saves a change. Empty when there is no data folder to keep one in.
  void SetPlayersBindingsFile(std::filesystem::path file) { playersFile_ = std::move(file); }
  const std::filesystem::path& PlayersBindingsFile() const { return playersFile_; }

  // --- The frame ----------------------------------------------------------------------------
  // Applies the events due on this frame (scripted, then those queued by devices).
  void BeginFrame(std::uint64_t frame) override;
  // Forgets this frame's presses and releases; ended touches go.
  void EndFrame() override;
  std::uint64_t Frame() const { return frame_; }

  // --- Virtual axes and buttons -------------------------------------------------------------
  float Axis(std::string_view name) const;
  bool Button(std::string_view name) const;
  bool ButtonDown(std::string_view name) const;
  bool ButtonUp(std::string_view name) const;
  // A name asked over and over (each step, each frame), kept by this input with what it stands
  // for: asked through it, a query skips finding the name and answers as the name itself would.
  // Valid for as long as the input that kept it; the default one is no name (an axis at 0, a
  // button never held).
  class Name {
   public:
    Name() = default;

   private:
    friend class Input;
    explicit Name(Looked* kept) : kept_(kept) {}
    Looked* kept_ = nullptr;
  };
  Name Keep(std::string_view name) const;
  float Axis(Name name) const { return name.kept_ ? AxisOf(Fresh(*name.kept_)) : 0.0f; }
  bool Button(Name name) const {
    const Edges* e = name.kept_ ? Fresh(*name.kept_).button : nullptr;
    return e && e->held;
  }
  bool ButtonDown(Name name) const;
  bool ButtonUp(Name name) const;
  float DirectAxis(Name name) const;
  // On-screen controls: an axis value held until changed, a button held until released.
  void SetVirtualAxis(std::string_view name, float value);
  void SetVirtualButton(std::string_view name, bool down);

  // --- Direct input (devices only, no on-screen controls) -----------------------------------
  float DirectAxis(std::string_view name) const;
  // A named button held on its keys or pad buttons, whatever the on-screen controls say.
  bool DirectButton(std::string_view name) const;
  bool Key(std::string_view name) const;
  bool KeyDown(std::string_view name) const;
  bool KeyUp(std::string_view name) const;
  // Anything at all went down this frame: a key, a mouse button, a pad button or a touch.
  bool AnyPressDown() const;
  // Anything at all is held now: a key, a mouse button, a pad button or a finger.
  bool AnyHeld() const;
  bool MouseButton(int button) const;
  bool MouseButtonDown(int button) const;
  bool MouseButtonUp(int button) const;
  Vec2 MousePosition() const { return mouse_; }  // Window pixels.
  bool PadButton(int pad, std::string_view name) const;
  bool PadButtonDown(int pad, std::string_view name) const;
  bool PadButtonUp(int pad, std::string_view name) const;
  float PadAxis(int pad, std::string_view name) const;  // Sticks -1..1, triggers 0..1.
  // In the order they began; an ended touch is listed on its last frame.
  const std::vector<TouchPoint>& Touches() const { return touches_; }

  PlatformKind Platform() const { return platform_; }
  bool IsPhone() const { return platform_ != PlatformKind::kDesktop; }
  void SetPlatform(PlatformKind platform) { platform_ = platform; }
  // "desktop", "android" or "ios"; false (and no change) for any other name.
  bool SetPlatform(std::string_view name);

  // --- Devices report here ------------------------------------------------------------------
  void PressKey(std::string_view name);
  void ReleaseKey(std::string_view name);
  void SetPadButton(int pad, std::string_view name, bool down);
  void SetPadAxis(int pad, std::string_view name, float value);
  void MoveMouse(Vec2 pixels);
  void SetMouseButton(int button, bool down);
  void Touch(int id, TouchPhase phase, Vec2 pixels);
  // Any of the above as an event; its frame is ignored (it applies when the next frame begins).
  void Queue(InputEvent event);

  // --- Scripts and recordings ---------------------------------------------------------------
  // Replaces the script; each event applies when its frame begins (late ones at the next).
  void SetScript(std::vector<InputEvent> events);
  bool ScriptFinished() const { return nextScripted_ >= script_.size(); }
  // Records every event applied from now on, with the frame it applied on.
  void StartRecording();
  void StopRecording() { recording_ = false; }
  const std::vector<InputEvent>& Recorded() const { return recorded_; }
  std::string RecordedScript() const { return WriteInputScript(recorded_); }

 private:
  struct Edges {
    bool held = false;
    bool down = false;  // Went down this frame.
    bool up = false;    // Went up this frame.
    void Set(bool pressed);
    void Settle() { down = up = false; }
  };
  struct PadSource {
    int pad = 0;
    int control = 0;  // A pad button or pad axis number.
    float scale = 1.0f;
    float deadZone = 0.0f;
  };
  struct ResolvedAxis {
    std::vector<int> positive, negative;
    std::vector<PadSource> padAxes, padPositive, padNegative;
  };
  struct ResolvedButton {
    std::vector<int> keys;
    std::vector<PadSource> padButtons;
  };
  struct PadState {
    std::vector<Edges> buttons;
    std::vector<float> axes;
  };
  // What one name stands for, found once: a frame's queries come from a few places asking the
  // same names every frame, so each is kept in a slot chosen by where its characters live and
  // checked against the name itself (a string compare instead of a walk down three maps).
  struct Looked {
    std::string name;
    bool filled = false;
    const ResolvedAxis* axis = nullptr;
    const float* virtualAxis = nullptr;
    const Edges* button = nullptr;  // Its entry in named_.
    // The axis's device sum as of `sumAt` (changes_ then): asked again and again between two
    // changes of what is held, it is the same sum.
    float sum = 0.0f;
    std::uint64_t sumAt = kNever;
    std::uint64_t lookedAt = 0;  // The look that last found it (looks_ then).
  };
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  static constexpr std::size_t kLookedSlots = 64;

  bool Apply(const InputEvent& e);  // False when the event names nothing we know.
  void ApplyTouch(const InputEvent& e);
  void UpdateButtons(bool withEdges);
  bool ButtonSourcesHeld(std::string_view name) const;
  float DeviceSum(std::string_view name) const { return DeviceSum(Look(name)); }
  float DeviceSum(Looked& l) const {
    if (!l.axis) return 0.0f;
    return l.sumAt == changes_ ? l.sum : SumNow(l);
  }
  float SumNow(Looked& l) const;  // The sum from the devices' state, kept in `l`.
  static float Clamp1(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }
  float AxisOf(Looked& l) const {
    float sum = DeviceSum(l);
    if (l.virtualAxis) sum += *l.virtualAxis;
    return Clamp1(sum);
  }
  // A kept name's entry, found again after the names changed.
  Looked& Fresh(Looked& kept) const {
    if (!kept.filled) Fill(kept);
    return kept;
  }
  void Fill(Looked& l) const;
  const Edges* NamedButton(std::string_view name) const;
  const Edges* PadButtonEdges(int pad, std::string_view name) const;
  const Edges* KeyEdges(std::string_view name) const;
  const Edges* MouseEdges(int button) const;
  void Settle();
  Looked& Look(std::string_view name) const;
  // A name in neither of its pair of slots: the one asked least lately takes it (kept out of
  // Look, so that a name found costs no more than the compare).
  Looked& LookUp(Looked& a, Looked& b, std::string_view name, std::uint64_t now) const;
  // After a name is added to (or bindings replace) the maps the slots point into.
  void ForgetLooked() const;

  Bindings bindings_;
  std::filesystem::path playersFile_;
  std::map<std::string, ResolvedAxis, std::less<>> axes_;
  std::map<std::string, ResolvedButton, std::less<>> buttons_;

  std::vector<Edges> keys_;
  std::array<Edges, kMouseButtons> mouseButtons_{};
  Vec2 mouse_{0, 0};
  std::array<PadState, kMaxPads> pads_;
  std::vector<TouchPoint> touches_;
  std::map<std::string, float, std::less<>> virtualAxes_;
  std::map<std::string, Edges, std::less<>> virtualButtons_;
  std::map<std::string, Edges, std::less<>> named_;  // Every button name, all sources merged.
  PlatformKind platform_ = PlatformKind::kDesktop;

  mutable std::array<Looked, kLookedSlots> looked_;
  mutable std::uint64_t looks_ = 0;  // Looks so far.
  // The kept names, one entry each for the input's life (a deque: they stay where they are).
  mutable std::deque<Looked> kept_;
  // Some press or release may be marked since the last settle: without, nothing went down or up
  // this frame (no edge to look up, none to clear).
  bool edgesMarked_ = false;
  // Grows with every key and pad event applied: what an axis sums from the devices may differ.
  std::uint64_t changes_ = 0;

  std::uint64_t frame_ = 0;
  std::vector<InputEvent> queued_;
  std::vector<InputEvent> applying_;  // The queue being applied at the start of a frame.
  std::vector<InputEvent> script_;
  std::size_t nextScripted_ = 0;
  bool recording_ = false;
  std::vector<InputEvent> recorded_;
};

}  // namespace derrape
