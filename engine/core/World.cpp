#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace derrape {

World::World(WorldSettings settings) : settings_(std::move(settings)) {
  clock_.SetStepTime(settings_.fixedStep);
}

World::~World() {
  // Components are told first, while every object and service still exists.
  for (auto& root : roots_) CallDestroyed(*root);
  order_.clear();
  OrderChanged();
  new_.clear();
  unstarted_.clear();
  byType_.clear();
  roots_.clear();
}

void World::SetFixedStep(float seconds) {
  // Written as a negation so that NaN is refused as well.
  if (!(seconds > 0.0f)) throw std::invalid_argument("the physics step must be positive");
  settings_.fixedStep = seconds;
  clock_.SetStepTime(seconds);
}

Object& World::CreateObject(std::string name, Object* parent) {
  auto object = std::make_unique<Object>(*this, std::move(name));
  Object& ref = *object;
  ++sceneVersion_;
  ++structureVersion_;
  ref.parent_ = parent;
  ref.RefreshActiveInHierarchy();
  (parent ? parent->children_ : roots_).push_back(std::move(object));
  return ref;
}

namespace {

Object* FindByName(const std::vector<std::unique_ptr<Object>>& list, std::string_view name) {
  for (const auto& o : list) {
    // Skipping an object skips its whole subtree, so an active child of an inactive parent is not
    // found.
    if (o->Destroyed() || !o->ActiveSelf()) continue;
    if (o->Name() == name) return o.get();
    if (Object* found = FindByName(o->Children(), name)) return found;
  }
  return nullptr;
}

void CollectTagged(const std::vector<std::unique_ptr<Object>>& list, std::string_view tag,
                   std::vector<Object*>& out, bool firstOnly) {
  for (const auto& o : list) {
    if (o->Destroyed() || !o->ActiveSelf()) continue;
    if (o->Tag() == tag) {
      out.push_back(o.get());
      if (firstOnly) return;
    }
    CollectTagged(o->Children(), tag, out, firstOnly);
    // Ends the search in every enclosing call once one match is in.
    if (firstOnly && !out.empty()) return;
  }
}

}  // namespace

Object* World::Find(std::string_view nameOrPath) const {
  const auto slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) return FindByName(roots_, nameOrPath);
  const std::string_view head = nameOrPath.substr(0, slash);
  // A path, unlike a bare name, also finds inactive objects. When several roots share the first
  // name, each is tried until the rest of the path matches.
  for (const auto& root : roots_) {
    if (root->Destroyed() || root->Name() != head) continue;
    if (Object* found = root->FindPath(nameOrPath.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object* World::FindWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  CollectTagged(roots_, tag, out, true);
  return out.empty() ? nullptr : out.front();
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  CollectTagged(roots_, tag, out, false);
  return out;
}

// Descendants are marked too, so destroying a child after its parent does nothing.
void World::Destroy(Object& object) {
  if (object.Destroyed()) return;
  object.MarkDestroyed();
  doomed_.push_back(&object);
}

void World::Broadcast(std::string_view message) {
  MergeNew();
  for (std::size_t i = 0; i < order_.size(); ++i) {
    Component* c = order_[i];
    if (c->Live()) c->Message(message);
  }
}

// --- Run order ---------------------------------------------------------------------------------

namespace {
bool RunsBefore(const Component* a, const Component* b) {
  // Lower priority runs first; creation order settles ties, so priority 0 made seventh runs before
  // priority 5 made second.
  if (a->Priority() != b->Priority()) return a->Priority() < b->Priority();
  return a->CreationIndex() < b->CreationIndex();
}
}  // namespace

void World::Register(Component& c) {
  c.creationIndex_ = nextCreation_++;
  ++sceneVersion_;
  ++structureVersion_;
  new_.push_back(&c);
  byType_[std::type_index(typeid(c))].push_back(&c);
  if (batchDepth_ > 0) {
    uncreated_.push_back(&c);
  } else {
    c.createdCalled_ = true;
    c.Created();
  }
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
  // Batches nest: at depth 2 the first EndBatch only lowers the count and the second runs the
  // callbacks. A call without a batch is ignored.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  // Created may make more components; those run Created at once (the batch is over).
  std::vector<Component*> pending = std::move(uncreated_);
  uncreated_.clear();
  for (Component* c : pending) {
    if (c->dead_ || c->createdCalled_) continue;
    c->createdCalled_ = true;
    c->Created();
  }
}

void World::MergeNew() {
  if (new_.empty() && !orderDirty_) return;
  for (Component* c : new_) {
    if (c->dead_) continue;
    order_.push_back(c);
    unstarted_.push_back(c);
  }
  new_.clear();
  std::stable_sort(order_.begin(), order_.end(), RunsBefore);
  std::stable_sort(unstarted_.begin(), unstarted_.end(), RunsBefore);
  orderDirty_ = false;
  OrderChanged();
  IndexOrder();
}

void World::IndexOrder() {
  for (std::size_t i = 0; i < order_.size(); ++i)
    order_[i]->orderIndex_ = static_cast<std::uint32_t>(i);
}

void World::IdleChanged(Component& c) {
  // Not yet in the run order: the lists made when it joins look at it then.
  const std::uint32_t at = c.orderIndex_;
  if (c.dead_ || at >= order_.size() || order_[at] != &c) return;
  for (std::size_t phase = 0; phase < phaseOrder_.size(); ++phase) {
    // A list out of date is made again, idle components left out, before its phase runs.
    if (!(c.callbacks_ & (1u << phase)) || phaseVersion_[phase] != orderVersion_) continue;
    std::vector<Component*>& list = phaseOrder_[phase];
    const auto place = std::lower_bound(
        list.begin(), list.end(), at,
        [](const Component* d, std::uint32_t where) { return d->orderIndex_ < where; });
    const bool listed = place != list.end() && *place == &c;
    if (c.idle_ && listed) list.erase(place);
    if (!c.idle_ && !listed) list.insert(place, &c);
  }
  ++phaseEdits_;
}

template <class Call>
void World::RunPhase(int phase, std::uint8_t bit, Call call) {
  std::vector<Component*>& list = phaseOrder_[static_cast<std::size_t>(phase)];
  if (phaseVersion_[static_cast<std::size_t>(phase)] != orderVersion_) {
    list.clear();
    for (Component* c : order_) {
      if ((c->callbacks_ & bit) && !c->idle_) list.push_back(c);
    }
    phaseVersion_[static_cast<std::size_t>(phase)] = orderVersion_;
  }
  const std::uint64_t version = orderVersion_;
  std::uint64_t edits = phaseEdits_;
  // The list's place and end, looked at again only when a component left or rejoined it. One
  // counter, looked at after each call, tells of both kinds of change (see phaseEdits_): a race
  // runs a few dozen components a frame, and the walk is most of what the loop itself does.
  Component* const* at = list.data();
  Component* const* end = at + list.size();
  while (at != end) {
    Component* c = *at;
    // Its place, read before the call: a component may go away in its own callback.
    const std::uint32_t i = c->orderIndex_;
    if (c->runs_) {
      call(c);
      if (edits != phaseEdits_) {
        if (orderVersion_ != version) {
          // The run order changed under this phase (a broadcast merged new components, a failed
          // template went): go on from the same place in the new order, one by one.
          for (std::size_t j = i + 1; j < order_.size(); ++j) {
            Component* d = order_[j];
            if ((d->callbacks_ & bit) && !d->idle_ && d->runs_) call(d);
          }
          return;
        }
        // A component went idle or was woken: the list moved under this phase, the order did
        // not. Go on with the first one after this place, so one woken further on still runs.
        edits = phaseEdits_;
        const auto next = std::upper_bound(
            list.begin(), list.end(), i,
            [](std::uint32_t where, const Component* d) { return where < d->orderIndex_; });
        at = list.data() + (next - list.begin());
        end = list.data() + list.size();
        continue;
      }
    }
    ++at;
  }
}

void World::StartPending() {
  MergeNew();
  // Those waiting are not live; none can have become so while nothing was switched on,
  // enabled, moved or made.
  if (unstarted_.empty() || startsLookedAt_ == sceneVersion_) return;
  // As of now: what Started does below (a component made, an object switched on) is looked at
  // by the next call.
  startsLookedAt_ = sceneVersion_;
  // Started may add components; they start at the next call, in their own order.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    if (c->dead_ || c->started_) continue;
    if (!c->Live()) {
      unstarted_[kept++] = c;
      continue;
    }
    c->started_ = true;
    c->RefreshRuns();
    c->Started();
  }
  unstarted_.resize(kept);
}

// --- The loop ----------------------------------------------------------------------------------

void World::RunFrame(float dt) {
  // Negative, NaN and infinite times count as zero, so the frame still runs but no time passes.
  if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
  clock_.frameTime_ = dt;
  inputLoop_->BeginFrame(clock_.frameCount_);

  StartPending();
  accumulator_ += dt;
  const double step = settings_.fixedStep;
  // A hair of tolerance so that frames of exactly one step are not lost to rounding.
  const double epsilon = step * 1e-6;
  int steps = 0;
  // With a step of 0.02, a frame of 0.05 runs two steps and carries about 0.01 over to the next
  // frame. The step limit bounds the work of one slow frame.
  while (accumulator_ + epsilon >= step && steps < settings_.maxStepsPerFrame) {
    StartPending();
    clock_.inStep_ = true;
    RunPhase(0, kStepCallback, [this](Component* c) { c->Step(settings_.fixedStep); });
    clock_.inStep_ = false;
    // Physics moves after all Step callbacks, so it works with what they have set; contacts are
    // dispatched last, with inStep_ off.
    physicsLoop_->Step(settings_.fixedStep);
    physicsLoop_->DispatchContacts();
    accumulator_ -= step;
    ++steps;
    ++clock_.stepCount_;
  }
  // A frame too slow to catch up drops the backlog rather than spiralling.
  if (steps == settings_.maxStepsPerFrame && accumulator_ > step) accumulator_ = 0.0;
  // The tolerance can start a step slightly early: 0.01999999 minus 0.02 leaves a tiny negative
  // rest.
  if (accumulator_ < 0.0) accumulator_ = 0.0;

  StartPending();
  RunPhase(1, kFrameCallback, [dt](Component* c) { c->Frame(dt); });
  RunPhase(2, kLateFrameCallback, [dt](Component* c) { c->LateFrame(dt); });

  FlushDestroyed();
  ApplySceneSwitch();
  // Objects destroyed by the new scene's Created calls go in this same frame.
  FlushDestroyed();

  inputLoop_->EndFrame();
  clock_.gameTime_ += dt;
  ++clock_.frameCount_;
}

// --- Destruction -------------------------------------------------------------------------------

void World::CallDestroyed(Object& o) {
  for (auto& c : o.components_) {
    c->dead_ = true;
    c->runs_ = false;
    if (c->createdCalled_) c->Destroyed();
  }
  for (auto& child : o.children_) CallDestroyed(*child);
}

void World::DestroyNow(Object& o) {
  CallDestroyed(o);
  auto& siblings = o.parent_ ? o.parent_->children_ : roots_;
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [&o](const auto& p) { return p.get() == &o; });
  if (it == siblings.end()) return;
  ++sceneVersion_;
  ++structureVersion_;
  // Drop the dead from the run lists before their memory goes.
  std::erase_if(order_, [](const Component* c) { return c->dead_; });
  OrderChanged();
  IndexOrder();
  std::erase_if(new_, [](const Component* c) { return c->dead_; });
  std::erase_if(unstarted_, [](const Component* c) { return c->dead_; });
  std::erase_if(uncreated_, [](const Component* c) { return c->dead_; });
  for (auto& [type, list] : byType_)
    std::erase_if(list, [](const Component* c) { return c->dead_; });
  siblings.erase(it);
}

namespace {

void CollectDead(const Object& o, std::vector<const void*>& out) {
  out.push_back(&o);
  for (const auto& c : o.Components()) out.push_back(static_cast<const Component*>(c.get()));
  for (const auto& child : o.Children()) CollectDead(*child, out);
}

}  // namespace

void World::ClearReferencesTo(const std::vector<Object*>& doomed) {
  DeadSet dead;
  for (const Object* o : doomed) CollectDead(*o, dead.sorted);
  std::sort(dead.sorted.begin(), dead.sorted.end());
  auto clear = [&dead](Component* c) {
    if (c->dead_ || !c->type_) return;
    for (const FieldInfo& f : c->type_->Fields()) {
      if (f.clearRefs) f.clearRefs(*c, dead);
    }
  };
  // Unmerged components sit only in new_, so both lists are needed.
  for (Component* c : order_) clear(c);
  for (Component* c : new_) clear(c);
}

void World::FlushDestroyed() {
  // Destroyed callbacks may queue more objects, so this repeats until none are left; taking the
  // batch out first keeps those additions separate.
  while (!doomed_.empty()) {
    std::vector<Object*> batch = std::move(doomed_);
    doomed_.clear();
    // The survivors' registered references to what goes now read as none from here on.
    ClearReferencesTo(batch);
    // A doomed object inside another doomed tree goes with it.
    for (Object* o : batch) {
      bool insideOther = false;
      for (Object* p = o->parent_; p; p = p->parent_) {
        if (std::find(batch.begin(), batch.end(), p) != batch.end()) insideOther = true;
      }
      if (!insideOther) DestroyNow(*o);
    }
  }
}

// --- Scenes ------------------------------------------------------------------------------------

void World::LoadScene(std::string name) {
  if (!scenes_.Has(name)) {
    log_.Write(LogLevel::kWarning,
               "No scene named \"" + name + "\"; staying in \"" + currentScene_ + "\"");
    return;
  }
  // Only noted here; the switch happens at the frame's end, and a later call in the same frame
  // wins.
  pendingScene_ = std::move(name);
}

const SceneLoad& World::LoadSceneInBackground(std::string name) {
  // Frees the previous SceneLoad, so a reference returned earlier must no longer be used.
  background_ = std::make_unique<SceneLoad>();
  background_->name = std::move(name);
  if (!scenes_.Has(background_->name)) {
    background_->failed = true;
    background_->error = "No scene named \"" + background_->name + "\"";
    log_.Write(LogLevel::kWarning, background_->error + "; staying in \"" + currentScene_ + "\"");
  }
  return *background_;
}

void World::ApplySceneSwitch() {
  if (background_ && !background_->failed && !background_->done) {
    if (!background_->ready) {
      // Prepare: read and parse the file now, so the switch itself is quick.
      try {
        auto file = scenes_.File(background_->name);
        if (file && !scenes_.FindBuilder(background_->name))
          stagedScene_ = sceneReader_->Read(*file);
        background_->ready = true;
      } catch (const std::exception& e) {
        background_->failed = true;
        background_->error = e.what();
        log_.Write(LogLevel::kError, e.what());
      }
    } else if (pendingScene_.empty()) {
      pendingScene_ = background_->name;
      background_->done = true;
    }
  }
  if (pendingScene_.empty()) return;
  const std::string name = std::exchange(pendingScene_, {});
  ReplaceScene(name);
}

void World::ReplaceScene(const std::string& name) {
  // New objects are appended after the old roots, so this count separates the scenes and lets a
  // failure remove only the new ones.
  const std::size_t oldCount = roots_.size();
  BeginBatch();
  try {
    BuildScene(name);
  } catch (const std::exception& e) {
    // Keep playing the scene we have; drop whatever half of the new one was built.
    log_.Write(LogLevel::kError, std::string("Scene \"") + name + "\" failed to load: " + e.what());
    for (std::size_t i = oldCount; i < roots_.size(); ++i) roots_[i]->MarkDestroyed();
    while (roots_.size() > oldCount) DestroyNow(*roots_.back());
    uncreated_.clear();
    batchDepth_ = 0;
    return;
  }
  // The old scene goes (but for what survives loads), then the new one is told it exists.
  for (std::size_t i = 0; i < oldCount; ++i) {
    if (!roots_[i]->SurvivesLoad()) Destroy(*roots_[i]);
  }
  // Old objects that do not survive the load are freed before EndBatch runs Created, so the new
  // scene does not meet them in lookups.
  FlushDestroyed();
  currentScene_ = name;
  scenesLoaded_.push_back(name);
  EndBatch();
}

void World::BuildScene(const std::string& name) {
  if (const SceneRegistry::Builder* builder = scenes_.FindBuilder(name)) {
    (*builder)(*this);
    return;
  }
  auto file = scenes_.File(name);
  if (!file) throw std::runtime_error("no scene named \"" + name + "\"");
  // The prepared document is used once and emptied; a switch to another scene reads its own file.
  const Json doc = (background_ && background_->name == name && !stagedScene_.is_null())
                       ? std::exchange(stagedScene_, Json())
                       : sceneReader_->Read(*file);
  sceneReader_->Build(*this, *file, doc);
}

void World::LoadSceneNow(const std::string& name) {
  if (!scenes_.Has(name)) throw std::runtime_error("no scene named \"" + name + "\"");
  const std::size_t before = scenesLoaded_.size();
  ReplaceScene(name);
  // ReplaceScene logs a failure instead of throwing; only success adds to scenesLoaded_.
  if (scenesLoaded_.size() == before) {
    throw std::runtime_error(log_.Lines().empty() ? "scene failed to load" : log_.Lines().back());
  }
  FlushDestroyed();
}

Object& World::Instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent,
                           const Json& overrides) {
  auto& list = parent ? parent->children_ : roots_;
  const std::size_t before = list.size();
  BeginBatch();
  Object* made = nullptr;
  try {
    made = &sceneReader_->Instantiate(*this, t, parent, overrides);
  } catch (...) {
    for (std::size_t i = before; i < list.size(); ++i) list[i]->MarkDestroyed();
    while (list.size() > before) DestroyNow(*list.back());
    uncreated_.clear();
    batchDepth_ = 0;
    throw;
  }
  // Placed before EndBatch so that Created sees the final pose.
  made->GetTransform().SetPosition(position);
  made->GetTransform().SetRotation(rotation);
  EndBatch();
  return *made;
}

}  // namespace derrape
