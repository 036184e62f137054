// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include "game/Core/TrafficSystem/Unicycle/MonowheelMoveController.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TrafficSystem {

namespace {
// Compares the squared length, so vectors shorter than about 0.00001 count as no input.
bool IsZero(const Engine::Vector3& v) { return Engine::SqrMagnitude(v) < 1e-10f; }
}  // namespace

void MonowheelMoveController::Awake() {
  if (!characterController) characterController = GetComponent<Engine::CharacterController>();
}

// Must run before the wheel can drive, since Update does nothing until it is enabled here. Without
// a walking controller playerSpeed is 0, which makes MoveSpeed 0 and holds curSpeed at 0.
void MonowheelMoveController::Init(::Core::Characters::Player::Hero* player) {
  SetIsEnabled(true);
  inputService = ::Infrastructure::Services::Service::Find<::Infrastructure::Services::InputSystem>();
  if (auto camera = Engine::Camera::main()) cameraTransform = camera->transform();
  auto* walking = player ? player->DefaultMoveController() : nullptr;
  playerSpeed = walking ? walking->MoveSpeed() : 0.0f;
}

void MonowheelMoveController::SetIsEnabled(bool value) {
  isEnabled = value;
  if (characterController) characterController->SetEnabled(value);
}

// Horizontal speed the character controller reports, as opposed to curSpeed, the speed asked for.
// Forward lean and wheel spin use this one; turning uses curSpeed.
float MonowheelMoveController::GetSpeed() const {
  if (!characterController) return 0.0f;
  Engine::Vector3 v = characterController->velocity();
  v.y = 0.0f;
  return Engine::Magnitude(v);
}

float MonowheelMoveController::GetRelativeSpeed() const {
  const float top = MoveSpeed();
  return top > 0.0f ? GetSpeed() / top : 0.0f;
}

Engine::Vector3 MonowheelMoveController::CameraRelative(float x, float y) const {
  // Only the yaw is taken, so the camera's pitch cannot tilt the direction off the ground plane.
  float yaw = cameraTransform ? cameraTransform->eulerAngles().y : 0.0f;
  if (yaw < 0.0f) yaw += 360.0f;
  Engine::Vector3 v = Engine::AngleAxis(yaw, Engine::Vec3::up) * Engine::Vector3(x, 0.0f, y);
  // Shortens but never lengthens: a diagonal (1, 1) of length 1.41 becomes 1, while a half push
  // stays 0.5.
  if (Engine::SqrMagnitude(v) > 1.0f) v /= Engine::Magnitude(v);
  return v;
}

void MonowheelMoveController::Update() {
  if (!isEnabled) return;
  const Engine::Vector3 keys =
      CameraRelative(Engine::Input::GetAxisRaw("Horizontal"), Engine::Input::GetAxisRaw("Vertical"));
  const Engine::Vector2 stick = inputService ? inputService->Axis() : Engine::VirtualInput::GetAxis2D();
  const Engine::Vector3 direction = CameraRelative(stick.x, stick.y);
  // Runs before the move, so this frame's move already uses the new speed.
  if (IsControlSpeed) SpeedStep(direction);
  if (IsControlMove) {
    // The on-screen joystick does not feed the raw axes, so it counts as held input too:
    // otherwise a phone player could never steer.
    if (!IsZero(keys) || !IsZero(direction)) lastDelta = direction;
    // With no input lastDelta keeps its value while curSpeed falls, which is what makes the wheel
    // coast.
    Move(Engine::Vector2(lastDelta.x, lastDelta.z));
  }
  if (IsControlRotate) {
    // The lean takes the current input, so the side tilt eases out on release; the turn takes
    // lastDelta and goes on while coasting.
    LeanStep(direction);
    TurnStep(lastDelta);
  }
}

void MonowheelMoveController::SpeedStep(const Engine::Vector3& direction) {
  const float dt = Engine::Time::deltaTime();
  // How far the stick is pushed does not matter here. With a walking speed of 4 and a multiplier
  // of 1.5 the top is 6, reached from rest in 2 seconds at an acceleration of 3.
  curSpeed += IsZero(direction) ? -endMoveAcceleration * dt : startMoveAcceleration * dt;
  curSpeed = Engine::Mathf::Clamp(curSpeed, 0.0f, MoveSpeed());
}

void MonowheelMoveController::Move(const Engine::Vector2& axis) {
  if (characterController && characterController->enabled()) {
    // The axis length scales the speed: a push of 0.5 at a curSpeed of 6 asks for 3.
    characterController->SimpleMove(Engine::Vector3(axis.x * curSpeed, 0.0f, axis.y * curSpeed));
  }
  SpinWheel();
}

void MonowheelMoveController::LeanStep(const Engine::Vector3& direction) {
  if (!tiltTarget) return;
  float side = 0.0f;
  if (sideTiltEnable && !IsZero(direction)) {
    side = Engine::SignedAngle(direction, transform()->forward(), Engine::Vec3::up);
    side = Engine::Mathf::Clamp(side, -maxSideTilt, maxSideTilt);
  }
  const float top = MoveSpeed();
  // At half the top speed with maxForwardTilt 10 this gives 5; the clamp keeps a faster reading
  // from leaning beyond the maximum.
  const float forward =
      forwardTiltEnable && top > 0.0f ? maxForwardTilt * Engine::Mathf::Clamp01(GetSpeed() / top) : 0.0f;
  const Engine::Quaternion wanted = Engine::Euler(forwardTiltDirection * forward + sideTiltDirection * side);
  // Covers a share of the remaining angle each frame: at tiltLerpSpeed 5 and a 0.02 second frame,
  // a tenth of it.
  tiltTarget->SetLocalRotation(
      Engine::Slerp(tiltTarget->localRotation(), wanted, Engine::Time::deltaTime() * tiltLerpSpeed));
}

void MonowheelMoveController::TurnStep(const Engine::Vector3& direction) {
  if (IsZero(direction)) return;
  const float top = MoveSpeed();
  const float ratio = top > 0.0f ? curSpeed / top : 0.0f;
  // At curSpeed 0 this is 0, so a standing wheel does not turn. With curSpeed 3, a curve value of
  // 2 and a 0.02 second frame it is 0.12 of the way to the direction.
  const float t = curSpeed * rotateSpeedMultiplayer.Evaluate(ratio) * Engine::Time::deltaTime();
  transform()->SetRotation(Engine::Lerp(transform()->rotation(), Engine::LookRotation(direction), t));
}

void MonowheelMoveController::SpinWheel() {
  if (!wheel) return;
  const float top = MoveSpeed();
  // Follows the reported speed, so the wheel stops turning when the controller reports no
  // horizontal movement, even if curSpeed is still above 0.
  const float ratio = top > 0.0f ? GetSpeed() / top : 0.0f;
  wheel->Rotate(wheelRotateDirection * (wheelRotateSpeed * ratio * Engine::Time::deltaTime()), Engine::Space::Self);
}

}  // namespace Core::TrafficSystem
