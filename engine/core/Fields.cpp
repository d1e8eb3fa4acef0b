/*
 * Converts field values to and from JSON and keeps the tables of component types. The Load
 * functions throw FieldError for a value they cannot accept, without saying where it stood; the
 * caller adds that. Pictures and templates are looked up at once through the LoadContext, but
 * object references are handed to its Defer, since the object may not exist yet. The registry
 * finds a type by name or by C++ type, and both tables lead to the same ComponentType.
 */
#include "engine/core/Fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace derrape {

// The words carry their article so that they fit straight after "expected ..., got " in a message.
const char* JsonKind(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unusable value";
  }
}

namespace {

// Does not check `i`, so ExpectArray has to run first. The range is tested as a double, because
// converting a double beyond float's range is undefined behaviour.
float NumberAt(const Json& j, std::size_t i) {
  if (!j[i].is_number()) {
    throw FieldError("element " + std::to_string(i) + ": expected a number, got " + JsonKind(j[i]));
  }
  const double d = j[i].get<double>();
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) {
    throw FieldError("element " + std::to_string(i) + ": number out of range");
  }
  return static_cast<float>(d);
}

// Both limits are inclusive. For a pair, [5] gives "expected [x, y], got an array of 1".
void ExpectArray(const Json& j, std::size_t minSize, std::size_t maxSize, const char* what) {
  if (!j.is_array() || j.size() < minSize || j.size() > maxSize) {
    throw FieldError(std::string("expected ") + what + ", got " +
                     (j.is_array() ? "an array of " + std::to_string(j.size()) : JsonKind(j)));
  }
}

}  // namespace

// Accepts only numbers the parser holds as integers, so 3.0 is refused even though it is whole.
void FieldCodec<int>::Load(int& v, const Json& j, LoadContext&) {
  if (j.is_number_integer() || j.is_number_unsigned()) {
    const auto i = j.get<long long>();
    // Large unsigned values need their own test: 18446744073709551615 turns into -1 as a long long
    // and would pass the signed check below.
    if (j.is_number_unsigned() &&
        j.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
      throw FieldError("integer out of range");
    }
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
      throw FieldError("integer out of range");
    }
    v = static_cast<int>(i);
    return;
  }
  throw FieldError(std::string("expected an integer, got ") + JsonKind(j));
}

Json FieldCodec<float>::Dump(float v) {
  // Reports stay valid JSON even if a value went wrong.
  if (!std::isfinite(v)) return Json(std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf"));
  // The shortest text that reads back as the same float, so 0.2f reports as 0.2.
  char text[32];
  // Widening 0.2f directly to double would show as 0.200000003, so the value goes through its
  // shortest text instead. std::to_chars writes no terminating zero, hence the std::string built
  // up to `end`.
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return Json(std::strtod(std::string(text, end).c_str(), nullptr));
}

void FieldCodec<float>::Load(float& v, const Json& j, LoadContext&) {
  if (!j.is_number()) throw FieldError(std::string("expected a number, got ") + JsonKind(j));
  const double d = j.get<double>();
  // 1e39 is a valid double but lies above float's maximum of about 3.4e38, so it is refused here
  // before the cast.
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) {
    throw FieldError("number out of range");
  }
  v = static_cast<float>(d);
}

void FieldCodec<double>::Load(double& v, const Json& j, LoadContext&) {
  if (!j.is_number()) throw FieldError(std::string("expected a number, got ") + JsonKind(j));
  const double d = j.get<double>();
  // A document made in code may hold what no file can.
  if (!std::isfinite(d)) throw FieldError("number out of range");
  v = d;
}

Json FieldCodec<Vec2>::Dump(Vec2 v) {
  return Json::array({FieldCodec<float>::Dump(v.x), FieldCodec<float>::Dump(v.y)});
}

void FieldCodec<Vec2>::Load(Vec2& v, const Json& j, LoadContext&) {
  ExpectArray(j, 2, 2, "[x, y]");
  v = Vec2(NumberAt(j, 0), NumberAt(j, 1));
}

Json FieldCodec<Vec3>::Dump(Vec3 v) {
  return Json::array(
      {FieldCodec<float>::Dump(v.x), FieldCodec<float>::Dump(v.y), FieldCodec<float>::Dump(v.z)});
}

void FieldCodec<Vec3>::Load(Vec3& v, const Json& j, LoadContext&) {
  // [x, y] leaves z at 0: most of the game lies in the track plane.
  ExpectArray(j, 2, 3, "[x, y] or [x, y, z]");
  v = Vec3(NumberAt(j, 0), NumberAt(j, 1), j.size() == 3 ? NumberAt(j, 2) : 0.0f);
}

Json FieldCodec<Color>::Dump(Color v) {
  return Json::array({FieldCodec<float>::Dump(v.r), FieldCodec<float>::Dump(v.g),
                      FieldCodec<float>::Dump(v.b), FieldCodec<float>::Dump(v.a)});
}

void FieldCodec<Color>::Load(Color& v, const Json& j, LoadContext&) {
  if (j.is_string()) {
    // "#rrggbb" or "#rrggbbaa".
    const std::string s = j.get<std::string>();
    // The length is tested before the first character is read. The digit test matters too:
    // std::stoi would throw its own exception type on text without digits, and callers catch only
    // FieldError.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
        s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
      throw FieldError("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got \"" + s +
                       "\"");
    }
    // `at` is the position of a two-digit pair. "#ff8000" gives 255/255 = 1, 128/255 = about 0.502
    // and 0, with alpha 1 because there is no fourth pair.
    auto byte = [&](std::size_t at) {
      return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    v = Color{byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return;
  }
  // Numbers in an array are taken as they are, neither divided by 255 nor limited to 0 to 1.
  ExpectArray(j, 3, 4, "a colour [r, g, b] or [r, g, b, a]");
  v = Color{NumberAt(j, 0), NumberAt(j, 1), NumberAt(j, 2), j.size() == 4 ? NumberAt(j, 3) : 1.0f};
}

// Null takes effect at once, but a path only when the context runs the queued lookup; until then
// the field keeps its old value. The closure holds the field's address and a reference to `ctx`,
// so both must outlive the wait.
void FieldCodec<Object*>::Load(Object*& v, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    v = nullptr;
    return;
  }
  if (!j.is_string()) throw FieldError(std::string("expected an object path, got ") + JsonKind(j));
  std::string path = j.get<std::string>();
  Object** target = &v;
  ctx.Defer([target, path, &ctx] {
    Object* o = ctx.FindObject(path);
    if (!o) throw FieldError("no object at path \"" + path + "\"");
    *target = o;
  });
}

void FieldCodec<const Picture*>::Load(const Picture*& v, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    v = nullptr;
    return;
  }
  if (!j.is_string()) throw FieldError(std::string("expected a picture name, got ") + JsonKind(j));
  const std::string name = j.get<std::string>();
  v = ctx.FindPicture(name);
  if (!v) throw FieldError("no picture named \"" + name + "\" in content/art");
}

void FieldCodec<const Template*>::Load(const Template*& v, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    v = nullptr;
    return;
  }
  if (!j.is_string()) throw FieldError(std::string("expected a template name, got ") + JsonKind(j));
  const std::string name = j.get<std::string>();
  v = ctx.FindTemplate(name);
  if (!v) throw FieldError("no template named \"" + name + "\"");
}

// The pointer leads into the type's own field list and is good only while that list does not
// change. Null means that no field has exactly this name.
const FieldInfo* ComponentType::FindField(std::string_view name) const {
  for (const auto& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

// The duplicate test comes before either table changes. `byName_` owns the type and `byType_` only
// points to it, so the pointer is taken first: after the move, `type` is null.
void ComponentRegistry::Insert(std::unique_ptr<ComponentType> type) {
  const std::string name = type->Name();
  if (byName_.count(name)) throw std::logic_error("component type registered twice: " + name);
  byType_[type->Type()] = type.get();
  byName_[name] = std::move(type);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// Returns copies, so the list stays valid when more types are inserted.
std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, t] : byName_) out.push_back(name);
  return out;
}

}  // namespace derrape
