/*
 * Splits driving between two clocks: Update works out curSpeed and turns the transform, and
 * FixedUpdate writes that speed to the body as a velocity along the cart's forward axis. Both
 * halves read the same stick and ask IsReversing, so the turn and the velocity agree on the
 * direction. The animation and IsMoving go by the speed measured on the body instead of curSpeed.
 */
#include "game/Core/TrafficSystem/Cart/CartMoveController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TrafficSystem {

namespace Svc = ::Infrastructure::Services;

void CartMoveController::Init() {
  inputService = Svc::Service::Find<Svc::InputSystem>();
  body = GetComponent<Engine::Rigidbody>();
  if (auto camera = Engine::Camera::main()) cameraTransform = camera->transform();
  if (auto* factory = Svc::Service::Find<Svc::GameFactory>()) player = factory->Player();
  maxCurSpeed = moveSpeed;
}

Engine::Vector2 CartMoveController::Axis() const { return inputService ? inputService->Axis() : Engine::Vector2(0.0f); }

Engine::Vector3 CartMoveController::InputDirection(const Engine::Vector2& axis) const {
  // Only the yaw is used, so a camera looking down does not tilt the direction into the ground.
  const float yaw = cameraTransform ? cameraTransform->eulerAngles().y : 0.0f;
  return Engine::Euler(0.0f, yaw, 0.0f) * Engine::Vector3(axis.x, 0.0f, axis.y);
}

// With moveBackAngle at 90, a stick 60 degrees off the cart's back reverses, while one at exactly
// 90 drives forward.
bool CartMoveController::IsReversing(const Engine::Vector2& axis) const {
  // Engine::Angle reads 0 for a zero vector, so an idle stick reverses.
  return Engine::Angle(InputDirection(axis), -transform()->forward()) < moveBackAngle;
}

void CartMoveController::Update() { Tick(Axis(), Engine::Time::deltaTime()); }

void CartMoveController::FixedUpdate() {
  // isWork holds back only the velocity; Tick still runs every frame.
  if (isWork) Move(Axis());
}

void CartMoveController::Tick(const Engine::Vector2& axis, float deltaTime) {
  const bool reversing = IsReversing(axis);
  const bool pushed = Engine::Magnitude(axis) > minInput;
  maxCurSpeed = reversing ? moveBackMaxSpeed : moveSpeed;
  // At the cap the speed falls for a frame and then rises again: with steps of 0.02 seconds it
  // goes 3, 2.96, then 3.06 clamped to 3.
  if (pushed && maxCurSpeed > curSpeed && isEnabled) {
    curSpeed += acceleration * deltaTime;
  } else {
    curSpeed -= decceleration * deltaTime;
  }
  // A released stick counts as reversing, so a cart at speed 3 drops to the limit of 2 in that
  // frame and slows by decceleration from there.
  curSpeed = Engine::Mathf::Clamp(curSpeed, 0.0f, maxCurSpeed);
  if (isEnabled && player && player->animator) {
    const float relative = GetRelativeSpeed();
    player->animator->PlayInCartMoveAnimation(reversing ? -relative : relative, relative > kMovingRelativeSpeed);
  }
  if (!pushed || !isEnabled) return;
  Engine::Vector3 target = InputDirection(axis);
  // In reverse the cart turns its back to the stick, so the target is flipped to keep the front
  // facing away.
  if (reversing) target = -target;
  target = Engine::Normalized(target);
  if (Engine::Magnitude(target) <= kMinDirectionLength) return;
  transform()->SetRotation(
      Engine::Slerp(transform()->rotation(), Engine::LookRotation(target), deltaTime * rotateSpeed));
}

void CartMoveController::Move(const Engine::Vector2& axis) {
  if (Engine::Magnitude(axis) <= minInput || !body) return;
  Engine::Vector3 velocity = transform()->forward() * curSpeed;
  if (IsReversing(axis)) velocity = -velocity;
  // The vertical speed stays with the physics, so the cart can still fall.
  velocity.y = body->velocity().y;
  body->SetVelocity(velocity);
}

float CartMoveController::GetSpeed() const {
  if (!body) return 0.0f;
  Engine::Vector3 velocity = body->velocity();
  velocity.y = 0.0f;
  return Engine::Magnitude(velocity);
}

float CartMoveController::GetRelativeSpeed() const { return Engine::Mathf::InverseLerp(0.0f, moveSpeed, GetSpeed()); }

// The callback is never called, so nothing may wait for it.
void CartMoveController::EnableFullBodyLookAt(Engine::Transform*, std::function<void()>) {
  Engine::Log::Error("CartMoveController.EnableFullBodyLookAt: the method or operation is not implemented.", this);
}

void CartMoveController::DisableLookAtTarget() {
  Engine::Log::Error("CartMoveController.DisableLookAtTarget: the method or operation is not implemented.", this);
}

}  // namespace Core::TrafficSystem
