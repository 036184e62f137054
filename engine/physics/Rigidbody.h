#pragma once
// A rigid body. Dynamic bodies are simulated (gravity, forces, contacts) from the non-trigger
// colliders on their own object and write their pose back to the transform after each fixed step;
// kinematic bodies follow their transform. Either kind lets its colliders raise trigger events.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8;
inline constexpr int FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64;
inline constexpr int FreezePosition = 14, FreezeRotation = 112, FreezeAll = 126;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool gravity) { useGravity_ = gravity; }
  float mass() const { return mass_; }
  void SetMass(float mass) { mass_ = mass > 1e-7f ? mass : 1e-7f; }
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
  // Kept for the game to read; headless frames show the simulated pose as it is.
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode m) { collisionDetection_ = m; }
  int constraints() const { return constraints_; }
  void SetConstraints(int c) { constraints_ = c; }

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& v);
  Vector3 position() const;
  Quaternion rotation() const;

  // Forces act over the next fixed step; impulses and velocity changes at once. No effect on a
  // kinematic body.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // Moves a kinematic body (or teleports a dynamic one) to the pose.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // Whether the simulation holds a dynamic body for it right now.
  bool simulated() const { return body_ != nullptr; }

 protected:
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsSystem;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  int constraints_ = 0;
  Vector3 kinematicVelocity_{0.0f};
  Vector3 kinematicAngularVelocity_{0.0f};
  void* body_ = nullptr;  // the simulation's dynamic body
};

}  // namespace Engine
