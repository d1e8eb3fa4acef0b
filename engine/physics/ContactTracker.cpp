/*
 * Counts touching fixture pairs per pair of objects and turns changes in those counts into queued
 * events. BeginContact and EndContact adjust the counts during Box2D's calls, and Flush compares
 * each count with what was already reported. Flush appends to the queue, so ClearEvents has to be
 * called once the events are delivered.
 */
#include "engine/physics/ContactTracker.h"

#include <functional>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMath.h"

namespace derrape {

namespace {

constexpr std::size_t kReserved = 512;

// Box2D keeps user data as an integer; ours is always a pointer it was given.
// NOLINTBEGIN(performance-no-int-to-ptr)
Object* ColliderObject(b2Fixture& f) {
  return &reinterpret_cast<Collider*>(f.GetUserData().pointer)->GetObject();
}

Object* BodyObject(b2Fixture& f) {
  return reinterpret_cast<Object*>(f.GetBody()->GetUserData().pointer);
}
// NOLINTEND(performance-no-int-to-ptr)

}  // namespace

ContactTracker::ContactTracker() {
  pairs_.reserve(kReserved);
  events_.reserve(kReserved);
}

// Expects a and b in address order. Solid and sensor contacts between the same two objects are
// kept as separate pairs.
ContactTracker::Pair* ContactTracker::Find(const Object* a, const Object* b, bool sensor) {
  for (Pair& p : pairs_) {
    if (p.a == a && p.b == b && p.sensor == sensor) return &p;
  }
  return nullptr;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  b2Fixture& fa = *contact->GetFixtureA();
  b2Fixture& fb = *contact->GetFixtureB();
  Object* a = ColliderObject(fa);
  Object* b = ColliderObject(fb);
  // Two colliders on one object make no pair.
  if (a == b) return;
  const bool sensor = fa.IsSensor() || fb.IsSensor();
  // std::less gives a total order over unrelated pointers, which the built-in < does not promise.
  // The bodies are swapped along with the objects so each stays on its own side.
  const bool swapped = std::less<const Object*>()(b, a);
  Object* lo = swapped ? b : a;
  Object* hi = swapped ? a : b;
  Pair* p = Find(lo, hi, sensor);
  if (!p) {
    Pair fresh;
    fresh.a = lo;
    fresh.b = hi;
    fresh.bodyA = swapped ? BodyObject(fb) : BodyObject(fa);
    fresh.bodyB = swapped ? BodyObject(fa) : BodyObject(fb);
    fresh.sensor = sensor;
    pairs_.push_back(fresh);
    p = &pairs_.back();
  }
  // A second fixture pair raises the count and keeps the first touch's data. Sensor pairs stop
  // here because sensors have no manifold, so their point, normal and velocity stay zero.
  if (p->count++ > 0 || sensor) return;
  // The first touch of a solid pair: where, which way and how fast, before the solver acts.
  b2WorldManifold m;
  contact->GetWorldManifold(&m);
  const int n = contact->GetManifold()->pointCount;
  b2Vec2 point(0, 0);
  for (int i = 0; i < n; ++i) point += m.points[i];
  // The mean of the contact points: (1, 0) and (3, 0) give (2, 0).
  if (n > 0) point *= 1.0f / static_cast<float>(n);
  const b2Vec2 rel = fb.GetBody()->GetLinearVelocityFromWorldPoint(point) -
                     fa.GetBody()->GetLinearVelocityFromWorldPoint(point);
  // Box2D's normal runs from fixture A to fixture B, so it and the velocity are negated when the
  // pair is stored the other way round.
  const float sign = swapped ? -1.0f : 1.0f;
  p->point = FromB2(point);
  p->normal = sign * FromB2(m.normal);
  p->relativeVelocity = sign * FromB2(rel);
}

void ContactTracker::EndContact(b2Contact* contact) {
  b2Fixture& fa = *contact->GetFixtureA();
  b2Fixture& fb = *contact->GetFixtureB();
  Object* a = ColliderObject(fa);
  Object* b = ColliderObject(fb);
  if (a == b) return;
  const bool sensor = fa.IsSensor() || fb.IsSensor();
  const bool swapped = std::less<const Object*>()(b, a);
  Pair* p = swapped ? Find(b, a, sensor) : Find(a, b, sensor);
  // The pair may be gone already if Forget removed it before the fixtures were destroyed.
  if (p && p->count > 0) --p->count;
}

void ContactTracker::Flush() {
  std::size_t i = 0;
  while (i < pairs_.size()) {
    Pair& p = pairs_[i];
    Event e;
    e.a = p.a;
    e.b = p.b;
    e.bodyA = p.bodyA;
    e.bodyB = p.bodyB;
    if (p.count > 0) {
      if (!p.reported) {
        p.reported = true;
        e.kind = p.sensor ? Kind::kTriggerEnter : Kind::kCollisionEnter;
        e.point = p.point;
        e.normal = p.normal;
        e.relativeVelocity = p.relativeVelocity;
        events_.push_back(e);
      }
      ++i;
      continue;
    }
    // A count of zero ends the pair. Solid pairs go without an event, and so does a sensor pair
    // that began and ended between two flushes.
    if (p.reported && p.sensor) {
      e.kind = Kind::kTriggerLeave;
      events_.push_back(e);
    }
    // The last pair fills the gap and i stays put, so the moved pair is examined next; the order
    // of pairs is not kept.
    p = pairs_.back();
    pairs_.pop_back();
  }
}

void ContactTracker::Forget(const Object& object) {
  const Object* o = &object;
  std::size_t i = 0;
  while (i < pairs_.size()) {
    const Pair& p = pairs_[i];
    if (p.a == o || p.b == o || p.bodyA == o || p.bodyB == o) {
      pairs_[i] = pairs_.back();
      pairs_.pop_back();
    } else {
      ++i;
    }
  }
  // Queued events are blanked, not erased: this may run while they are being delivered.
  for (Event& e : events_) {
    if (e.a == o || e.b == o || e.bodyA == o || e.bodyB == o) e.kind = Kind::kNone;
  }
}

}  // namespace derrape
