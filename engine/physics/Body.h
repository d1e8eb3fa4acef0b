#pragma once
// A moving (or fixed) body: the object's pose follows the physics. Velocities are in world
// units per second, angles in degrees. Setting a field after the body exists applies at once.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace derrape {

class BodySlot;

enum class BodyType { kDynamic, kKinematic, kStatic };

// "dynamic" | "kinematic" | "static"; FieldError for anything else.
BodyType ParseBodyType(const std::string& name);
const char* BodyTypeName(BodyType type);

class Body : public Component {
 public:
  Body();
  ~Body() override;

  static void Describe(TypeBuilder<Body>& b);

  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  bool IsKinematic() const { return type_ == BodyType::kKinematic; }
  // Kinematic (moved by code, pushes dynamic bodies) or back to dynamic.
  void SetKinematic(bool kinematic) {
    SetType(kinematic ? BodyType::kKinematic : BodyType::kDynamic);
  }

  float Mass() const { return mass_; }
  // Replaces the mass the shapes' densities give, keeping their centre; must be positive.
  void SetMass(float mass);
  float LinearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool FixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool fixed);
  bool Bullet() const { return bullet_; }
  void SetBullet(bool bullet);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  float AngularVelocity() const;  // Degrees per second, counter-clockwise positive.
  void SetAngularVelocity(float degreesPerSecond);
  // A force at the centre of mass, acting when the next step is integrated. Forces added
  // during one step's callbacks add up and are gone after that step.
  void AddForce(Vec2 force);

  void Sleep();
  void WakeUp();
  bool IsAwake() const;

  // A kinematic body travels to `position` over the next step (its velocity is set for that
  // step, then restored), so it pushes what is in its way. A dynamic or static body is placed
  // there at once, as if its object were moved by code.
  void MovePosition(Vec2 position);

  // Where the physics has the body: as of the last step (a move by code shows at the next one).
  Vec2 Position() const;
  float Rotation() const;  // Degrees.

  void Created() override;

  // --- Called by the physics ------------------------------------------------------------------
  // The b2Body, made on first need (the Body's Created, or a collider attaching first).
  BodySlot& EnsureSlot();
  BodySlot* Slot() const { return slot_.get(); }
  void ApplyMass();
  void BeforeStep(float dt);
  void AfterStep();
  // The object's active flag (or a parent's) changed.
  void ApplyActive();

 private:
  void ApplyAll();

  BodyType type_ = BodyType::kDynamic;
  float mass_ = 1.0f;
  float linearDrag_ = 0.0f;
  float angularDrag_ = 0.0f;
  bool fixedRotation_ = false;
  bool bullet_ = false;
  // Kept until the b2Body exists.
  Vec2 velocity_{0, 0};
  float angularVelocity_ = 0.0f;

  std::unique_ptr<BodySlot> slot_;
  std::optional<Vec2> moveTarget_;
  std::optional<Vec2> restoreVelocity_;  // A kinematic move's velocity goes after its step.
};

}  // namespace derrape
