#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

int CharacterController::Move(const Vector3& motion) {
  World& w = gameObject()->world();
  Vector3 before = transform()->position();
  if (!inSimulation()) {
    Log::Warning("CharacterController.Move called on inactive controller", this);
    return CollisionFlags::None;
  }
  if (Magnitude(motion) < minMoveDistance_) {
    velocity_ = Vec3::zero;
    return CollisionFlags::None;
  }
  flags_ = w.System<PhysicsSystem>().MoveController(*this, motion);
  grounded_ = (flags_ & CollisionFlags::Below) != 0;
  float dt = w.time().deltaTime;
  velocity_ = dt > 0.0f ? (transform()->position() - before) / dt : Vec3::zero;
  return flags_;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
  World& w = gameObject()->world();
  float dt = w.time().deltaTime;
  if (grounded_) fallSpeed_ = 0.0f;
  fallSpeed_ += w.System<PhysicsSystem>().gravity().y * dt;
  Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  if (grounded_) fallSpeed_ = 0.0f;
  return grounded_;
}

}  // namespace Engine
