#pragma once
// Moves the player's helicopter: the climb after take-off, joystick flight with acceleration and
// braking and camera-relative steering, the automatic approach to a pad and the descent onto it.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/physics/CharacterController.h"
#include "engine/routines/Routine.h"

namespace Infrastructure::Services {
class InputSystem;
}

namespace Core::TrafficSystem {

class HelicopterController;

class HelicopterMoveController : public Engine::Behaviour {
 public:
  static constexpr float kDefaultMinInput = 0.05f;
  static constexpr float kAutoMoveRotateFactor = 3.0f;

  // Moves the helicopter with collisions; off while it is parked.
  Engine::Ptr<Engine::CharacterController> characterController;
  float moveSpeed = 5.0f;
  float acceleration = 5.0f;
  float decceleration = 2.0f;
  float rotateSpeed = 2.0f;
  float minInput = kDefaultMinInput;
  float riseHeight = 20.0f;
  Engine::AnimationCurve riseCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float riseTime = 2.0f;
  Engine::AnimationCurve landCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float landTime = 2.0f;
  float autoMovePrecission = 2.0f;
  float curSpeed = 0.0f;
  float defaultRotateSpeed = 0.0f;
  float autoMoveRotateSpeed = 0.0f;
  ::Infrastructure::Services::InputSystem* inputService = nullptr;
  Engine::Ptr<HelicopterController> helicopterController;
  Engine::Ptr<Engine::Transform> cameraTransform;

  float MinInput() const { return minInput; }

  void Init(HelicopterController* owner);
  // Climbs riseHeight along the curve, which is not clamped; no final placement.
  Engine::RoutineHandle Rise();
  // Flies itself towards the spot until within autoMovePrecission of it on the ground plane.
  Engine::RoutineHandle MoveToTarget(Engine::Transform* spot);
  // Descends onto the spot's position and rotation along the clamped curve; no final placement.
  Engine::RoutineHandle Land(Engine::Transform* spot);
  void CharacterControllerControll(bool isEnabled);
  // One frame of flight with the input in place of the joystick axis.
  void UpdateMove(const Engine::Vector2& input);

 protected:
  void Update() override;

 private:
  Engine::Routine RiseRoutine();
  Engine::Routine MoveToTargetRoutine(Engine::Ptr<Engine::Transform> spot);
  Engine::Routine LandRoutine(Engine::Ptr<Engine::Transform> spot);
};

}  // namespace Core::TrafficSystem
