#include "engine/input/BindingsWriter.h"

#include <nlohmann/json.hpp>

namespace derrape {

namespace {

using Json = nlohmann::ordered_json;

void PutKeys(Json& entry, const char* field, const std::vector<std::string>& keys) {
  if (!keys.empty()) entry[field] = keys;
}

void PutPadButtons(Json& entry, const char* field, const std::vector<PadButtonSource>& sources) {
  if (sources.empty()) return;
  Json list = Json::array();
  for (const PadButtonSource& s : sources) list.push_back({{"pad", s.pad}, {"button", s.button}});
  entry[field] = std::move(list);
}

Json AxisEntry(const AxisBinding& a) {
  Json entry = {{"axis", a.name}};
  PutKeys(entry, "positive", a.positive);
  PutKeys(entry, "negative", a.negative);
  if (!a.padAxes.empty()) {
    Json list = Json::array();
    for (const PadAxisSource& s : a.padAxes) {
      Json source = {{"pad", s.pad}, {"axis", s.axis}};
      if (s.scale != 1.0f) source["scale"] = s.scale;
      if (s.deadZone != 0.0f) source["deadZone"] = s.deadZone;
      list.push_back(std::move(source));
    }
    entry["padAxes"] = std::move(list);
  }
  PutPadButtons(entry, "padPositive", a.padPositive);
  PutPadButtons(entry, "padNegative", a.padNegative);
  return entry;
}

Json ButtonEntry(const ButtonBinding& b) {
  Json entry = {{"button", b.name}};
  PutKeys(entry, "keys", b.keys);
  PutPadButtons(entry, "padButtons", b.padButtons);
  return entry;
}

template <typename Binding, typename Entry>
void PutList(std::string& out, const char* name, const std::vector<Binding>& list, Entry entry) {
  out += "  \"";
  out += name;
  out += "\": [";
  for (std::size_t i = 0; i < list.size(); ++i) {
    out += i == 0 ? "\n    " : ",\n    ";
    out += entry(list[i]).dump();
  }
  out += list.empty() ? "]" : "\n  ]";
}

}  // namespace

std::string WriteBindings(const Bindings& bindings) {
  std::string out = "{\n";
  PutList(out, "axes", bindings.axes, AxisEntry);
  out += ",\n";
  PutList(out, "buttons", bindings.buttons, ButtonEntry);
  out += "\n}\n";
  return out;
}

}  // namespace derrape
