/*
 * Turns the JSON text of a bindings file into axis and button bindings, and lets one set be laid
 * over another. ParseBindings runs the text through ReadList, which calls ReadAxis or ReadButton
 * per entry, and these lean on the small field readers above them. Each reader reports a problem
 * by throwing BadEntry, which gathers its place on the way up and ends as one error string in the
 * result. One bad entry rejects the whole text, so a caller gets every binding or none.
 */
#include "engine/input/Bindings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonText.h"
#include "engine/input/DefaultBindingsText.h"
#include "engine/input/InputNames.h"

namespace derrape {

namespace {

using Json = nlohmann::json;

// What is wrong inside one entry; caught where the entry's place is known.
struct BadEntry {
  // Grows on the way out: a reader says what is wrong, ReadList puts the entry's place before it
  // and ParseBindings the source name.
  std::string what;
};

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Rejects fields outside the list, so a misspelled one is reported instead of being taken for an
// absent optional field.
void CheckFields(const Json& object, std::initializer_list<std::string_view> allowed,
                 std::string_view where) {
  // Has to come first: an empty list or a null has no fields to loop over and would pass as an
  // empty object.
  if (!object.is_object()) throw BadEntry{std::string(where) + " must be an object"};
  for (const auto& [field, unused] : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), field) == allowed.end()) {
      throw BadEntry{"unknown field " + Quoted(field) + " in " + std::string(where)};
    }
  }
}

// Null means the field is absent. A field written as null still gives a pointer, so "keys": null
// fails as not a list rather than counting as left out. The pointer leads into the document and
// lasts only as long as it does.
const Json* Optional(const Json& object, std::string_view field) {
  const auto it = object.find(field);
  return it == object.end() ? nullptr : &*it;
}

const Json& Array(const Json& value, std::string_view field) {
  if (!value.is_array()) throw BadEntry{Quoted(field) + " must be a list"};
  return value;
}

std::string ReadName(const Json& entry, std::string_view field) {
  const Json* f = Optional(entry, field);
  if (!f) throw BadEntry{"missing field " + Quoted(field)};
  if (!f->is_string() || f->get<std::string>().empty()) {
    throw BadEntry{Quoted(field) + " must be a non-empty string"};
  }
  return f->get<std::string>();
}

// An absent list gives no keys, just like an empty one. Order and repeats are kept as written.
std::vector<std::string> ReadKeys(const Json& entry, std::string_view field) {
  std::vector<std::string> keys;
  const Json* list = Optional(entry, field);
  if (!list) return keys;
  for (const Json& k : Array(*list, field)) {
    if (!k.is_string()) throw BadEntry{Quoted(field) + " must list key names as strings"};
    const std::string name = k.get<std::string>();
    // Names are checked here but stored as text, so an unknown key stops the load instead of
    // becoming a binding that never fires.
    if (!FindKey(name)) throw BadEntry{"unknown key " + Quoted(name) + " in " + Quoted(field)};
    keys.push_back(name);
  }
  return keys;
}

// Unlike the lists around it, the pad number has no default: a source without one is an error.
int ReadPad(const Json& source, std::string_view field) {
  const Json* pad = Optional(source, "pad");
  if (!pad) throw BadEntry{"missing \"pad\" in " + Quoted(field)};
  // The unsigned test turns away -1, 1.5 and "0" before the value is read. The range is compared
  // in 64 bits, so a huge number can't wrap into a valid pad when it is narrowed to int below.
  if (!pad->is_number_unsigned() || pad->get<std::uint64_t>() >= kMaxPads) {
    throw BadEntry{"\"pad\" in " + Quoted(field) + " must be an integer from 0 to " +
                   std::to_string(kMaxPads - 1)};
  }
  return pad->get<int>();
}

// Both ends of the range are allowed. The fallback is returned as it is, without a range check.
float ReadNumber(const Json& source, std::string_view name, std::string_view field, float fallback,
                 float min, float max) {
  const Json* v = Optional(source, name);
  if (!v) return fallback;
  if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < min ||
      v->get<double>() > max) {
    throw BadEntry{Quoted(name) + " in " + Quoted(field) + " must be a number from " +
                   std::to_string(min) + " to " + std::to_string(max)};
  }
  return v->get<float>();
}

// Serves "padButtons", "padPositive" and "padNegative"; the field name only picks the list and
// words the errors.
std::vector<PadButtonSource> ReadPadButtons(const Json& entry, std::string_view field) {
  std::vector<PadButtonSource> sources;
  const Json* list = Optional(entry, field);
  if (!list) return sources;
  for (const Json& s : Array(*list, field)) {
    CheckFields(s, {"pad", "button"}, Quoted(field));
    PadButtonSource source;
    source.pad = ReadPad(s, field);
    source.button = ReadName(s, "button");
    if (!FindPadButton(source.button)) {
      throw BadEntry{"unknown pad button " + Quoted(source.button) + " in " + Quoted(field)};
    }
    sources.push_back(std::move(source));
  }
  return sources;
}

std::vector<PadAxisSource> ReadPadAxes(const Json& entry) {
  std::vector<PadAxisSource> sources;
  const Json* list = Optional(entry, "padAxes");
  if (!list) return sources;
  for (const Json& s : Array(*list, "padAxes")) {
    CheckFields(s, {"pad", "axis", "scale", "deadZone"}, "\"padAxes\"");
    PadAxisSource source;
    source.pad = ReadPad(s, "padAxes");
    source.axis = ReadName(s, "axis");
    if (!FindPadAxis(source.axis)) {
      throw BadEntry{"unknown pad axis " + Quoted(source.axis) + " in \"padAxes\""};
    }
    source.scale = ReadNumber(s, "scale", "padAxes", 1.0f, -100.0f, 100.0f);
    // The limit under 1 leaves part of the control's travel outside the dead zone to be rescaled.
    source.deadZone = ReadNumber(s, "deadZone", "padAxes", 0.0f, 0.0f, 0.99f);
    sources.push_back(std::move(source));
  }
  return sources;
}

AxisBinding ReadAxis(const Json& entry) {
  CheckFields(entry, {"axis", "positive", "negative", "padAxes", "padPositive", "padNegative"},
              "an axis entry");
  AxisBinding a;
  a.name = ReadName(entry, "axis");
  a.positive = ReadKeys(entry, "positive");
  a.negative = ReadKeys(entry, "negative");
  a.padAxes = ReadPadAxes(entry);
  a.padPositive = ReadPadButtons(entry, "padPositive");
  a.padNegative = ReadPadButtons(entry, "padNegative");
  return a;
}

// The same name may also be an axis: repeats are looked for within one list only.
ButtonBinding ReadButton(const Json& entry) {
  CheckFields(entry, {"button", "keys", "padButtons"}, "a button entry");
  ButtonBinding b;
  b.name = ReadName(entry, "button");
  b.keys = ReadKeys(entry, "keys");
  b.padButtons = ReadPadButtons(entry, "padButtons");
  return b;
}

// Reads one list ("axes" or "buttons"), naming the entry (index and name) in any problem.
template <typename Binding, typename Reader>
std::vector<Binding> ReadList(const Json& doc, std::string_view list, std::string_view nameField,
                              Reader read) {
  // An absent list leaves this empty and is no error, so a file may hold only axes or only
  // buttons.
  std::vector<Binding> out;
  const auto it = doc.find(list);
  if (it == doc.end()) return out;
  if (!it->is_array()) throw BadEntry{Quoted(list) + " must be a list"};
  for (std::size_t i = 0; i < it->size(); ++i) {
    const Json& entry = (*it)[i];
    std::string where = std::string(list) + "[" + std::to_string(i) + "]";
    // The label is made before the entry is read, so it must cope with a broken one: without a
    // usable name it stays at the index, as in buttons[2], otherwise it becomes buttons[2]
    // ("Turbo").
    const Json* name = entry.is_object() ? Optional(entry, nameField) : nullptr;
    if (name && name->is_string()) where += " (" + Quoted(name->get<std::string>()) + ")";
    try {
      Binding b = read(entry);
      const bool repeated =
          std::any_of(out.begin(), out.end(), [&](const Binding& o) { return o.name == b.name; });
      // Thrown inside the try so that it gets the label too. The later of the two entries is the
      // one named.
      if (repeated) throw BadEntry{"the name is bound twice in this file"};
      out.push_back(std::move(b));
    } catch (const BadEntry& bad) {
      // A throw from a handler leaves this try block, so the label is added once.
      throw BadEntry{where + ": " + bad.what};
    }
  }
  return out;
}

template <typename Binding>
const Binding* FindByName(const std::vector<Binding>& list, std::string_view name) {
  // Gives the first match, as a pointer into the list: adding to the list, as Overlay can, may
  // leave it dangling.
  const auto it =
      std::find_if(list.begin(), list.end(), [&](const Binding& b) { return b.name == name; });
  return it == list.end() ? nullptr : &*it;
}

// Replaces whole entries and never merges them. If the base binds "Turbo" to Space and the
// overlay's "Turbo" has only pad buttons, Space no longer works it. A replaced entry keeps its
// position; new names go to the end.
template <typename Binding>
void OverlayList(std::vector<Binding>& base, const std::vector<Binding>& over) {
  for (const Binding& b : over) {
    const auto it =
        std::find_if(base.begin(), base.end(), [&](const Binding& o) { return o.name == b.name; });
    if (it == base.end()) {
      base.push_back(b);
    } else {
      *it = b;
    }
  }
}

}  // namespace

const AxisBinding* Bindings::FindAxis(std::string_view name) const {
  return FindByName(axes, name);
}

const ButtonBinding* Bindings::FindButton(std::string_view name) const {
  return FindByName(buttons, name);
}

void Bindings::Overlay(const Bindings& over) {
  OverlayList(axes, over.axes);
  OverlayList(buttons, over.buttons);
}

BindingsParse ParseBindings(std::string_view text, std::string_view sourceName) {
  BindingsParse result;
  const std::optional<Json> doc = ParseJsonText<Json>(text, sourceName, result.error);
  if (!doc) return result;
  try {
    CheckFields(*doc, {"axes", "buttons"}, "the bindings file");
    result.bindings.axes = ReadList<AxisBinding>(*doc, "axes", "axis", ReadAxis);
    result.bindings.buttons = ReadList<ButtonBinding>(*doc, "buttons", "button", ReadButton);
  } catch (const BadEntry& bad) {
    // Axes may already be stored when a button entry fails; clearing them keeps a half-read file
    // from being used.
    result.bindings = {};
    result.error = std::string(sourceName) + ": " + bad.what;
  }
  return result;
}

// The path doubles as the source name in errors. When the file can't be read, the bindings stay
// empty.
BindingsParse ReadBindingsFile(const std::filesystem::path& path) {
  BindingsParse result;
  const std::optional<std::string> text = ReadTextFile(path, result.error);
  if (!text) return result;
  return ParseBindings(*text, path.string());
}

// Parses the built-in text anew on each call, so the caller owns the result and may overlay it
// freely.
Bindings DefaultBindings() {
  // The shipped file is checked by the tests, so a failure here is a build mistake.
  BindingsParse parsed = ParseBindings(DefaultBindingsText(), "built-in bindings");
  return parsed.bindings;
}

}  // namespace derrape
