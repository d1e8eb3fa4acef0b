#include "engine/content/Report.h"

#include "engine/core/World.h"
#include "engine/store/Store.h"

namespace derrape {

namespace {

Object* FindAny(const std::vector<std::unique_ptr<Object>>& list, const std::string& name) {
  for (const auto& o : list) {
    if (o->Destroyed()) continue;
    if (o->Name() == name) return o.get();
    if (Object* found = FindAny(o->Children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

Object* FindForReport(World& world, const std::string& nameOrPath) {
  const auto slash = nameOrPath.find('/');
  if (slash == std::string::npos) return FindAny(world.Roots(), nameOrPath);
  const std::string head = nameOrPath.substr(0, slash);
  for (const auto& root : world.Roots()) {
    if (root->Destroyed() || root->Name() != head) continue;
    if (Object* o = root->FindPath(std::string_view(nameOrPath).substr(slash + 1))) return o;
  }
  return nullptr;
}

Json ObjectReport(const Object& object) {
  const Transform& t = object.GetTransform();
  Json out;
  out["found"] = true;
  out["path"] = object.Path();
  out["tag"] = object.Tag();
  out["layer"] = object.GetWorld().Layers().Name(object.Layer());
  out["active"] = object.ActiveInHierarchy();
  out["position"] = FieldCodec<Vec3>::Dump(t.Position());
  out["rotationZ"] = FieldCodec<float>::Dump(AngleZDegrees(t.Rotation()));
  out["scale"] = FieldCodec<Vec3>::Dump(t.LocalScale());
  Json comps = Json::array();
  for (const auto& c : object.Components()) {
    Json entry;
    const ComponentType* type = c->Type();
    entry["type"] = type ? type->Name() : std::string("(unregistered)");
    entry["enabled"] = c->Enabled();
    Json fields = Json::object();
    if (type) {
      for (const auto& f : type->Fields()) fields[f.name] = f.dump(*c);
    }
    entry["fields"] = std::move(fields);
    comps.push_back(std::move(entry));
  }
  out["components"] = std::move(comps);
  return out;
}

Json RunReport(World& world, const std::vector<std::string>& watch) {
  Json out;
  const Clock& clock = world.GetClock();
  out["frames"] = clock.FrameCount();
  out["steps"] = clock.StepCount();
  out["gameTime"] = clock.GameTime();
  out["scenesLoaded"] = world.ScenesLoaded();
  out["scene"] = world.CurrentScene();
  Json store = Json::object();
  for (const auto& [key, value] : world.GetStore().All()) store[key] = value;
  out["store"] = std::move(store);
  // What the player was told about the save file, if anything.
  if (!world.GetStore().Notice().empty()) out["storeNotice"] = world.GetStore().Notice();
  out["log"] = world.GetLog().Lines();
  if (world.GetLog().Dropped() > 0) out["logDropped"] = world.GetLog().Dropped();
  out["quit"] = world.App().QuitRequested();
  Json watched = Json::object();
  for (const auto& name : watch) {
    Object* o = FindForReport(world, name);
    watched[name] = o ? ObjectReport(*o) : Json{{"found", false}};
  }
  out["watch"] = std::move(watched);
  return out;
}

}  // namespace derrape
