/*
 * Moves and turns the hero from a joystick axis, relative to the camera. Each Move call first
 * computes the direction, acceleration and step and passes them to the character controller, then
 * turns the body using those same values, so the two halves must stay in that order. Init binds
 * the speed and rotation stats from the owner, with a default holder for what is missing. While
 * disabled, Move does nothing and the motion state is zero.
 */
#include "game/Core/Characters/Player/PlayerMoveController.h"

#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Stats/IPlayerMoveSpeedStatValue.h"
#include "game/Core/Characters/Stats/IRotateTimeStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Characters::Player {

using ::Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder;

// The default stats exist from construction, so the getters below have values even before Init
// runs.
PlayerMoveController::PlayerMoveController() : defaults(std::make_unique<PlayerStatsHolder>()) {}

PlayerMoveController::~PlayerMoveController() = default;

void PlayerMoveController::Awake() {
  if (!characterController) characterController = GetComponent<Engine::CharacterController>();
}

void PlayerMoveController::OnDestroy() { rotationTween.Kill(); }

// Each stat is looked up separately: a missing one is logged and replaced by the defaults, while
// the other still comes from the owner.
void PlayerMoveController::Init(const ::Core::Characters::IStatsOwner& owner) {
  namespace Svc = ::Infrastructure::Services;
  if (Svc::Service::Has<Svc::GlobalData>()) Svc::Service::SetTo(globalData);
  ::Core::Characters::IPlayerMoveSpeedStatValue* moveSpeed = nullptr;
  if (owner.TryGetStats(moveSpeed)) {
    playerMoveSpeedStat = moveSpeed;
  } else {
    Engine::Log::Error("IPlayerMoveSpeedStatValue not find", this);
    playerMoveSpeedStat = defaults.get();
  }
  ::Core::Characters::IRotateTimeStatValue* rotateTime = nullptr;
  if (owner.TryGetStats(rotateTime)) {
    rotateTimeStat = rotateTime;
  } else {
    Engine::Log::Error("IRotateTimeStatValue not find", this);
    rotateTimeStat = defaults.get();
  }
  // Taken once here; with no main camera at this point, movement follows the world axes.
  if (auto camera = Engine::Camera::main()) cameraTransform = camera->transform();
}

float PlayerMoveController::MoveSpeed() const {
  return (playerMoveSpeedStat ? playerMoveSpeedStat : defaults.get())->MoveSpeed();
}
float PlayerMoveController::MinInput() const {
  return (playerMoveSpeedStat ? playerMoveSpeedStat : defaults.get())->MinInput();
}
float PlayerMoveController::RotateTime() const { return (rotateTimeStat ? rotateTimeStat : defaults.get())->RotateTime(); }
float PlayerMoveController::Acceleration(float inputLength) const {
  return (playerMoveSpeedStat ? playerMoveSpeedStat : defaults.get())->AccelerationCurve().Evaluate(inputLength);
}

void PlayerMoveController::Move(const Engine::Vector2& axis) {
  if (!isEnabled) return;
  ApplyMovement(axis);
  ApplyRotation(axis);
}

void PlayerMoveController::ApplyMovement(const Engine::Vector2& axis) {
  // Only the yaw is used, so the camera's tilt neither slows the hero nor pushes it into the
  // ground. With a yaw of 90, stick up (0, 1) becomes the world direction (1, 0, 0).
  const float yaw = cameraTransform ? cameraTransform->eulerAngles().y : 0.0f;
  Engine::Vector3 input(axis.x, 0.0f, axis.y);
  // Stops diagonals from being faster: (1, 1) has length 1.41 and becomes (0.71, 0.71), while a
  // half push stays at 0.5 for the curve below.
  if (Engine::SqrMagnitude(input) > 1.0f) input /= Engine::Magnitude(input);
  moveDirection = Engine::Euler(0.0f, yaw, 0.0f) * input;
  acceleration = Acceleration(Engine::Magnitude(moveDirection));
  const float dt = Engine::Time::deltaTime();
  // A distance for this frame, not a speed: at speed 5, acceleration 1 and 0.02 s the step is 0.1.
  const float step = MoveSpeed() * acceleration * dt;
  velocity.x = moveDirection.x * step;
  velocity.z = moveDirection.z * step;
  // Not accumulated: the body sinks at gravity's size a second until the ground stops it.
  velocity.y = Engine::Physics::gravity().y * dt;
  if (characterController && characterController->enabled()) characterController->Move(velocity);
}

void PlayerMoveController::ApplyRotation(const Engine::Vector2& axis) {
  // Below the minimum input the body keeps its facing, unless it has a target to look at, which it
  // follows even when standing.
  if (Engine::Magnitude(axis) < MinInput() && !isLookAtTargetEnabled) return;
  inputLookAtPosition = Engine::Vector3(moveDirection.x, 0.0f, moveDirection.z) *
                        (Engine::Time::deltaTime() * MoveSpeed() * acceleration);
  Engine::Transform* body = characterController ? characterController->transform() : transform();
  // With look-at on but no target left, the body turns towards its movement again.
  const Engine::Vector3 point = isLookAtTargetEnabled && currentLookAtTarget ? currentLookAtTarget->position()
                                                                              : body->position() + inputLookAtPosition;
  // The previous frame's turn is dropped, so only one tween drives the rotation.
  rotationTween.Kill();
  rotationTween = Engine::Tweening::DOLookAt(*body, point, RotateTime(), Engine::Tweening::AxisConstraint::Y, Engine::Vec3::up);
  // A tween takes its first step on the frame after it is made, and this one is made anew every
  // frame: it takes this frame's step at once, or the body would never turn.
  rotationTween.Goto(Engine::Time::deltaTime(), true);
}

void PlayerMoveController::SetIsEnabled(bool value) {
  isEnabled = value;
  if (characterController) characterController->SetEnabled(value);
  // The values are cleared because Move returns early while disabled and would leave the last
  // step's in place.
  if (!value) {
    velocity = Engine::Vector3(0.0f);
    acceleration = 0.0f;
    moveDirection = Engine::Vector3(0.0f);
  }
}

float PlayerMoveController::GetCurrentVelocity() const {
  if (!characterController || !characterController->enabled()) return 0.0f;
  // The controller's own velocity is used because the velocity member holds a per-frame step. The
  // vertical part is dropped, so sinking does not count as walking.
  Engine::Vector3 v = characterController->velocity();
  v.y = 0.0f;
  return Engine::Magnitude(v);
}

float PlayerMoveController::GetRelativeSpeed() const {
  const float speed = MoveSpeed();
  // Guards the division below against a zero speed stat.
  if (speed <= 0.0f) return 0.0f;
  const float top =
      globalData && globalData->saveData->lastLocation.value() == LocationKey::CT_City ? kCityAnimationSpeed : 1.0f;
  // At speed 5 and a measured 2.5 the ratio is 0.5; anything faster than the stat is capped at 1
  // before the location's factor is applied.
  return Engine::Mathf::Clamp01(GetCurrentVelocity() / speed) * top;
}

void PlayerMoveController::EnableFullBodyLookAt(Engine::Transform* target, std::function<void()> /*callback*/) {
  currentLookAtTarget = target;
  isLookAtTargetEnabled = true;
}

void PlayerMoveController::DisableLookAtTarget() {
  currentLookAtTarget.reset();
  isLookAtTargetEnabled = false;
}

}  // namespace Core::Characters::Player
