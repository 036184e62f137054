/*
 * Moves the helicopter in two ways. Steered flight goes through UpdateMove, fed once per frame by
 * the joystick or by the approach to a pad, while rising and landing place the helicopter directly
 * along a timed curve. Both kinds of steering share curSpeed and rotateSpeed, so the approach
 * swaps the turn rate and puts it back, and a landing resets the speed. Init must run before any
 * flight, as it derives the turn rates and finds the camera and the input.
 */
#include "game/Core/TrafficSystem/Helicopter/HelicopterMoveController.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterAnimationController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSteering.h"

namespace Core::TrafficSystem {

namespace {
// Leaves height out, so a pad counts as reached from above: an offset of (3, 20, 4) gives 5.
float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
  a.y = 0.0f;
  b.y = 0.0f;
  return Engine::Distance(a, b);
}
}  // namespace

void HelicopterMoveController::Init(HelicopterController* owner) {
  helicopterController = owner;
  defaultRotateSpeed = rotateSpeed;
  autoMoveRotateSpeed = rotateSpeed * kAutoMoveRotateFactor;
  cameraTransform = HelicopterSteering::MainCameraTransform();
  inputService = HelicopterSteering::Input();
  CharacterControllerControll(false);
  // At flying height the helicopter's trigger sweeps the ground below it.
  if (owner && owner->interactor)
    owner->interactor->transform()->SetPosition(transform()->position() - Engine::Vec3::up * riseHeight);
}

void HelicopterMoveController::CharacterControllerControll(bool isEnabled) {
  if (characterController) characterController->SetEnabled(isEnabled);
}

void HelicopterMoveController::Update() {
  if (helicopterController && helicopterController->IsControlled) UpdateMove(HelicopterSteering::Axis(inputService));
}

void HelicopterMoveController::UpdateMove(const Engine::Vector2& input) {
  const float dt = Engine::Time::deltaTime();
  const float magnitude = Engine::Magnitude(input);
  // The input's strength only decides between speeding up and braking; it does not scale the
  // speed. With an acceleration of 5, a 0.02 second frame adds 0.1.
  curSpeed += magnitude > minInput ? dt * acceleration : -dt * decceleration;
  // The lower bound keeps braking from turning into backward flight.
  curSpeed = Engine::Mathf::Clamp(curSpeed, 0.0f, moveSpeed);
  // Movement follows the nose, not the input, so a change of direction is flown as a curve.
  const Engine::Vector3 motion = transform()->forward() * dt * curSpeed;
  if (characterController && characterController->enabled()) {
    characterController->Move(motion);
  } else {
    transform()->SetPosition(transform()->position() + motion);
  }
  // Without input there is no direction to look along, so the heading stays as it is while the
  // helicopter slows down.
  if (magnitude <= 0.0f) return;
  const Engine::Vector3 direction = HelicopterSteering::CameraRelative(input, cameraTransform.get());
  const Engine::Quaternion wanted = Engine::LookRotation(Engine::Normalized(direction));
  // Turns by a share of what is left, so the turn eases out: a rotateSpeed of 2 and a 0.02 second
  // frame cover 4 percent.
  transform()->SetRotation(Engine::Lerp(transform()->rotation(), wanted, dt * rotateSpeed));
}

Engine::RoutineHandle HelicopterMoveController::Rise() { return StartCoroutine(RiseRoutine()); }

Engine::RoutineHandle HelicopterMoveController::MoveToTarget(Engine::Transform* spot) {
  return StartCoroutine(MoveToTargetRoutine(Engine::Ptr<Engine::Transform>(spot)));
}

Engine::RoutineHandle HelicopterMoveController::Land(Engine::Transform* spot) {
  return StartCoroutine(LandRoutine(Engine::Ptr<Engine::Transform>(spot)));
}

Engine::Routine HelicopterMoveController::RiseRoutine() {
  const Engine::Vector3 start = transform()->position();
  const Engine::Vector3 end = start + Engine::Vec3::up * riseHeight;
  float t = 0.0f;
  while (t < riseTime) {
    // The curve value scales the climb: 0.5 with a riseHeight of 20 is 10 above the start. The
    // loop condition also rules out a division by a zero riseTime.
    transform()->SetPosition(start + (end - start) * riseCurve.Evaluate(t / riseTime));
    t += Engine::Time::deltaTime();
    co_await Engine::NextFrame{};
  }
}

Engine::Routine HelicopterMoveController::MoveToTargetRoutine(Engine::Ptr<Engine::Transform> spot) {
  rotateSpeed = autoMoveRotateSpeed;
  // The pad is tested every frame, so the approach ends if it disappears, and the normal turn rate
  // is still restored below.
  while (spot) {
    if (FlatDistance(transform()->position(), spot->position()) <= autoMovePrecission) break;
    // Only the ground components of the 3D direction: the input shrinks over the pad at height.
    const Engine::Vector3 towards = Engine::Normalized(spot->position() - transform()->position());
    // With the pad 3 units ahead along x and 4 below, the direction is (0.6, -0.8, 0) and the
    // input is (0.6, 0).
    const Engine::Vector2 input(towards.x, towards.z);
    UpdateMove(input);
    if (helicopterController && helicopterController->AnimationController())
      helicopterController->AnimationController()->RotateGfx(input);
    co_await Engine::NextFrame{};
  }
  rotateSpeed = defaultRotateSpeed;
}

Engine::Routine HelicopterMoveController::LandRoutine(Engine::Ptr<Engine::Transform> spot) {
  // Reset before the test for a pad, so the next flight starts from a standstill even when there
  // is no pad to land on.
  curSpeed = 0.0f;
  if (!spot) co_return;
  const Engine::Vector3 startPosition = transform()->position();
  const Engine::Quaternion startRotation = transform()->rotation();
  const Engine::Vector3 endPosition = spot->position();
  const Engine::Quaternion endRotation = spot->rotation();
  float t = 0.0f;
  while (t < landTime) {
    // The clamp keeps a curve that overshoots, say to 1.05, from carrying the helicopter past the
    // pad.
    const float k = Engine::Mathf::Clamp01(landCurve.Evaluate(t / landTime));
    transform()->SetPosition(startPosition + (endPosition - startPosition) * k);
    transform()->SetRotation(Engine::Lerp(startRotation, endRotation, k));
    t += Engine::Time::deltaTime();
    co_await Engine::NextFrame{};
  }
}

}  // namespace Core::TrafficSystem
