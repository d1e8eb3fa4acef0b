#pragma once
// Turns Box2D's contact begin/end calls into enter and leave events per pair of objects, queued
// for delivery after the step. Box2D calls in while it is locked, so nothing here reaches a
// game component.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace derrape {

class Object;

class ContactTracker final : public b2ContactListener {
 public:
  enum class Kind : std::uint8_t { kNone, kTriggerEnter, kTriggerLeave, kCollisionEnter };

  // Both sides of an event: the object of each collider and the object that owns its body
  // (the same object unless the collider is part of a parent's compound body).
  struct Event {
    Kind kind = Kind::kNone;
    Object* a = nullptr;
    Object* b = nullptr;
    Object* bodyA = nullptr;
    Object* bodyB = nullptr;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};            // From a towards b.
    Vec2 relativeVelocity{0, 0};  // b's velocity minus a's, at the contact point.
  };

  ContactTracker();

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Queues an event for each pair that started or stopped touching since the last call. A pair
  // that stopped and started again in between (a rebuilt shape) gives none.
  void Flush();
  const std::vector<Event>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // Forgets the pairs and queued events that name `object`, whose bodies are going away.
  void Forget(const Object& object);
  // Pairs touching now (for tests and reports).
  std::size_t OpenPairs() const { return pairs_.size(); }

 private:
  struct Pair {
    Object* a = nullptr;  // The lower address of the two, so a pair has one key.
    Object* b = nullptr;
    Object* bodyA = nullptr;
    Object* bodyB = nullptr;
    bool sensor = false;
    bool reported = false;  // An enter was queued and no leave since.
    int count = 0;          // Touching fixture pairs.
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    Vec2 relativeVelocity{0, 0};
  };
  Pair* Find(const Object* a, const Object* b, bool sensor);

  std::vector<Pair> pairs_;
  std::vector<Event> events_;
};

}  // namespace derrape
