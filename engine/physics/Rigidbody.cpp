/*
 * Forwards a rigid body's calls to the Bullet body that PhysicsSystem keeps for it. Enabling
 * registers the component and disabling unregisters it; in between, each velocity, force or sleep
 * call looks the body up afresh through BodyOf. Without a dynamic body, forces and sleep calls do
 * nothing, while velocities fall back to the values last set here. Pose goes through the transform
 * instead of Bullet.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {
btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { gameObject()->world().System<PhysicsSystem>().Register(*this); }

void Rigidbody::OnDisable() {
  if (auto* s = gameObject()->world().FindSystem<PhysicsSystem>()) s->Unregister(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  // Stored before the system is told, so that OnRigidbodyChanged sees the new mode.
  isKinematic_ = kinematic;
  if (!enabledInWorld()) return;
  if (auto* s = gameObject()->world().FindSystem<PhysicsSystem>()) s->OnRigidbodyChanged(*this);
}

// Null while disabled, without a physics system, or when kinematic, so callers must test the
// result.
static btRigidBody* BodyOf(Rigidbody& rb) {
  if (!rb.enabledInWorld()) return nullptr;
  auto* s = rb.gameObject()->world().FindSystem<PhysicsSystem>();
  return s ? static_cast<btRigidBody*>(s->DynamicBody(rb)) : nullptr;
}

Vector3 Rigidbody::velocity() const {
  auto* b = BodyOf(const_cast<Rigidbody&>(*this));
  return b ? FromBt(b->getLinearVelocity()) : kinematicVelocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  // Kept even when a body exists, but not updated by simulation: once the body is gone, velocity()
  // returns the last value set, not the last one simulated.
  kinematicVelocity_ = v;
  if (auto* b = BodyOf(*this)) {
    b->setLinearVelocity(ToBt(v));
    // Bullet does not wake a sleeping body when its velocity is set.
    b->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  auto* b = BodyOf(const_cast<Rigidbody&>(*this));
  return b ? FromBt(b->getAngularVelocity()) : kinematicAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& v) {
  kinematicAngularVelocity_ = v;
  if (auto* b = BodyOf(*this)) {
    b->setAngularVelocity(ToBt(v));
    b->activate(true);
  }
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  auto* b = BodyOf(*this);
  if (!b || isKinematic_) return;
  b->activate(true);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(ToBt(force)); break;
    // Bullet divides force by mass, so scaling first cancels it: acceleration 3 on mass 2 applies
    // force 6, which gives 3 again.
    case ForceMode::Acceleration: b->applyCentralForce(ToBt(force * mass_)); break;
    case ForceMode::Impulse: b->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + ToBt(force)); break;
  }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  auto* b = BodyOf(*this);
  if (!b || isKinematic_) return;
  b->activate(true);
  switch (mode) {
    case ForceMode::Force: b->applyTorque(ToBt(torque)); break;
    case ForceMode::Acceleration: b->applyTorque(ToBt(torque * mass_)); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + ToBt(torque)); break;
  }
}

// Writes only the transform, so position() shows the move at once and velocity stays as it was.
void Rigidbody::MovePosition(const Vector3& p) { transform()->SetPosition(p); }
void Rigidbody::MoveRotation(const Quaternion& q) { transform()->SetRotation(q); }

bool Rigidbody::IsSleeping() const {
  auto* b = BodyOf(const_cast<Rigidbody&>(*this));
  return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (auto* b = BodyOf(*this)) {
    // Cleared first so that a later wake-up starts from rest instead of resuming the old motion.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (auto* b = BodyOf(*this)) b->activate(true);
}

}  // namespace Engine
