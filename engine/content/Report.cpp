/*
 * Turns the state of a world into JSON, either as a full report of a run or as a short line for a
 * trace. Both pass their list of watched names to WatchReport, which looks each one up with
 * FindForReport and describes the object with ObjectReport. Nothing is kept between calls, so each
 * result shows the world as it is at that moment.
 */
#include "engine/content/Report.h"

#include "engine/core/World.h"
#include "engine/store/Store.h"

namespace derrape {

namespace {

// Depth first, a parent before its children and siblings in list order, so the first match wins
// when names repeat: a child X of the first root is found before a second root called X. A
// destroyed object is skipped together with everything below it, while an inactive one can still
// be found.
Object* FindAny(const std::vector<std::unique_ptr<Object>>& list, const std::string& name) {
  for (const auto& o : list) {
    if (o->Destroyed()) continue;
    if (o->Name() == name) return o.get();
    if (Object* found = FindAny(o->Children(), name)) return found;
  }
  return nullptr;
}

// The kept lines as today's plain list, the warnings and errors again on their own with their
// level, what was written at each level and what the bounds dropped.
void AddLog(const Log& log, Json& out) {
  out["log"] = log.Lines();
  Json warnings = Json::array();
  for (const LogEntry& e : log.Serious())
    warnings.push_back(std::string(LogLevelName(e.level)) + ": " + e.Line());
  out["logWarnings"] = std::move(warnings);
  out["logLevel"] = std::string(LogLevelName(log.Level()));
  // The levels are listed by hand, so a level added to the enum shows up here only if it is added
  // to this list too.
  Json written = Json::object();
  for (LogLevel level : {LogLevel::kDebug, LogLevel::kInfo, LogLevel::kWarning, LogLevel::kError})
    written[std::string(LogLevelName(level))] = log.Written(level);
  out["logWritten"] = std::move(written);
  out["logDropped"] = log.Dropped();
  out["logWarningsDropped"] = log.SeriousDropped();
}

Json AppReport(const AppState& app) {
  Json out;
  out["cursorVisible"] = app.CursorVisible();
  out["cursorLocked"] = app.CursorLocked();
  out["fullScreen"] = app.FullScreen();
  out["targetFrameRate"] = app.TargetFrameRate();
  out["screen"] = Json::array({app.ScreenWidth(), app.ScreenHeight()});
  out["urlsOpened"] = app.UrlsOpened();
  // No selection is written as null, so the key is present either way.
  out["selected"] = app.SelectedElement().empty() ? Json() : Json(app.SelectedElement());
  return out;
}

// Frame numbers are passed on as stored; Sound::Play has already added one to them. The total is
// the recorder's own count, not the length of the list.
Json SoundsReport(const SoundStarts& starts) {
  Json started = Json::array();
  for (const SoundStart* s : starts.InOrder()) {
    started.push_back(
        {{"frame", s->frame}, {"gameTime", s->gameTime}, {"path", s->path}, {"clip", s->clip}});
  }
  Json out;
  out["total"] = starts.Total();
  out["started"] = std::move(started);
  return out;
}

}  // namespace

// A plain name matches at any depth, but a path is anchored at a root: "Car/Wheel/Hub" looks for a
// root called "Car" and asks it for "Wheel/Hub". When several roots share the name, each is tried
// until one has the rest of the path. Gives null when nothing matches.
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
  // The quaternion, the Euler angles and the Z angle are all taken from this one rotation, so they
  // describe the same pose.
  const Quat q = t.Rotation();
  out["quaternion"] = Json{{"w", FieldCodec<float>::Dump(q.w)},
                           {"x", FieldCodec<float>::Dump(q.x)},
                           {"y", FieldCodec<float>::Dump(q.y)},
                           {"z", FieldCodec<float>::Dump(q.z)}};
  out["euler"] = FieldCodec<Vec3>::Dump(EulerDegrees(q));
  out["rotationZ"] = FieldCodec<float>::Dump(AngleZDegrees(q));
  out["scale"] = FieldCodec<Vec3>::Dump(t.LocalScale());
  // An array rather than an object keyed by type, so two components of the same type each keep
  // their own entry.
  Json comps = Json::array();
  for (const auto& c : object.Components()) {
    Json entry;
    const ComponentType* type = c->Type();
    entry["type"] = type ? type->Name() : std::string("(unregistered)");
    entry["enabled"] = c->Enabled();
    Json fields = Json::object();
    // Field values can only be read through the registered type; without one the component is
    // still listed, with an empty `fields` object.
    if (type) {
      for (const auto& f : type->Fields()) fields[f.name] = f.dump(*c);
    }
    entry["fields"] = std::move(fields);
    comps.push_back(std::move(entry));
  }
  out["components"] = std::move(comps);
  return out;
}

// Results are keyed by the text as it was asked for, so a repeated entry collapses into one. A
// missing object keeps its key with `found` false, which tells it apart from a name that was not
// watched.
Json WatchReport(World& world, const std::vector<std::string>& watch) {
  Json watched = Json::object();
  for (const auto& name : watch) {
    Object* o = FindForReport(world, name);
    watched[name] = o ? ObjectReport(*o) : Json{{"found", false}};
  }
  return watched;
}

// The `storeNotice` key is written only when there is a notice, so readers must treat it as
// optional; the other top-level keys are written on every call.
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
  AddLog(world.GetLog(), out);
  out["quit"] = world.App().QuitRequested();
  out["app"] = AppReport(world.App());
  out["sounds"] = SoundsReport(world.GetSoundStarts());
  out["watch"] = WatchReport(world, watch);
  return out;
}

// Watched objects are looked up afresh for each line, so one that appears or is destroyed during a
// run changes its `found` value from one line to the next. The count under `frame` here is the one
// RunReport gives as `frames`.
Json TraceLine(World& world, const std::vector<std::string>& watch) {
  const Clock& clock = world.GetClock();
  Json out;
  out["frame"] = clock.FrameCount();
  out["gameTime"] = clock.GameTime();
  out["scene"] = world.CurrentScene();
  out["watch"] = WatchReport(world, watch);
  return out;
}

}  // namespace derrape
