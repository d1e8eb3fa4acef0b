#pragma once
// The base of every behaviour attached to an object. Every callback has an empty default; the
// world calls them on one thread, in run order (priority, then creation order).
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"

namespace derrape {

class Object;
class World;
class Transform;
class ComponentType;

// A solid contact reported to both objects after the physics step that produced it.
struct Collision {
  Object* other = nullptr;      // The object hit.
  Vec2 point{0, 0};             // A contact point in world units.
  Vec2 normal{0, 0};            // Points from this object towards the other.
  Vec2 relativeVelocity{0, 0};  // The other body's velocity minus this one's, at first touch.
};

// The per-step and per-frame callbacks a component type overrides, one bit each: the loop calls
// only those (a race has hundreds of sprites and colliders that override none).
enum CallbackBits : std::uint8_t {
  kStepCallback = 1,
  kFrameCallback = 2,
  kLateFrameCallback = 4,
  kAllCallbacks = 7,
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Once, when the component has been made and (in a scene file) its fields set.
  virtual void Created() {}
  // Once, before the component's first step or frame, while its object is active.
  virtual void Started() {}
  // Each fixed physics step, before the physics engine integrates it. The loop calls these
  // three only on types that have their own: the empty ones are out of line, so that the loop
  // does not test every call against them.
  virtual void Step(float dt);
  // Each frame.
  virtual void Frame(float dt);
  // Each frame, after every component's Frame (cameras follow what moved).
  virtual void LateFrame(float dt);
  // Another object's collider entered or left a trigger of this object, or this object's
  // collider entered or left another object's trigger.
  virtual void TriggerEnter(Object& /*other*/) {}
  virtual void TriggerLeave(Object& /*other*/) {}
  // A solid contact began between this object and another.
  virtual void CollisionEnter(const Collision& /*collision*/) {}
  // A broadcast message by name; components without a handler ignore it.
  virtual void Message(std::string_view /*name*/) {}
  // Just before the component goes away (object destroyed or scene replaced).
  virtual void Destroyed() {}

  Object& GetObject() const { return *object_; }
  // Inline with Object (engine/core/Object.h).
  inline World& GetWorld() const;
  inline Transform& GetTransform() const;

  // A disabled component gets no step, frame or contact callbacks.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Enabled, on an active object, and not waiting for destruction. Asked of every component on
  // every step: read from the component alone.
  bool Live() const { return enabled_ && !dead_ && onLiveObject_; }
  // An idle component has nothing to do each step or frame: the loop leaves it out of its
  // Step, Frame and LateFrame until it is woken, and the others run in the same order. One woken
  // during a phase by a component before it runs in that phase, as if it had never left. It
  // keeps its messages, contacts and triggers, and starts as any other.
  bool Idle() const { return idle_; }
  void SetIdle(bool idle);

  // Lower priorities run first; equal priorities run in creation order.
  int Priority() const { return priority_; }
  void SetPriority(int p);
  std::uint64_t CreationIndex() const { return creationIndex_; }
  bool HasStarted() const { return started_; }
  // The registered type (name and fields), or null for a type nobody registered.
  const ComponentType* Type() const { return type_; }

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::uint64_t creationIndex_ = 0;
  int priority_ = 0;
  bool enabled_ = true;
  bool started_ = false;
  bool createdCalled_ = false;
  bool dead_ = false;
  bool idle_ = false;
  // Its object is active in the hierarchy and not destroyed: kept by the object as those
  // change, so that the loop's liveness check reads only the component.
  bool onLiveObject_ = false;
  // Started and live, kept as any of those changes: the one flag the loop reads.
  bool runs_ = false;
  void RefreshRuns() { runs_ = started_ && Live(); }
  std::uint32_t orderIndex_ = 0;            // Its place in the world's run order.
  std::uint8_t callbacks_ = kAllCallbacks;  // Unknown types get every call.
};

// Which of Step, Frame and LateFrame T (or a base between it and Component) overrides: naming an
// inherited member gives a pointer to the class that declares it.
template <class T>
constexpr std::uint8_t OverriddenCallbacks() {
  using Same = void (Component::*)(float);
  std::uint8_t bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::Step), Same>) bits |= kStepCallback;
  if constexpr (!std::is_same_v<decltype(&T::Frame), Same>) bits |= kFrameCallback;
  if constexpr (!std::is_same_v<decltype(&T::LateFrame), Same>) bits |= kLateFrameCallback;
  return bits;
}

}  // namespace derrape
