#pragma once
// A simpler stick mover that keeps its speed, curve, dead zone and turn rate in its own fields; a
// character template may carry it instead of the stat-driven controller. It turns by blending
// toward the stick direction each frame and has no look-at.
#include <functional>

#include "engine/core/Core.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tween.h"
#include "game/Core/Characters/IMoveController.h"

class PlayerThirdPersonMover : public Engine::Behaviour, public ::Core::Characters::IMoveController {
 public:
  static constexpr float kMovingSpeed = 0.05f;

  Engine::Ptr<Engine::CharacterController> characterController;
  float moveSpeed = 10.0f;
  float rotateTime = 0.2f;
  float minInput = 0.05f;
  Engine::AnimationCurve accelerationCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  Engine::Ptr<Engine::Transform> cameraTransform;
  Engine::Ptr<Engine::Transform> currentLookAtTarget;
  Engine::Vector3 moveDirection{0.0f};
  Engine::Vector3 rotateDirection{0.0f};
  Engine::Vector3 velocity{0.0f};
  Engine::Vector3 lookAtPosition{0.0f};
  float acceleration = 0.0f;
  Engine::Tweening::Tween rotationTween;
  bool isEnabled = true;
  bool isLookAtTargetEnabled = false;

  void Awake() override;
  void Move(const Engine::Vector2& axis) override;
  bool IsEnabled() const override { return isEnabled; }
  // Only stores the flag and switches the body; the motion state is kept.
  void SetIsEnabled(bool value) override;
  float GetCurrentVelocity() const;
  float GetSpeed() const override { return GetCurrentVelocity(); }
  bool IsMoving() const override { return GetCurrentVelocity() > kMovingSpeed; }
  float MoveSpeed() const override { return moveSpeed; }
  // Unclamped, and the same in every location.
  float GetRelativeSpeed() const override { return moveSpeed > 0.0f ? GetCurrentVelocity() / moveSpeed : 0.0f; }
};
