#pragma once
// A capsule moved by code: Move sweeps it through the non-trigger colliders, sliding along what it
// meets and climbing steps up to `stepOffset`; SimpleMove adds gravity. It counts as a body for
// triggers, like a kinematic rigid body.
#include "engine/physics/Collider.h"

namespace Engine {

namespace CollisionFlags {
inline constexpr int None = 0;
inline constexpr int Sides = 1;
inline constexpr int Above = 2;
inline constexpr int Below = 4;
}  // namespace CollisionFlags

class CharacterController : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
  }
  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
  }
  float height() const { return height_; }
  void SetHeight(float h) {
    height_ = h;
    ShapeChanged();
  }
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float s) { stepOffset_ = s < 0.0f ? 0.0f : s; }
  // Steepest ground, in degrees, that counts as floor.
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float w) { skinWidth_ = w; }
  float minMoveDistance() const { return minMoveDistance_; }
  void SetMinMoveDistance(float d) { minMoveDistance_ = d; }

  // Moves by `motion` (world units) with collisions; returns CollisionFlags bits.
  int Move(const Vector3& motion);
  // Moves at `speed` per second over the frame time, horizontally; gravity pulls it down while it
  // is in the air. Returns whether it is grounded afterwards.
  bool SimpleMove(const Vector3& speed);
  bool isGrounded() const { return grounded_; }
  // Motion of the last Move divided by the frame time.
  Vector3 velocity() const { return velocity_; }
  int collisionFlags() const { return flags_; }

  ColliderShape WorldShape() const override;

 protected:
  Vector3 LocalCenter() const override { return center_; }

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float stepOffset_ = 0.3f;
  float slopeLimit_ = 45.0f;
  float skinWidth_ = 0.08f;
  float minMoveDistance_ = 0.001f;
  bool grounded_ = false;
  Vector3 velocity_{0.0f};
  float fallSpeed_ = 0.0f;
  int flags_ = 0;
};

}  // namespace Engine
