#pragma once
// The bare engine with the bodies of a real level: every object that carries a body or a
// collider is copied into a world of its own (same hierarchy, poses, shapes, surfaces, layers,
// body settings), and each car body is pushed round the racing line by a few lines of driver
// instead of the game. What the physics alone costs for that level. The drivers turn the cars
// by angular velocity, or (`Giro::kTransform`) the opponents' cars by writing their rotation
// every frame, as the opponents steer, so that Box2D moves those bodies by hand before a step.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ChainCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/setup/EngineWorld.h"
#include "game/car/Car2DController.h"
#include "game/opponents/CocheAI4.h"
#include "game/track/WayPoint.h"

namespace derrape::bench {

enum class Giro { kVelocidadAngular, kTransform };

// Thrust along the nose towards the next point of the line, and a turn towards it at a rate
// in degrees a second, given to the body.
struct LineDriver : Component {
  std::vector<Vec2> line;
  std::size_t next = 0;
  Body* body = nullptr;
  void Started() override { body = GetObject().Get<Body>(); }
  void Step(float) override {
    if (!body || line.empty()) return;
    const Vec2 up = Up();
    if (turnsBody_) body->SetAngularVelocity(TurnRate(up));
    // About eight units a second against the body's own drag.
    body->AddForce(up * (body->Mass() * std::max(body->LinearDrag(), 0.5f) * 8.0f));
  }

 protected:
  bool turnsBody_ = true;
  Vec2 Up() const {
    const Vec3 up3 = GetTransform().Up();
    return {up3.x, up3.y};
  }
  float TurnRate(Vec2 up) {
    const Vec2 at = body->Position();
    Vec2 to = line[next] - at;
    if (glm::length(to) < 3.0f) {
      next = (next + 1) % line.size();
      to = line[next] - at;
    }
    const float off = std::atan2(up.x * to.y - up.y * to.x, glm::dot(up, to));
    return std::clamp(off * 180.0f, -200.0f, 200.0f);
  }
};

// The same driver turning the car by writing its rotation each frame, as the opponents steer.
struct TransformLineDriver final : LineDriver {
  TransformLineDriver() { turnsBody_ = false; }
  void Frame(float dt) override {
    if (!body || line.empty()) return;
    const Vec2 up = Up();
    const float heading = std::atan2(up.y, up.x) * 57.29578f - 90;
    GetTransform().SetRotation(RotationZ(heading + TurnRate(up) * dt));
  }
};

class BareLevel {
 public:
  // `level` has run at least one frame, so its cars know their racing line.
  explicit BareLevel(World& level, Giro giro = Giro::kVelocidadAngular)
      : world(level.Settings()), giro_(giro) {
    world.Layers() = level.Layers();
    for (const Object* o : CarsOf(level)) {
      if (const auto* car = o->Get<Car2DController>()) {
        for (const WayPoint* wp : car->Path()) line_.emplace_back(wp->GetTransform().Position());
        break;
      }
    }
    world.BeginBatch();
    for (const auto& root : level.Roots()) Copy(*root, nullptr);
    world.EndBatch();
  }

  EngineWorld world;
  int bodies = 0;
  int colliders = 0;
  int drivers = 0;

 private:
  static std::vector<const Object*> CarsOf(const World& level) {
    std::vector<const Object*> out;
    auto visit = [&](auto& self, const Object& o) -> void {
      if (o.Get<Car2DController>() || o.Get<CocheAI4>()) out.push_back(&o);
      for (const auto& c : o.Children()) self(self, *c);
    };
    for (const auto& root : level.Roots()) visit(visit, *root);
    return out;
  }

  static bool HasPhysics(const Object& o) {
    if (o.Get<Body>() || o.Get<Collider>()) return true;
    return std::any_of(o.Children().begin(), o.Children().end(),
                       [](const auto& c) { return HasPhysics(*c); });
  }

  template <class C>
  static void Surface(const Collider& from, C& to) {
    to.SetTrigger(from.IsTrigger());
    to.SetFriction(from.Friction());
    to.SetRestitution(from.Restitution());
    to.SetDensity(from.Density());
  }

  void Copy(const Object& from, Object* parent) {
    if (!HasPhysics(from)) return;
    Object& to = world.CreateObject(from.Name(), parent);
    const Transform& t = from.GetTransform();
    to.GetTransform().SetLocalPosition(t.LocalPosition());
    to.GetTransform().SetLocalRotation(t.LocalRotation());
    to.GetTransform().SetLocalScale(t.LocalScale());
    to.SetLayer(from.Layer());
    to.SetActive(from.ActiveSelf());
    if (const Body* b = from.Get<Body>()) {
      auto& body = to.Add<Body>();
      body.SetType(b->Type());
      body.SetMass(b->Mass());
      body.SetLinearDrag(b->LinearDrag());
      body.SetAngularDrag(b->AngularDrag());
      body.SetFixedRotation(b->FixedRotation());
      body.SetBullet(b->Bullet());
      ++bodies;
      if ((from.Get<Car2DController>() || from.Get<CocheAI4>()) && !line_.empty()) {
        // Only the opponents turn by their transform in the game; the player's car by its body.
        const bool porTransform = giro_ == Giro::kTransform && from.Get<CocheAI4>();
        LineDriver& driver = porTransform ? static_cast<LineDriver&>(to.Add<TransformLineDriver>())
                                          : to.Add<LineDriver>();
        driver.line = line_;
        ++drivers;
      }
    }
    for (const auto& c : from.Components()) {
      if (const auto* box = dynamic_cast<const BoxCollider*>(c.get())) {
        auto& copy = to.Add<BoxCollider>();
        copy.SetSize(box->Size());
        copy.SetOffset(box->Offset());
        Surface(*box, copy);
      } else if (const auto* circle = dynamic_cast<const CircleCollider*>(c.get())) {
        auto& copy = to.Add<CircleCollider>();
        copy.SetRadius(circle->Radius());
        copy.SetOffset(circle->Offset());
        Surface(*circle, copy);
      } else if (const auto* chain = dynamic_cast<const ChainCollider*>(c.get())) {
        auto& copy = to.Add<ChainCollider>();
        copy.SetPoints(chain->Points());
        copy.SetLoop(chain->Loop());
        copy.SetOneSided(chain->OneSided());
        Surface(*chain, copy);
      } else if (const auto* polygon = dynamic_cast<const PolygonCollider*>(c.get())) {
        auto& copy = to.Add<PolygonCollider>();
        copy.SetPoints(polygon->Points());
        Surface(*polygon, copy);
      } else {
        continue;
      }
      ++colliders;
    }
    for (const auto& child : from.Children()) Copy(*child, &to);
  }

  Giro giro_;
  std::vector<Vec2> line_;
};

}  // namespace derrape::bench
