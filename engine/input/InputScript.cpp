/*
 * Reads input scripts from JSON into events and writes events back as JSON that the reader
 * accepts. Reading goes through ParseInputScript, which hands each list entry to ReadEvent; that
 * settles the event's kind from the Kinds table and then reads the fields of that kind. The small
 * readers throw BadEvent on a bad value, and ParseInputScript turns it into an error text with the
 * source and event index. Writing uses the same table for the field names, so the two directions
 * stay in step.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonText.h"

namespace derrape {

namespace {

using Json = nlohmann::json;
using Kind = InputEvent::Kind;

// What is wrong with one event; caught where the event's index is known.
struct BadEvent {
  std::string what;
};

// One row ties a kind to its JSON form. KindOfEvent uses it to recognise and check an event, and
// EventToJson to name the field it writes, so a new kind needs a row here and a case in both
// switches.
struct KindInfo {
  Kind kind;
  std::string_view key;                            // The field that names the event's kind.
  std::initializer_list<std::string_view> fields;  // Every field it may carry.
};

// The table is static because callers keep references and spans into it.
std::span<const KindInfo> Kinds() {
  static const KindInfo kKinds[] = {
      {Kind::kAxis, "axis", {"frame", "axis", "value"}},
      {Kind::kButton, "button", {"frame", "button", "down"}},
      {Kind::kKey, "key", {"frame", "key", "down"}},
      {Kind::kMouse, "mouse", {"frame", "mouse", "down", "x", "y"}},
      {Kind::kPadButton, "padButton", {"frame", "pad", "padButton", "down"}},
      {Kind::kPadAxis, "padAxis", {"frame", "pad", "padAxis", "value"}},
      {Kind::kTouch, "touch", {"frame", "touch", "phase", "x", "y"}},
  };
  return kKinds;
}

const KindInfo& InfoOf(Kind kind) {
  for (const KindInfo& info : Kinds()) {
    if (info.kind == kind) return info;
  }
  // Reached only by a value that has no row in the table.
  return Kinds().front();
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A value as it appears in the file, cut short so that a message stays one readable line.
std::string Shown(const Json& value) {
  std::string s = value.dump();
  // A text over 40 bytes is cut to 37 plus three dots, so the result is again 40 long.
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

// The result refers into the event, so it is valid only as long as the document is.
const Json& Field(const Json& event, std::string_view name) {
  const auto it = event.find(name);
  if (it == event.end()) throw BadEvent{"missing field " + Quoted(name)};
  return *it;
}

std::uint64_t ReadFrame(const Json& event) {
  const Json& f = Field(event, "frame");
  if (f.is_number_unsigned()) return f.get<std::uint64_t>();
  // The JSON library parses non-negative integers as unsigned, so an integer that gets this far is
  // negative. A number such as 12.0 counts as floating point and falls to the last message.
  if (f.is_number_integer()) throw BadEvent{"\"frame\" must not be negative, not " + Shown(f)};
  throw BadEvent{"\"frame\" must be an integer frame index, not " + Shown(f)};
}

std::string ReadName(const Json& event, std::string_view name) {
  const Json& f = Field(event, name);
  if (!f.is_string()) throw BadEvent{Quoted(name) + " must be a string, not " + Shown(f)};
  std::string s = f.get<std::string>();
  if (s.empty()) throw BadEvent{Quoted(name) + " must not be empty"};
  return s;
}

bool ReadBool(const Json& event, std::string_view name) {
  const Json& f = Field(event, name);
  if (!f.is_boolean()) throw BadEvent{Quoted(name) + " must be true or false, not " + Shown(f)};
  return f.get<bool>();
}

double ReadNumber(const Json& event, std::string_view name) {
  const Json& f = Field(event, name);
  if (!f.is_number()) throw BadEvent{Quoted(name) + " must be a number, not " + Shown(f)};
  const double v = f.get<double>();
  // Range checks further on rely on this: a NaN would pass both comparisons in ReadAxisValue.
  if (!std::isfinite(v)) throw BadEvent{Quoted(name) + " must be a finite number"};
  return v;
}

float ReadAxisValue(const Json& event, std::string_view name) {
  const double v = ReadNumber(event, name);
  // A script value out of range is an error here, whereas Input quietly clamps what devices
  // report.
  if (v < -1.0 || v > 1.0) {
    throw BadEvent{Quoted(name) + " must be within -1..1, not " + Shown(Field(event, name))};
  }
  return static_cast<float>(v);
}

int ReadIndex(const Json& event, std::string_view name, std::int64_t max) {
  const Json& f = Field(event, name);
  const std::string range = "an integer from 0 to " + std::to_string(max);
  if (!f.is_number_integer()) throw BadEvent{Quoted(name) + " must be " + range};
  // Each sign is compared in its own type, so a huge unsigned value cannot wrap round and look
  // negative. With a max of 3, both 4 and -1 are refused.
  if (f.is_number_unsigned() ? f.get<std::uint64_t>() > static_cast<std::uint64_t>(max)
                             : f.get<std::int64_t>() < 0) {
    throw BadEvent{Quoted(name) + " must be " + range + ", not " + Shown(f)};
  }
  // The value is now between 0 and max, and the callers pass no max above the largest int, so the
  // cast loses nothing.
  return static_cast<int>(f.get<std::int64_t>());
}

// A pixel coordinate; one too large for the event's float would turn infinite on the way in.
float ReadCoordinate(const Json& event, std::string_view name) {
  const double v = ReadNumber(event, name);
  if (std::fabs(v) > std::numeric_limits<float>::max()) {
    throw BadEvent{Quoted(name) +
                   " is too large for a pixel position: " + Shown(Field(event, name))};
  }
  return static_cast<float>(v);
}

Vec2 ReadPosition(const Json& event) {
  return Vec2(ReadCoordinate(event, "x"), ReadCoordinate(event, "y"));
}

// The lookup serves only as a test. The event keeps the name, and Input::Apply looks up its number
// again.
template <typename Find>
std::string ReadKnownName(const Json& event, std::string_view field, std::string_view what,
                          Find find) {
  std::string name = ReadName(event, field);
  if (!find(name)) throw BadEvent{"unknown " + std::string(what) + " " + Quoted(name)};
  return name;
}

const KindInfo& KindOfEvent(const Json& event) {
  const KindInfo* found = nullptr;
  // The loop goes on after a match so that an event with both "key" and "axis" is reported, not
  // read as whichever row comes first.
  for (const KindInfo& info : Kinds()) {
    if (!event.contains(info.key)) continue;
    if (found) {
      throw BadEvent{"has both " + Quoted(found->key) + " and " + Quoted(info.key) +
                     "; an event is of one kind"};
    }
    found = &info;
  }
  if (!found) {
    throw BadEvent{
        "unknown kind of event: it needs one of \"axis\", \"button\", \"key\", \"mouse\", "
        "\"padButton\", \"padAxis\" or \"touch\""};
  }
  // Refusing unknown fields brings a misspelt name to light where it would otherwise be ignored.
  for (const auto& [field, unused] : event.items()) {
    if (std::find(found->fields.begin(), found->fields.end(), field) == found->fields.end()) {
      throw BadEvent{"unknown field " + Quoted(field) + " in a " + Quoted(found->key) + " event"};
    }
  }
  return *found;
}

InputEvent ReadEvent(const Json& json) {
  if (!json.is_object()) {
    throw BadEvent{"must be an object such as {\"frame\": 0, \"key\": \"Space\", \"down\": true}"};
  }
  InputEvent e;
  // The kind comes first because it decides which fields are read below.
  e.kind = KindOfEvent(json).kind;
  e.frame = ReadFrame(json);
  switch (e.kind) {
    case Kind::kAxis:
      // Axis and button names are not checked against a table as key names are, since bindings and
      // on-screen controls may use any name.
      e.name = ReadName(json, "axis");
      e.value = ReadAxisValue(json, "value");
      break;
    case Kind::kButton:
      e.name = ReadName(json, "button");
      e.down = ReadBool(json, "down");
      break;
    case Kind::kKey:
      e.name = ReadKnownName(json, "key", "key name", FindKey);
      e.down = ReadBool(json, "down");
      break;
    case Kind::kMouse: {
      e.index = ReadIndex(json, "mouse", kMouseButtons - 1);
      // Without "down" the optional stays empty, which leaves the mouse button as it was; such an
      // event must then carry a position.
      if (json.contains("down")) e.down = ReadBool(json, "down");
      const bool hasX = json.contains("x"), hasY = json.contains("y");
      if (hasX != hasY) throw BadEvent{"a mouse position needs both \"x\" and \"y\""};
      if (hasX) e.position = ReadPosition(json);
      if (!e.down && !e.position) throw BadEvent{"a mouse event needs \"down\" or \"x\" and \"y\""};
      break;
    }
    case Kind::kPadButton:
      e.index = ReadIndex(json, "pad", kMaxPads - 1);
      e.name = ReadKnownName(json, "padButton", "pad button", FindPadButton);
      e.down = ReadBool(json, "down");
      break;
    case Kind::kPadAxis:
      e.index = ReadIndex(json, "pad", kMaxPads - 1);
      e.name = ReadKnownName(json, "padAxis", "pad axis", FindPadAxis);
      e.value = ReadAxisValue(json, "value");
      break;
    case Kind::kTouch: {
      // A touch number is a finger's id and not an index into a table, so any non-negative int
      // will do.
      e.index = ReadIndex(json, "touch", std::numeric_limits<int>::max());
      const std::string phase = ReadName(json, "phase");
      const auto p = FindTouchPhase(phase);
      if (!p) {
        throw BadEvent{"unknown touch phase " + Quoted(phase) +
                       " (began, moved, stationary or ended)"};
      }
      e.phase = *p;
      e.position = ReadPosition(json);
      break;
    }
  }
  return e;
}

// The shortest decimal that reads back as the same float, so recordings stay legible.
double Legible(float f) {
  // Widening 0.1f straight to double would print as 0.10000000149011612. Going through the text
  // "0.1" gives the double 0.1, which prints short.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, f).ptr;
  double d = 0.0;
  std::from_chars(text, end, d);
  // The short form is used only if it narrows back to exactly the same float; otherwise the plain
  // widened value is written.
  return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

// The ordered type keeps fields as inserted, with the frame first; the default one would sort them
// by name.
nlohmann::ordered_json EventToJson(const InputEvent& e) {
  nlohmann::ordered_json j;
  j["frame"] = e.frame;
  const std::string key(InfoOf(e.kind).key);
  switch (e.kind) {
    case Kind::kAxis:
    case Kind::kButton:
    case Kind::kKey:
      j[key] = e.name;
      break;
    case Kind::kMouse:
    case Kind::kTouch:
      j[key] = e.index;
      break;
    case Kind::kPadButton:
    case Kind::kPadAxis:
      j["pad"] = e.index;
      j[key] = e.name;
      break;
  }
  if (e.kind == Kind::kAxis || e.kind == Kind::kPadAxis) j["value"] = Legible(e.value);
  if (e.kind == Kind::kTouch) j["phase"] = TouchPhaseName(e.phase);
  // Only fields that the kind's row allows are written. A leftover value on another kind of event
  // would make KindOfEvent refuse the script when it is read back.
  if (e.down && e.kind != Kind::kAxis && e.kind != Kind::kPadAxis && e.kind != Kind::kTouch) {
    j["down"] = *e.down;
  }
  if (e.position && (e.kind == Kind::kMouse || e.kind == Kind::kTouch)) {
    j["x"] = Legible(e.position->x);
    j["y"] = Legible(e.position->y);
  }
  return j;
}

}  // namespace

InputScriptParse ParseInputScript(std::string_view text, std::string_view sourceName) {
  InputScriptParse result;
  const std::string source(sourceName);
  const std::optional<Json> parsed = ParseJsonText<Json>(text, source, result.error);
  if (!parsed) return result;
  const Json& doc = *parsed;
  if (!doc.is_array()) {
    result.error =
        source + ": an input script is a JSON list of events, not " + std::string(doc.type_name());
    return result;
  }
  result.events.reserve(doc.size());
  for (std::size_t i = 0; i < doc.size(); ++i) {
    try {
      result.events.push_back(ReadEvent(doc[i]));
    } catch (const BadEvent& bad) {
      // One bad event fails the whole script, so the events read before it are dropped and the
      // caller never gets half a script.
      result.events.clear();
      // The index counts from 0 in file order, which holds because sorting happens only after
      // every event has been read.
      result.error = source + ": event " + std::to_string(i) + ": " + bad.what;
      return result;
    }
  }
  // Events may be listed in any frame order. Those sharing a frame keep their file order, so a
  // press written before its release also applies before it.
  std::stable_sort(result.events.begin(), result.events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  return result;
}

// Writes one event per line in the order given, for example {"frame":0,"key":"Space","down":true}.
std::string WriteInputScript(std::span<const InputEvent> events) {
  if (events.empty()) return "[]\n";
  std::string out = "[\n";
  for (std::size_t i = 0; i < events.size(); ++i) {
    out += "  " + EventToJson(events[i]).dump();
    // JSON allows no comma after the last element, so the final event gets only a line break.
    out += i + 1 < events.size() ? ",\n" : "\n";
  }
  return out + "]\n";
}

}  // namespace derrape
