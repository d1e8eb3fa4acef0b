#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace derrape {

namespace {

using Kind = InputEvent::Kind;

// Leaves the frame unset, because BeginFrame stamps it at the moment the event is applied.
InputEvent DeviceEvent(Kind kind, std::string_view name, int index = 0) {
  InputEvent e;
  e.kind = kind;
  e.name = std::string(name);
  e.index = index;
  return e;
}

bool ValidPad(int pad) { return pad >= 0 && pad < kMaxPads; }

// A stick reading with its dead zone taken out, rescaled so the live range still spans 0..1.
float WithoutDeadZone(float v, float deadZone) {
  const float magnitude = std::fabs(v);
  if (magnitude <= deadZone) return 0.0f;
  // With a dead zone of 0.2, a reading of -0.6 gives (0.6 - 0.2) / 0.8 = 0.5 and, with its sign
  // back, -0.5. SetBindings keeps the dead zone at 0.99 or below, so the divisor stays above zero.
  return std::copysign((magnitude - deadZone) / (1.0f - deadZone), v);
}

}  // namespace

// A repeated report of the same state is dropped, so a key that repeats while held raises no
// second down. The flags add up until Settle: a press and a release in one frame leave held false
// with both down and up set.
void Input::Edges::Set(bool pressed) {
  if (pressed == held) return;
  held = pressed;
  (pressed ? down : up) = true;
}

// The state vectors take their sizes from the name tables, which is what keeps an index from
// FindKey, FindPadButton or FindPadAxis in range. They must be sized before SetBindings runs, as
// it ends by reading them through UpdateButtons.
Input::Input() : keys_(KeyNames().size()) {
  for (PadState& pad : pads_) {
    pad.buttons.resize(PadButtonNames().size());
    pad.axes.resize(PadAxisNames().size());
  }
  SetBindings(DefaultBindings());
}

// --- Bindings ------------------------------------------------------------------------------

void Input::SetBindings(Bindings bindings) {
  bindings_ = std::move(bindings);
  auto keys = [](const std::vector<std::string>& names) {
    std::vector<int> out;
    for (const auto& n : names) {
      if (auto k = FindKey(n)) out.push_back(*k);
    }
    return out;
  };
  auto padButtons = [](const std::vector<PadButtonSource>& sources) {
    std::vector<PadSource> out;
    for (const auto& s : sources) {
      if (auto b = FindPadButton(s.button); b && ValidPad(s.pad)) out.push_back({s.pad, *b});
    }
    return out;
  };
  axes_.clear();
  for (const AxisBinding& a : bindings_.axes) {
    ResolvedAxis& r = axes_[a.name];
    r.positive = keys(a.positive);
    r.negative = keys(a.negative);
    for (const auto& s : a.padAxes) {
      if (auto axis = FindPadAxis(s.axis); axis && ValidPad(s.pad)) {
        r.padAxes.push_back({s.pad, *axis, s.scale, std::clamp(s.deadZone, 0.0f, 0.99f)});
      }
    }
    r.padPositive = padButtons(a.padPositive);
    r.padNegative = padButtons(a.padNegative);
  }
  buttons_.clear();
  for (const ButtonBinding& b : bindings_.buttons) {
    ResolvedButton& r = buttons_[b.name];
    r.keys = keys(b.keys);
    r.padButtons = padButtons(b.padButtons);
    named_.try_emplace(b.name);
  }
  ForgetLooked();
  // A change of bindings is not a press or release of anything.
  UpdateButtons(false);
}

std::string Input::LoadBindingsFile(const std::filesystem::path& path) {
  BindingsParse parsed = ReadBindingsFile(path);
  if (!parsed.Ok()) return parsed.error;
  // The overlay is made on a copy and only after the file has parsed, so an error returns with the
  // current bindings untouched.
  Bindings merged = bindings_;
  merged.Overlay(parsed.bindings);
  SetBindings(std::move(merged));
  return {};
}

// --- The frame -----------------------------------------------------------------------------

void Input::BeginFrame(std::uint64_t frame) {
  Settle();  // In case the last frame was not ended.
  frame_ = frame;
  // The frame written here is the one the event really applies on, so a late scripted event is
  // recorded at its actual time. Events that Apply turns down are not recorded.
  auto applyAndRecord = [this](InputEvent e) {
    e.frame = frame_;
    if (Apply(e) && recording_) recorded_.push_back(std::move(e));
  };
  // Comparing with <= picks up events for frames that were skipped, and the sorting in SetScript
  // lets the loop stop at the first later one. With events at 3, 5 and 8, going from frame 2
  // straight to 5 applies the first two, both stamped 5.
  while (nextScripted_ < script_.size() && script_[nextScripted_].frame <= frame) {
    // The event is copied, so script_ keeps its original frames.
    applyAndRecord(script_[nextScripted_++]);
  }
  // Swapped, not moved out: both lists keep their capacity, so a steady frame allocates nothing.
  applying_.swap(queued_);
  for (InputEvent& e : applying_) applyAndRecord(std::move(e));
  // Leaves an empty list for the next swap to hand to queued_; without this, old events would be
  // applied again.
  applying_.clear();
}

void Input::EndFrame() { Settle(); }

void Input::Settle() {
  if (edgesMarked_) {
    for (Edges& k : keys_) k.Settle();
    for (Edges& m : mouseButtons_) m.Settle();
    for (PadState& pad : pads_) {
      for (Edges& b : pad.buttons) b.Settle();
    }
    for (auto& [name, edges] : virtualButtons_) edges.Settle();
    for (auto& [name, edges] : named_) edges.Settle();
    edgesMarked_ = false;
  }
  std::erase_if(touches_, [](const TouchPoint& t) { return t.phase == TouchPhase::kEnded; });
  for (TouchPoint& t : touches_) t.phase = TouchPhase::kStationary;
}

bool Input::Apply(const InputEvent& e) {
  // Every event that can press or release something passes here; an axis value presses
  // nothing (a frame of steering alone has no edge to clear).
  if (e.kind != Kind::kAxis && e.kind != Kind::kPadAxis) edgesMarked_ = true;
  // What an axis sums from the devices (keys, pad buttons and sticks) may differ; an on-screen
  // axis set every frame (the autopilot's steering) is added after the sum and leaves it be.
  if (e.kind == Kind::kKey || e.kind == Kind::kPadButton || e.kind == Kind::kPadAxis) ++changes_;
  switch (e.kind) {
    case Kind::kAxis: {
      if (e.name.empty()) return false;
      const auto [it, added] = virtualAxes_.try_emplace(e.name);
      it->second = Clamp1(e.value);
      if (added) ForgetLooked();
      return true;
    }
    case Kind::kButton:
      if (e.name.empty() || !e.down) return false;
      virtualButtons_[e.name].Set(*e.down);
      if (named_.try_emplace(e.name).second) ForgetLooked();
      UpdateButtons(true);
      return true;
    case Kind::kKey: {
      const auto key = FindKey(e.name);
      if (!key || !e.down) return false;
      keys_[static_cast<std::size_t>(*key)].Set(*e.down);
      UpdateButtons(true);
      return true;
    }
    case Kind::kMouse:
      if (e.index < 0 || e.index >= kMouseButtons || (!e.down && !e.position)) return false;
      if (e.position) {
        if (!std::isfinite(e.position->x) || !std::isfinite(e.position->y)) return false;
        mouse_ = *e.position;
      }
      if (e.down) mouseButtons_[static_cast<std::size_t>(e.index)].Set(*e.down);
      return true;
    case Kind::kPadButton: {
      const auto button = FindPadButton(e.name);
      if (!ValidPad(e.index) || !button || !e.down) return false;
      pads_[static_cast<std::size_t>(e.index)].buttons[static_cast<std::size_t>(*button)].Set(
          *e.down);
      UpdateButtons(true);
      return true;
    }
    case Kind::kPadAxis: {
      const auto axis = FindPadAxis(e.name);
      if (!ValidPad(e.index) || !axis) return false;
      pads_[static_cast<std::size_t>(e.index)].axes[static_cast<std::size_t>(*axis)] =
          Clamp1(e.value);
      return true;
    }
    case Kind::kTouch:
      if (e.index < 0 || !e.position || !std::isfinite(e.position->x) ||
          !std::isfinite(e.position->y)) {
        return false;
      }
      ApplyTouch(e);
      return true;
  }
  return false;
}

void Input::ApplyTouch(const InputEvent& e) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const TouchPoint& t) { return t.id == e.index; });
  if (it == touches_.end()) {
    // The first we hear of a finger is its beginning, whatever the event says; an end of a
    // finger we never saw changes nothing.
    if (e.phase != TouchPhase::kEnded)
      touches_.push_back({e.index, *e.position, TouchPhase::kBegan});
    return;
  }
  // The position follows the event in every phase, so an ended touch shows where the finger left.
  it->position = *e.position;
  switch (e.phase) {
    case TouchPhase::kBegan:
    case TouchPhase::kEnded:
      it->phase = e.phase;
      break;
    case TouchPhase::kMoved:
      // Only a resting touch becomes moved. One that began this frame must stay kBegan, or
      // AnyPressDown would miss it, and one that ended must stay kEnded so that Settle removes it.
      if (it->phase == TouchPhase::kStationary) it->phase = TouchPhase::kMoved;
      break;
    case TouchPhase::kStationary:
      break;
  }
}

// The edges belong to the merged state, not to a single source. If a button is bound to Space and
// Return, pressing Return while Space is held gives no second down, and releasing just one of them
// gives no up. Without withEdges only held is written, and the flags of this frame stay as they
// are.
void Input::UpdateButtons(bool withEdges) {
  for (auto& [name, edges] : named_) {
    const bool held = ButtonSourcesHeld(name);
    if (withEdges) {
      edges.Set(held);
    } else {
      edges.held = held;
    }
  }
}

bool Input::ButtonSourcesHeld(std::string_view name) const {
  if (auto v = virtualButtons_.find(name); v != virtualButtons_.end() && v->second.held) {
    return true;
  }
  return DirectButton(name);
}

bool Input::DirectButton(std::string_view name) const {
  const auto b = buttons_.find(name);
  if (b == buttons_.end()) return false;
  for (int k : b->second.keys) {
    if (keys_[static_cast<std::size_t>(k)].held) return true;
  }
  for (const PadSource& s : b->second.padButtons) {
    if (pads_[static_cast<std::size_t>(s.pad)].buttons[static_cast<std::size_t>(s.control)].held) {
      return true;
    }
  }
  return false;
}

// --- Queries -------------------------------------------------------------------------------

void Input::ForgetLooked() const {
  for (Looked& l : looked_) l.filled = false;
  for (Looked& l : kept_) l.filled = false;
}

Input::Looked& Input::Look(std::string_view name) const {
  // The same call site passes the same characters each frame: their address picks a pair of
  // slots, so two names asked every frame whose addresses pick the same pair both stay; a third
  // takes the place of the one asked least lately.
  const auto at = reinterpret_cast<std::uintptr_t>(name.data());
  const std::size_t pair = ((at >> 3) ^ (at >> 9) ^ name.size()) % (kLookedSlots / 2);
  Looked& a = looked_[pair];
  Looked& b = looked_[pair + kLookedSlots / 2];
  const std::uint64_t now = ++looks_;
  if (a.filled && a.name == name) {
    a.lookedAt = now;
    return a;
  }
  if (b.filled && b.name == name) {
    b.lookedAt = now;
    return b;
  }
  return LookUp(a, b, name, now);
}

Input::Looked& Input::LookUp(Looked& a, Looked& b, std::string_view name, std::uint64_t now) const {
  Looked& l = !a.filled || (b.filled && a.lookedAt < b.lookedAt) ? a : b;
  l.lookedAt = now;
  l.name.assign(name);
  Fill(l);
  return l;
}

void Input::Fill(Looked& l) const {
  const std::string_view name = l.name;
  const auto axis = axes_.find(name);
  l.axis = axis == axes_.end() ? nullptr : &axis->second;
  const auto virtualAxis = virtualAxes_.find(name);
  l.virtualAxis = virtualAxis == virtualAxes_.end() ? nullptr : &virtualAxis->second;
  const auto button = named_.find(name);
  l.button = button == named_.end() ? nullptr : &button->second;
  l.sumAt = kNever;
  l.filled = true;
}

Input::Name Input::Keep(std::string_view name) const {
  // Few names are kept, each once: a walk of the list is enough.
  for (Looked& l : kept_) {
    if (l.name == name) return Name(&l);
  }
  Looked& l = kept_.emplace_back();
  l.name.assign(name);
  Fill(l);
  return Name(&l);
}

float Input::SumNow(Looked& l) const {
  const ResolvedAxis& a = *l.axis;
  float sum = 0.0f;
  for (int k : a.positive) sum += keys_[static_cast<std::size_t>(k)].held ? 1.0f : 0.0f;
  for (int k : a.negative) sum -= keys_[static_cast<std::size_t>(k)].held ? 1.0f : 0.0f;
  auto padHeld = [this](const PadSource& s) {
    return pads_[static_cast<std::size_t>(s.pad)].buttons[static_cast<std::size_t>(s.control)].held;
  };
  for (const PadSource& s : a.padPositive) sum += padHeld(s) ? 1.0f : 0.0f;
  for (const PadSource& s : a.padNegative) sum -= padHeld(s) ? 1.0f : 0.0f;
  for (const PadSource& s : a.padAxes) {
    const float raw =
        pads_[static_cast<std::size_t>(s.pad)].axes[static_cast<std::size_t>(s.control)];
    sum += WithoutDeadZone(raw, s.deadZone) * s.scale;
  }
  l.sum = sum;
  l.sumAt = changes_;
  return sum;
}

float Input::DirectAxis(std::string_view name) const { return Clamp1(DeviceSum(name)); }

float Input::Axis(std::string_view name) const { return AxisOf(Look(name)); }

float Input::DirectAxis(Name name) const {
  return name.kept_ ? Clamp1(DeviceSum(Fresh(*name.kept_))) : 0.0f;
}

bool Input::ButtonDown(Name name) const {
  if (!edgesMarked_ || !name.kept_) return false;
  const Edges* e = Fresh(*name.kept_).button;
  return e && e->down;
}
bool Input::ButtonUp(Name name) const {
  if (!edgesMarked_ || !name.kept_) return false;
  const Edges* e = Fresh(*name.kept_).button;
  return e && e->up;
}

const Input::Edges* Input::NamedButton(std::string_view name) const { return Look(name).button; }

bool Input::Button(std::string_view name) const {
  const Edges* e = NamedButton(name);
  return e && e->held;
}
bool Input::ButtonDown(std::string_view name) const {
  if (!edgesMarked_) return false;
  const Edges* e = NamedButton(name);
  return e && e->down;
}
bool Input::ButtonUp(std::string_view name) const {
  if (!edgesMarked_) return false;
  const Edges* e = NamedButton(name);
  return e && e->up;
}

// Looks the name up in the key table on each call and returns null for an unknown one.
const Input::Edges* Input::KeyEdges(std::string_view name) const {
  const auto k = FindKey(name);
  return k ? &keys_[static_cast<std::size_t>(*k)] : nullptr;
}

bool Input::Key(std::string_view name) const {
  const Edges* e = KeyEdges(name);
  return e && e->held;
}
bool Input::AnyPressDown() const {
  if (!edgesMarked_) return false;
  auto down = [](const Edges& e) { return e.down; };
  if (std::any_of(keys_.begin(), keys_.end(), down)) return true;
  if (std::any_of(mouseButtons_.begin(), mouseButtons_.end(), down)) return true;
  for (const PadState& pad : pads_) {
    if (std::any_of(pad.buttons.begin(), pad.buttons.end(), down)) return true;
  }
  return std::any_of(touches_.begin(), touches_.end(),
                     [](const TouchPoint& t) { return t.phase == TouchPhase::kBegan; });
}

bool Input::AnyHeld() const {
  auto held = [](const Edges& e) { return e.held; };
  if (std::any_of(keys_.begin(), keys_.end(), held)) return true;
  if (std::any_of(mouseButtons_.begin(), mouseButtons_.end(), held)) return true;
  for (const PadState& pad : pads_) {
    if (std::any_of(pad.buttons.begin(), pad.buttons.end(), held)) return true;
  }
  return std::any_of(touches_.begin(), touches_.end(),
                     [](const TouchPoint& t) { return t.phase != TouchPhase::kEnded; });
}

bool Input::KeyDown(std::string_view name) const {
  if (!edgesMarked_) return false;
  const Edges* e = KeyEdges(name);
  return e && e->down;
}
bool Input::KeyUp(std::string_view name) const {
  if (!edgesMarked_) return false;
  const Edges* e = KeyEdges(name);
  return e && e->up;
}

// The range check comes before the cast, as a negative number would turn into a huge index.
const Input::Edges* Input::MouseEdges(int button) const {
  if (button < 0 || button >= kMouseButtons) return nullptr;
  return &mouseButtons_[static_cast<std::size_t>(button)];
}

bool Input::MouseButton(int button) const {
  const Edges* e = MouseEdges(button);
  return e && e->held;
}
bool Input::MouseButtonDown(int button) const {
  if (!edgesMarked_) return false;
  const Edges* e = MouseEdges(button);
  return e && e->down;
}
bool Input::MouseButtonUp(int button) const {
  if (!edgesMarked_) return false;
  const Edges* e = MouseEdges(button);
  return e && e->up;
}

const Input::Edges* Input::PadButtonEdges(int pad, std::string_view name) const {
  const auto b = FindPadButton(name);
  if (!ValidPad(pad) || !b) return nullptr;
  return &pads_[static_cast<std::size_t>(pad)].buttons[static_cast<std::size_t>(*b)];
}

bool Input::PadButton(int pad, std::string_view name) const {
  const Edges* e = PadButtonEdges(pad, name);
  return e && e->held;
}
bool Input::PadButtonDown(int pad, std::string_view name) const {
  if (!edgesMarked_) return false;
  const Edges* e = PadButtonEdges(pad, name);
  return e && e->down;
}
bool Input::PadButtonUp(int pad, std::string_view name) const {
  if (!edgesMarked_) return false;
  const Edges* e = PadButtonEdges(pad, name);
  return e && e->up;
}

// Gives the stored reading without any dead zone or scale, unlike DirectAxis. An unknown pad or
// axis reads as 0.
float Input::PadAxis(int pad, std::string_view name) const {
  const auto a = FindPadAxis(name);
  if (!ValidPad(pad) || !a) return 0.0f;
  return pads_[static_cast<std::size_t>(pad)].axes[static_cast<std::size_t>(*a)];
}

bool Input::SetPlatform(std::string_view name) {
  const auto p = FindPlatform(name);
  if (!p) return false;
  platform_ = *p;
  return true;
}

// --- Devices -------------------------------------------------------------------------------

void Input::Queue(InputEvent event) { queued_.push_back(std::move(event)); }

void Input::SetVirtualAxis(std::string_view name, float value) {
  InputEvent e = DeviceEvent(Kind::kAxis, name);
  // Apply clamps again, since events handed straight to Queue do not pass through here.
  e.value = Clamp1(value);
  Queue(std::move(e));
}

void Input::SetVirtualButton(std::string_view name, bool down) {
  InputEvent e = DeviceEvent(Kind::kButton, name);
  e.down = down;
  Queue(std::move(e));
}

void Input::PressKey(std::string_view name) {
  InputEvent e = DeviceEvent(Kind::kKey, name);
  e.down = true;
  Queue(std::move(e));
}

void Input::ReleaseKey(std::string_view name) {
  InputEvent e = DeviceEvent(Kind::kKey, name);
  e.down = false;
  Queue(std::move(e));
}

void Input::SetPadButton(int pad, std::string_view name, bool down) {
  InputEvent e = DeviceEvent(Kind::kPadButton, name, pad);
  e.down = down;
  Queue(std::move(e));
}

void Input::SetPadAxis(int pad, std::string_view name, float value) {
  InputEvent e = DeviceEvent(Kind::kPadAxis, name, pad);
  e.value = Clamp1(value);
  Queue(std::move(e));
}

// No down value is set, so Apply moves the pointer and leaves the buttons alone.
void Input::MoveMouse(Vec2 pixels) {
  InputEvent e = DeviceEvent(Kind::kMouse, {});
  e.position = pixels;
  Queue(std::move(e));
}

void Input::SetMouseButton(int button, bool down) {
  InputEvent e = DeviceEvent(Kind::kMouse, {}, button);
  // No position is set, so the pointer stays where it was.
  e.down = down;
  Queue(std::move(e));
}

void Input::Touch(int id, TouchPhase phase, Vec2 pixels) {
  InputEvent e = DeviceEvent(Kind::kTouch, {}, id);
  e.position = pixels;
  e.phase = phase;
  Queue(std::move(e));
}

// --- Scripts and recordings ----------------------------------------------------------------

void Input::SetScript(std::vector<InputEvent> events) {
  // BeginFrame depends on this order. The sort is stable so that events of one frame keep their
  // given order; a press followed by a release must not swap.
  std::stable_sort(events.begin(), events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  script_ = std::move(events);
  nextScripted_ = 0;
}

void Input::StartRecording() {
  // Starting again drops the previous recording, while stopping keeps it for Recorded and
  // RecordedScript.
  recorded_.clear();
  recording_ = true;
}

}  // namespace derrape
