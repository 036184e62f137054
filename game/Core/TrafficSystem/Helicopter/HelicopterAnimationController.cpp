/*
 * Runs two independent effects from coroutines. One loop leans the body each frame while the owner
 * is controlled; another turns the rotor at curMainRotorSpeed, which SpinUp and SpinDown change
 * over time. StartEngine and StopEngine swap these routines through their stored handles, so the
 * two never drive the speed together.
 */
#include "game/Core/TrafficSystem/Helicopter/HelicopterAnimationController.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMoveController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSteering.h"

namespace Core::TrafficSystem {

void HelicopterAnimationController::Init(HelicopterController* owner) {
  helicopterController = owner;
  cameraTransform = HelicopterSteering::MainCameraTransform();
  inputService = HelicopterSteering::Input();
  // A repeated Init replaces the loop; two loops would lean the body twice a frame.
  StopRoutine(rotateGfxRoutine);
  rotateGfxRoutine = StartCoroutine(RotateGfxLoop());
}

void HelicopterAnimationController::StopRoutine(Engine::RoutineHandle& handle) {
  StopCoroutine(handle);
  handle = {};
}

Engine::Routine HelicopterAnimationController::RotateGfxLoop() {
  while (true) {
    if (helicopterController && helicopterController->IsControlled) RotateGfx(HelicopterSteering::Axis(inputService));
    co_await Engine::NextFrame{};
  }
}

void HelicopterAnimationController::RotateGfx(const Engine::Vector2& input) {
  if (!gfx || !followTarget) return;
  const float dt = Engine::Time::deltaTime();
  // The point rests gfxRotatePointUpOffset above the body and moves sideways with the input. At 5
  // up and 5 across, a level helicopter with the body at its origin settles at a lean of 45
  // degrees.
  const Engine::Vector3 base = gfx->position() + Engine::Vec3::up * gfxRotatePointUpOffset;
  Engine::Vector3 target = base;
  float rate = gfxRotatePointDesseleration;
  const float minInput = helicopterController && helicopterController->MoveController()
                             ? helicopterController->MoveController()->MinInput()
                             : HelicopterMoveController::kDefaultMinInput;
  if (Engine::Magnitude(input) > minInput) {
    target = base + HelicopterSteering::CameraRelative(input, cameraTransform.get()) * gfxRotatePointRangeOffset;
    rate = gfxRotatePointAsseleration;
  }
  // The lerp is unclamped, so the factor is limited here: a frame of 0.25 seconds at rate 5 gives
  // 1.25 and would overshoot the target.
  const float k = Engine::Mathf::Clamp01(dt * rate);
  followTarget->SetPosition(Engine::LerpUnclamped(followTarget->position(), target, k));
  // Taken into the helicopter's own space because the result is set as the body's local rotation.
  const Engine::Vector3 local = Engine::Normalized(transform()->InverseTransformPoint(followTarget->position()));
  const Engine::Quaternion wanted = Engine::FromToRotation(Engine::Vec3::up, local);
  gfx->SetLocalRotation(Engine::Lerp(gfx->localRotation(), wanted, dt * gfxAlignToRotatePointSpeed));
}

Engine::RoutineHandle HelicopterAnimationController::StartEngine(float seconds) {
  StopRoutine(rotorRoutine);
  // A spin-down still running would stop rotorRoutine at its end, and with it the rotor started
  // here.
  StopRoutine(stopEngineRoutine);
  StopRoutine(startEngineRoutine);
  rotorRoutine = StartCoroutine(RotorRoutine());
  startEngineRoutine = StartCoroutine(SpinUp(seconds));
  return startEngineRoutine;
}

Engine::RoutineHandle HelicopterAnimationController::StopEngine(float seconds) {
  // rotorRoutine is left running so that the blades visibly slow down; SpinDown stops it at the
  // end.
  StopRoutine(startEngineRoutine);
  StopRoutine(stopEngineRoutine);
  stopEngineRoutine = StartCoroutine(SpinDown(seconds));
  return stopEngineRoutine;
}

Engine::Routine HelicopterAnimationController::RotorRoutine() {
  while (true) {
    if (mainRotor) mainRotor->Rotate(Engine::Vec3::up, curMainRotorSpeed * Engine::Time::deltaTime());
    co_await Engine::NextFrame{};
  }
}

Engine::Routine HelicopterAnimationController::SpinUp(float seconds) {
  if (spinHelicopterParticle) spinHelicopterParticle->Play();
  const float from = curMainRotorSpeed;
  const float to = mainRotorRotationSpeed;
  float t = 0.0f;
  while (t < seconds) {
    // Blends from the current speed: from 200 to 600 with the curve at 0.5 gives 400. With zero
    // seconds the loop is skipped, so nothing divides by zero.
    curMainRotorSpeed = from + (to - from) * Engine::Mathf::Clamp01(mainRotorStartCurve.Evaluate(t / seconds));
    if (spinHelicopterParticle) spinHelicopterParticle->main.startColor = spinHelicopterParticleColor.Evaluate(t / seconds);
    t += Engine::Time::deltaTime();
    co_await Engine::NextFrame{};
  }
}

Engine::Routine HelicopterAnimationController::SpinDown(float seconds) {
  const float from = curMainRotorSpeed;
  float t = 0.0f;
  while (t < seconds) {
    // The stop curve gives the share of speed already lost: from 600 with the curve at 0.25 leaves
    // 450. The colour gradient runs backwards meanwhile.
    curMainRotorSpeed = from - from * Engine::Mathf::Clamp01(mainRotorStopCurve.Evaluate(t / seconds));
    if (spinHelicopterParticle)
      spinHelicopterParticle->main.startColor = spinHelicopterParticleColor.Evaluate(1.0f - t / seconds);
    t += Engine::Time::deltaTime();
    co_await Engine::NextFrame{};
  }
  // The rotor keeps turning at its last speed through this tail, and IsRotorTurning stays true
  // until it is over.
  co_await Engine::WaitForSeconds{kSpinDownTail};
  StopRoutine(rotorRoutine);
  // Live particles finish on their own.
  if (spinHelicopterParticle) spinHelicopterParticle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}

}  // namespace Core::TrafficSystem
