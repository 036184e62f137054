#pragma once
// The monowheel's movement while the player rides it: faster than walking, with authored
// acceleration and braking, rolling on along the last direction after the stick is released,
// turning faster the faster it goes, leaning with speed and into turns, and spinning its wheel.
#include <functional>

#include "engine/core/Core.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/physics/CharacterController.h"
#include "game/Core/Characters/IMoveController.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Infrastructure::Services {
class InputSystem;
}

namespace Core::TrafficSystem {

class MonowheelMoveController : public Engine::Behaviour, public ::Core::Characters::IMoveController {
 public:
  static constexpr float kMovingSpeed = 0.05f;

  Engine::Ptr<Engine::CharacterController> characterController;
  float speedMultiplier = 1.5f;
  float startMoveAcceleration = 0.0f;
  float endMoveAcceleration = 0.0f;
  Engine::AnimationCurve rotateSpeedMultiplayer;
  Engine::Ptr<Engine::Transform> tiltTarget;
  float tiltLerpSpeed = 5.0f;
  bool forwardTiltEnable = true;
  Engine::Vector3 forwardTiltDirection{0.0f};
  float maxForwardTilt = 0.0f;
  bool sideTiltEnable = true;
  Engine::Vector3 sideTiltDirection{0.0f};
  float maxSideTilt = 0.0f;
  Engine::Ptr<Engine::Transform> wheel;
  Engine::Vector3 wheelRotateDirection{0.0f};
  float wheelRotateSpeed = 5.0f;
  ::Infrastructure::Services::InputSystem* inputService = nullptr;
  Engine::Ptr<Engine::Transform> cameraTransform;
  Engine::Vector3 lastDelta{0.0f};
  float playerSpeed = 0.0f;
  float curSpeed = 0.0f;
  bool IsControlSpeed = true;
  bool IsControlMove = true;
  bool IsControlRotate = true;

  void Awake() override;
  void Update() override;

  // Takes the rider's walking speed once: a later change of the stat counts from the next seating.
  void Init(::Core::Characters::Player::Hero* player);

  bool IsMoving() const override { return curSpeed > kMovingSpeed; }
  bool IsEnabled() const override { return isEnabled; }
  void SetIsEnabled(bool value) override;
  float MoveSpeed() const override { return speedMultiplier * playerSpeed; }
  float GetRelativeSpeed() const override;
  float GetSpeed() const override;
  void Move(const Engine::Vector2& axis) override;
  void EnableFullBodyLookAt(Engine::Transform* /*target*/, std::function<void()> /*callback*/) override {}
  void DisableLookAtTarget() override {}

 private:
  Engine::Vector3 CameraRelative(float x, float y) const;
  void SpeedStep(const Engine::Vector3& direction);
  void LeanStep(const Engine::Vector3& direction);
  void TurnStep(const Engine::Vector3& direction);
  void SpinWheel();

  bool isEnabled = false;
};

}  // namespace Core::TrafficSystem
