#include "game/Core/Characters/Player/PlayerThirdPersonMover.h"

#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

void PlayerThirdPersonMover::Awake() {
  if (!characterController) characterController = GetComponent<Engine::CharacterController>();
  if (auto camera = Engine::Camera::main()) cameraTransform = camera->transform();
}

void PlayerThirdPersonMover::Move(const Engine::Vector2& axis) {
  if (!isEnabled) return;
  const float yaw = cameraTransform ? cameraTransform->eulerAngles().y : 0.0f;
  Engine::Vector3 input(axis.x, 0.0f, axis.y);
  if (Engine::SqrMagnitude(input) > 1.0f) input /= Engine::Magnitude(input);
  moveDirection = Engine::Euler(0.0f, yaw, 0.0f) * input;
  acceleration = accelerationCurve.Evaluate(Engine::Magnitude(moveDirection));
  const float dt = Engine::Time::deltaTime();
  const float step = moveSpeed * acceleration * dt;
  velocity.x = moveDirection.x * step;
  velocity.z = moveDirection.z * step;
  velocity.y = Engine::Physics::gravity().y * dt;
  if (characterController && characterController->enabled()) characterController->Move(velocity);
  if (Engine::Magnitude(axis) < minInput || !characterController) return;
  rotateDirection = Engine::Vector3(moveDirection.x, 0.0f, moveDirection.z);
  if (Engine::SqrMagnitude(rotateDirection) <= 0.0f) return;
  Engine::Transform* body = characterController->transform();
  body->SetRotation(Engine::Slerp(body->rotation(), Engine::LookRotation(rotateDirection), moveSpeed * rotateTime * dt));
}

void PlayerThirdPersonMover::SetIsEnabled(bool value) {
  isEnabled = value;
  if (characterController) characterController->SetEnabled(value);
}

float PlayerThirdPersonMover::GetCurrentVelocity() const {
  if (!characterController) return 0.0f;
  Engine::Vector3 v = characterController->velocity();
  v.y = 0.0f;
  return Engine::Magnitude(v);
}
