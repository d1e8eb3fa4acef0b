#pragma once
// The world: the objects of the running scene, the loop that drives their components, and the
// services they use (physics, input, store, resources, scenes, clock, log, application).
//
// The physics, the input, the store and the scene-file reader live above the core; the world is
// wired with them by whoever builds it (EngineWorld, engine/setup/) and only names their types.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/LoopInput.h"
#include "engine/core/LoopPhysics.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneReader.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SoundStarts.h"

namespace derrape {

class PhysicsWorld;
class Input;
class Store;

struct WorldSettings {
  float fixedStep = 0.02f;   // Seconds of one physics step.
  int maxStepsPerFrame = 8;  // A slow frame runs at most this many steps; the rest is dropped.
  std::string contentDir;    // Where scenes, art and templates live; empty: none scanned.
};

// A scene asked for in the background: prepared on one frame, switched to on a later one.
struct SceneLoad {
  std::string name;
  bool ready = false;  // Prepared; the switch happens at the end of the next frame.
  bool done = false;   // The scene is the current one.
  bool failed = false;
  std::string error;
};

class World {
 public:
  virtual ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- Services -----------------------------------------------------------------------------
  ComponentRegistry& Types() { return types_; }
  Resources& GetResources() { return resources_; }
  SceneRegistry& Scenes() { return scenes_; }
  LayerTable& Layers() { return layers_; }
  PhysicsWorld& Physics() { return *physics_; }
  Input& GetInput() { return *input_; }
  Store& GetStore() { return *store_; }
  // Replaces the store (a file instead of memory). Its deleter is made here, where the caller
  // knows the store's type; the world itself only names it.
  template <class S>
  void SetStore(std::unique_ptr<S> store) {
    store_ = StorePtr(store.release(), [](Store* s) { delete static_cast<S*>(s); });
  }
  Log& GetLog() { return log_; }
  SoundStarts& GetSoundStarts() { return soundStarts_; }
  const Clock& GetClock() const { return clock_; }
  AppState& App() { return app_; }
  const WorldSettings& Settings() const { return settings_; }
  // Expires with the world: what keeps things found in a world (not a component) holds it, to
  // tell that world from a later one made at the same address.
  std::weak_ptr<const void> Lifetime() const { return lifetime_; }
  void SetFixedStep(float seconds);

  // --- Objects ------------------------------------------------------------------------------
  Object& CreateObject(std::string name, Object* parent = nullptr);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
  // By path from the top ("Circuito/Camino"), or by plain name anywhere (depth first).
  Object* Find(std::string_view nameOrPath) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  // Marks the object and its descendants; they go away at the end of the frame.
  void Destroy(Object& object);
  // Reaches every live component of every active object; the others ignore it.
  void Broadcast(std::string_view message);
  // Every component whose own type is exactly T, made and not yet gone, in creation order; some
  // may not be live. A system that serves one type (the sound) reads them here each frame
  // instead of walking the scene. The list lives as long as the world: it may be kept.
  template <class T>
  const std::vector<Component*>& ComponentsOf() {
    return ComponentsOf(std::type_index(typeid(T)));
  }
  const std::vector<Component*>& ComponentsOf(std::type_index type) { return byType_[type]; }
  // Grows whenever anything a walk of the scene looks at may have changed: an object made,
  // renamed, retagged, switched on or off, moved to another parent, marked for destruction or
  // gone, a component made, enabled or disabled. What walks the scene for an object or a kind of
  // component (a tag, the buttons) may keep what it found until then.
  std::uint64_t SceneVersion() const { return sceneVersion_; }
  // Grows only when the tree itself changes: an object made, moved to another parent or gone, a
  // component made. Switching on or off, enabling, renaming do not move it: a list of every
  // component of a kind, inactive ones too (the buttons of a menu), may be kept until then.
  std::uint64_t StructureVersion() const { return structureVersion_; }
  // Makes a copy of a template at a position and rotation, optionally under a parent, with
  // per-component field overrides {"Type": {"field": value}}. Throws on a bad template.
  Object& Instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent = nullptr,
                      const Json& overrides = Json());

  // --- Scenes -------------------------------------------------------------------------------
  // Replaces the current scene at the end of this frame. Unknown names are logged and ignored.
  void LoadScene(std::string name);
  // Prepares a scene over the next frame and switches to it on the one after.
  const SceneLoad& LoadSceneInBackground(std::string name);
  const std::string& CurrentScene() const { return currentScene_; }
  const std::vector<std::string>& ScenesLoaded() const { return scenesLoaded_; }
  // Loads a scene now (start-up and tests; never from inside a callback).
  void LoadSceneNow(const std::string& name);

  // --- The loop -----------------------------------------------------------------------------
  // One frame: fixed steps as the accumulated time allows (each: components' Step, the physics
  // step, its contacts), then Frame and LateFrame, then destruction and any scene switch.
  void RunFrame(float dt);

  // Components created while a scene is built get Created() once the whole scene exists.
  void BeginBatch();
  void EndBatch();

 protected:
  // A bare world: the one who builds it wires the services below before anything runs.
  explicit World(WorldSettings settings);

  // Each takes its service whole: components reach it through the accessor above and the loop
  // drives it through the core's interface, which the service's own type implements.
  template <class P>
  void SetPhysics(std::unique_ptr<P> physics) {
    physics_ = physics.get();
    physicsLoop_ = std::move(physics);
  }
  template <class I>
  void SetInput(std::unique_ptr<I> input) {
    input_ = input.get();
    inputLoop_ = std::move(input);
  }
  void SetSceneReader(std::unique_ptr<SceneReader> reader) { sceneReader_ = std::move(reader); }

 private:
  friend class Object;
  friend class Component;
  using StorePtr = std::unique_ptr<Store, void (*)(Store*)>;
  void Register(Component& c);
  void MergeNew();
  // Tells each component its place in order_, after order_ changed.
  void IndexOrder();
  // order_ changed: its version grows, and with it the count of edits every phase looks at.
  void OrderChanged() {
    ++orderVersion_;
    ++phaseEdits_;
  }
  // Takes the component out of (or puts it back in) the phase lists it belongs to.
  void IdleChanged(Component& c);
  // Calls `call` on each started, live component of the run order whose type has `bit`, from a
  // list of their places in the order made again only when the order changes.
  template <class Call>
  void RunPhase(int phase, std::uint8_t bit, Call call);
  void StartPending();
  void FlushDestroyed();
  void ClearReferencesTo(const std::vector<Object*>& doomed);
  void ApplySceneSwitch();
  void ReplaceScene(const std::string& name);
  void BuildScene(const std::string& name);
  void DestroyNow(Object& o);
  void CallDestroyed(Object& o);

  WorldSettings settings_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
  ComponentRegistry types_;
  Resources resources_;
  SceneRegistry scenes_;
  LayerTable layers_;
  Log log_;
  SoundStarts soundStarts_;
  Clock clock_;
  AppState app_;
  // The services come before the objects: members die in reverse order, and components (bodies
  // among them) still reach the physics, input and store while they are destroyed.
  std::unique_ptr<SceneReader> sceneReader_;
  std::unique_ptr<LoopPhysics> physicsLoop_;
  PhysicsWorld* physics_ = nullptr;  // The same object as physicsLoop_, as its own type.
  StorePtr store_{nullptr, nullptr};
  std::unique_ptr<LoopInput> inputLoop_;
  Input* input_ = nullptr;  // The same object as inputLoop_.
  std::vector<std::unique_ptr<Object>> roots_;

  std::vector<Component*> order_;   // Live run order: priority, then creation.
  std::uint64_t orderVersion_ = 0;  // Grows whenever order_ changes.
  // Per phase (step, frame, late frame): its components in run order, as of a version of
  // order_ (so each is still there while the version holds).
  std::array<std::vector<Component*>, 3> phaseOrder_;
  std::array<std::uint64_t, 3> phaseVersion_{~std::uint64_t{0}, ~std::uint64_t{0},
                                             ~std::uint64_t{0}};
  // Grows whenever a phase list may have moved: a component left or rejoined one, or the order
  // changed (with orderVersion_), so a phase running looks at this one alone after each call.
  std::uint64_t phaseEdits_ = 0;
  std::vector<Component*> new_;        // Made since the last merge.
  std::vector<Component*> unstarted_;  // In run order, waiting for Started.
  std::vector<Component*> uncreated_;  // Waiting for Created while a batch runs.
  std::vector<Object*> doomed_;
  std::map<std::type_index, std::vector<Component*>> byType_;  // See ComponentsOf.
  std::uint64_t nextCreation_ = 0;
  std::uint64_t sceneVersion_ = 0;                    // See SceneVersion.
  std::uint64_t structureVersion_ = 0;                // See StructureVersion.
  std::uint64_t startsLookedAt_ = ~std::uint64_t{0};  // sceneVersion_ when unstarted_ was.
  int batchDepth_ = 0;
  double accumulator_ = 0.0;
  bool orderDirty_ = false;

  std::string currentScene_;
  std::vector<std::string> scenesLoaded_;
  std::string pendingScene_;
  std::unique_ptr<SceneLoad> background_;
  Json stagedScene_;
};

}  // namespace derrape
