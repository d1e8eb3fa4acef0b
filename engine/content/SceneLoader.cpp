/*
 * Builds live objects from JSON descriptions in two phases. The public build calls go through
 * MakeObject, which recurses over templates and children, creates objects, sets their values and
 * loads component fields. Loading a field may call back into this class as its LoadContext, and
 * references to other objects are queued there through Defer. Each build call ends in
 * ResolveDeferred, once its objects exist, so a reference may point forward to an object described
 * later. The field codecs report a FieldError without a place, and the code here rethrows it as a
 * SceneError that names file, object and field.
 */
#include "engine/content/SceneLoader.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/JsonText.h"
#include "engine/core/World.h"

namespace derrape {

namespace {

constexpr int kMaxDepth = 64;  // Deeper nesting is surely a mistake (and would blow the stack).

const std::set<std::string>& ObjectKeys() {
  static const std::set<std::string> keys = {"name",     "tag",       "layer",      "active",
                                             "position", "rotation",  "scale",      "survivesLoad",
                                             "template", "overrides", "components", "children"};
  return keys;
}

// The first segment must equal the name of `top` and the rest is searched below it: for
// "Car/Body/Wheel", `head` is "Car" and FindPath gets "Body/Wheel". A path without a slash can
// only mean `top` itself.
Object* FindUnder(Object& top, std::string_view path) {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  if (head != top.Name()) return nullptr;
  if (slash == std::string_view::npos) return &top;
  return top.FindPath(path.substr(slash + 1));
}

}  // namespace

SceneLoader::SceneLoader(World& world, std::string file) : world_(world), file_(std::move(file)) {}

Json SceneLoader::ParseText(const std::string& text, const std::string& file) {
  std::string error;
  std::optional<Json> doc = ParseJsonText<Json>(text, file, error);
  if (!doc) throw SceneError(error);
  return std::move(*doc);
}

Json SceneLoader::ReadFile(const std::string& path) {
  std::string error;
  const std::optional<std::string> text = ReadTextFile(path, error);
  if (!text) throw SceneError(error);
  return ParseText(*text, path);
}

// With an empty `where` the message is "file: what", otherwise "file: where: what", as in "a.json:
// layers: too many collision layers".
void SceneLoader::Fail(const std::string& where, const std::string& what) const {
  throw SceneError(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
}

// The order matters: layers are added first because both the noCollide pairs and the objects look
// them up by name. Unknown keys are refused, so a misspelt section is an error and is not silently
// ignored.
void SceneLoader::Build(const Json& scene) {
  if (!scene.is_object()) Fail("", "a scene is a JSON object with \"objects\"");
  for (const auto& [key, value] : scene.items()) {
    if (key != "layers" && key != "noCollide" && key != "objects")
      Fail("", "unknown key \"" + key + "\"");
  }
  if (scene.contains("layers")) {
    const Json& layers = scene["layers"];
    if (!layers.is_array()) Fail("layers", "expected an array of layer names");
    for (const auto& l : layers) {
      if (!l.is_string()) Fail("layers", "expected an array of layer names");
      if (world_.Layers().Add(l.get<std::string>()) < 0)
        Fail("layers", "too many collision layers");
    }
  }
  if (scene.contains("noCollide")) {
    for (const auto& pair : scene["noCollide"]) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        Fail("noCollide", "expected pairs of layer names [\"A\", \"B\"]");
      }
      auto a = world_.Layers().Find(pair[0].get<std::string>());
      auto b = world_.Layers().Find(pair[1].get<std::string>());
      if (!a || !b) Fail("noCollide", "unknown layer in " + pair.dump());
      world_.Layers().SetCollide(*a, *b, false);
    }
  }
  if (!scene.contains("objects") || !scene["objects"].is_array())
    Fail("", "\"objects\" must be an array");
  // References are resolved only after the whole list is built, so the first object may refer to
  // the last.
  for (const auto& desc : scene["objects"]) built_.push_back(&MakeObject(desc, nullptr, "", 0));
  ResolveDeferred();
}

// Only an object without a parent joins `built_`, because FindObject matches a path from the name
// of a top object downwards.
Object& SceneLoader::BuildObject(const Json& desc, Object* parent) {
  Object& o = MakeObject(desc, parent, parent ? parent->Path() : "", 0);
  if (!parent) built_.push_back(&o);
  ResolveDeferred();
  return o;
}

// The new object joins `built_` even under a parent, so paths inside the template can start at its
// root's name. Overrides go in before the queue is resolved: a path given by an override is queued
// after the template's own path for that field, and the later one stays.
Object& SceneLoader::Instantiate(const Template& t, Object* parent, const Json& overrides) {
  Object& o = MakeObject(t.object, parent, parent ? parent->Path() : "", 0);
  built_.push_back(&o);
  if (!overrides.is_null()) ApplyOverrides(o, overrides, o.Path());
  ResolveDeferred();
  return o;
}

// Works from the general to the specific: the template's content, then this description's own
// values, components and children, and last its overrides. Components and children listed here are
// added to those of the template and do not replace them.
Object& SceneLoader::MakeObject(const Json& desc, Object* parent, const std::string& parentPath,
                                int depth) {
  // Each template step also counts as a level, so a template that refers to itself stops here with
  // an error instead of recursing without end.
  if (depth > kMaxDepth) Fail(parentPath, "objects nested too deep");
  if (!desc.is_object()) Fail(parentPath, "an object description must be a JSON object");
  if (!desc.contains("name") || !desc["name"].is_string()) {
    Fail(parentPath, "every object needs a \"name\" string");
  }
  const std::string name = desc["name"].get<std::string>();
  // The slash separates the segments of a path, so a name that contained one could not be found
  // again by FindUnder.
  if (name.empty() || name.find('/') != std::string::npos) {
    Fail(parentPath, "object name \"" + name + "\" must be non-empty and without '/'");
  }
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  for (const auto& [key, value] : desc.items()) {
    if (!ObjectKeys().count(key)) Fail("object \"" + path + "\"", "unknown key \"" + key + "\"");
  }

  Object* made = nullptr;
  if (desc.contains("template")) {
    if (!desc["template"].is_string())
      Fail("object \"" + path + "\"", "\"template\" must be a name");
    const std::string tname = desc["template"].get<std::string>();
    const Template* t = world_.GetResources().FindTemplate(tname);
    if (!t) Fail("object \"" + path + "\": template", "no template named \"" + tname + "\"");
    // The template is built by the same function and gets its own name first, so errors inside it
    // show that name in the path. The rename follows, and from there on `path` holds the name from
    // this description.
    made = &MakeObject(t->object, parent, parentPath, depth + 1);
    made->SetName(name);
  } else {
    made = &world_.CreateObject(name, parent);
  }
  ApplyObjectValues(*made, desc, path);

  if (desc.contains("components")) {
    const Json& comps = desc["components"];
    if (!comps.is_array()) Fail("object \"" + path + "\"", "\"components\" must be an array");
    for (std::size_t i = 0; i < comps.size(); ++i) AddComponent(*made, comps[i], path, i);
  }
  if (desc.contains("children")) {
    const Json& children = desc["children"];
    if (!children.is_array()) Fail("object \"" + path + "\"", "\"children\" must be an array");
    for (const auto& child : children) MakeObject(child, made, path, depth + 1);
  }
  // Comes last so that overrides can also reach the components and children added just above.
  if (desc.contains("overrides")) ApplyOverrides(*made, desc["overrides"], path);
  return *made;
}

// Sets only the values whose keys are present; the others keep what the template or the object's
// creation gave them. A wrong kind of value for a string or flag fails at once, while errors from
// the codecs are caught below and given the object's path.
void SceneLoader::ApplyObjectValues(Object& o, const Json& desc, const std::string& path) {
  const std::string where = "object \"" + path + "\"";
  auto str = [&](const char* key) {
    if (!desc[key].is_string())
      Fail(where + ": " + key, std::string("expected a string, got ") + JsonKind(desc[key]));
    return desc[key].get<std::string>();
  };
  auto flag = [&](const char* key) {
    if (!desc[key].is_boolean())
      Fail(where + ": " + key, std::string("expected a bool, got ") + JsonKind(desc[key]));
    return desc[key].get<bool>();
  };
  if (desc.contains("tag")) o.SetTag(str("tag"));
  if (desc.contains("layer")) {
    const std::string layer = str("layer");
    if (!o.SetLayer(std::string_view(layer)))
      Fail(where + ": layer", "no collision layer named \"" + layer + "\"");
  }
  if (desc.contains("active")) o.SetActive(flag("active"));
  if (desc.contains("survivesLoad")) o.SetSurvivesLoad(flag("survivesLoad"));
  Transform& t = o.GetTransform();
  try {
    if (desc.contains("position")) {
      Vec3 p{};
      FieldCodec<Vec3>::Load(p, desc["position"], *this);
      t.SetLocalPosition(p);
    }
    if (desc.contains("rotation")) {
      const Json& r = desc["rotation"];
      // A single number turns about z, while an array is read as Euler angles in degrees.
      if (r.is_number()) {
        float z = 0;
        FieldCodec<float>::Load(z, r, *this);
        t.SetLocalRotation(RotationZ(z));
      } else {
        Vec3 e{};
        FieldCodec<Vec3>::Load(e, r, *this);
        t.SetLocalRotation(QuatFromEulerDegrees(e));
      }
    }
    if (desc.contains("scale")) {
      const Json& s = desc["scale"];
      if (s.is_number()) {
        float k = 1;
        FieldCodec<float>::Load(k, s, *this);
        t.SetLocalScale(Vec3(k, k, k));
      } else {
        Vec3 k{};
        FieldCodec<Vec3>::Load(k, s, *this);
        // The Vec3 codec leaves z at 0 for a pair, which as a scale would flatten the object. So
        // [2, 3] becomes (2, 3, 1), while the plain number 2 becomes (2, 2, 2).
        if (s.size() == 2) k.z = 1.0f;
        t.SetLocalScale(k);
      }
    }
  } catch (const FieldError& e) {
    Fail(where + ": transform", e.what());
  }
}

// Messages use the index until the type name is known to be valid, and the type name after that.
void SceneLoader::AddComponent(Object& o, const Json& desc, const std::string& path,
                               std::size_t index) {
  const std::string where = "object \"" + path + "\": component " + std::to_string(index);
  if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string()) {
    Fail(where, "a component is {\"type\": \"Name\", fields...}");
  }
  const std::string typeName = desc["type"].get<std::string>();
  const ComponentType* type = world_.Types().Find(typeName);
  if (!type) Fail("object \"" + path + "\"", "unknown component type \"" + typeName + "\"");
  Component& c = o.AddMade(type->Make(), type->Type());
  if (desc.contains("enabled")) {
    if (!desc["enabled"].is_boolean())
      Fail("object \"" + path + "\": " + typeName + ".enabled", "expected a bool");
    c.SetEnabled(desc["enabled"].get<bool>());
  }
  // "type" and "enabled" have been dealt with here, so ApplyFields is told to pass over them.
  ApplyFields(c, *type, desc, "object \"" + path + "\": " + typeName, true);
}

// Makes two passes. The first checks every key, so an unknown or read-only field stops the load
// before any value of this component is set; the second does the setting. Without `skipReserved`,
// as for overrides, "enabled" is accepted only if the type registers a field of that name.
void SceneLoader::ApplyFields(Component& c, const ComponentType& type, const Json& desc,
                              const std::string& where, bool skipReserved) {
  if (!desc.is_object()) Fail(where, "field values must be a JSON object");
  for (const auto& [key, value] : desc.items()) {
    if (skipReserved && (key == "type" || key == "enabled")) continue;
    const FieldInfo* field = type.FindField(key);
    const std::string at = where + "." + key;
    if (!field) Fail(at, "unknown field of " + type.Name());
    if (field->readOnly || !field->load)
      Fail(at, "field is private and cannot be set from a scene");
  }
  // Set in declaration order, not in the file's key order: a setter may check its value
  // against a field declared before it (a chain's loop flag against its points).
  for (const FieldInfo& field : type.Fields()) {
    auto it = desc.find(field.name);
    if (it == desc.end()) continue;
    const std::string at = where + "." + field.name;
    // Must be set before the load below, since Defer copies it while the codec runs.
    where_ = at;
    try {
      field.load(c, *it, *this);
    } catch (const FieldError& e) {
      Fail(at, e.what());
    }
  }
}

// A key is split at its last colon: "Body/Wheel:Sprite" means the Sprite on the child
// "Body/Wheel", and "Sprite" alone means the one on `root`.
void SceneLoader::ApplyOverrides(Object& root, const Json& overrides, const std::string& path) {
  const std::string where = "object \"" + path + "\": overrides";
  if (!overrides.is_object()) Fail(where, "expected {\"Type\" or \"Child/Path:Type\": {fields}}");
  for (const auto& [key, fields] : overrides.items()) {
    const auto colon = key.rfind(':');
    const std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
    const std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
    Object* target = childPath.empty() ? &root : root.FindPath(childPath);
    if (!target) Fail(where + ": " + key, "no child at \"" + childPath + "\"");
    const ComponentType* type = world_.Types().Find(typeName);
    if (!type) Fail(where + ": " + key, "unknown component type \"" + typeName + "\"");
    Component* c = nullptr;
    // Takes the first component of exactly this registered type; further ones of the same type on
    // the object stay as they are.
    for (const auto& comp : target->Components()) {
      if (comp->Type() == type) {
        c = comp.get();
        break;
      }
    }
    if (!c) Fail(where + ": " + key, "the object has no " + typeName + " component");
    ApplyFields(*c, *type, fields, "object \"" + target->Path() + "\": " + typeName, false);
  }
}

// Runs the queued lookups in the order they were queued. A lookup may write through a raw pointer
// to a field, so the components must still exist at this point.
void SceneLoader::ResolveDeferred() {
  // Resolving may not add more, but loop defensively in index order.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    try {
      deferred_[i].resolve();
    } catch (const FieldError& e) {
      Fail(deferred_[i].where, e.what());
    }
  }
  // Emptied so that a further build with the same loader does not run these lookups again.
  deferred_.clear();
}

// Objects made by this loader come first, so a new "Car" hides a carried-over "Car" when both hold
// the path. A path missing under one match is still tried under the next, and null means that none
// has it.
Object* SceneLoader::FindObject(const std::string& path) {
  for (Object* top : built_) {
    if (Object* o = FindUnder(*top, path)) return o;
  }
  // Then what the previous scene carried over (the old scene itself is about to go).
  for (const auto& root : world_.Roots()) {
    if (root->Destroyed() || !root->SurvivesLoad()) continue;
    if (Object* o = FindUnder(*root, path)) return o;
  }
  return nullptr;
}

const Picture* SceneLoader::FindPicture(const std::string& name) {
  return world_.GetResources().FindPicture(name);
}

const Template* SceneLoader::FindTemplate(const std::string& name) {
  return world_.GetResources().FindTemplate(name);
}

// An unregistered type gets the implementation-defined type name, which may be hard to read but
// still serves in a message.
std::string SceneLoader::TypeName(std::type_index type) {
  const ComponentType* t = world_.Types().Find(type);
  return t ? t->Name() : type.name();
}

// Keeps a copy of `where_`, because by the time the lookup runs that member names a later field.
void SceneLoader::Defer(std::function<void()> resolve) {
  deferred_.push_back({std::move(resolve), where_});
}

}  // namespace derrape
