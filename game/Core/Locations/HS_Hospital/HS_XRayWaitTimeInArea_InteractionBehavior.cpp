#include "game/Core/Locations/HS_Hospital/HS_XRayWaitTimeInArea_InteractionBehavior.h"

#include "engine/math/Mathf.h"

namespace Core::Locations::HS_Hospital {

using Base = Core::Interactable::InteractionBehavior::WaitTimeInArea_InteractionBehavior;

HS_XRayWaitTimeInArea_InteractionBehavior::HS_XRayWaitTimeInArea_InteractionBehavior() {
  isHideInteractableArea = true;
  isWork = true;
  useProgressBar = true;
  interactionTimeTick = 0.1f;
  interactionAddValue = 0.1f;
}

float HS_XRayWaitTimeInArea_InteractionBehavior::Progress() const {
  return interactionTime > 0.0f ? interactionTimePassed / interactionTime : 1.0f;
}

Engine::Vector3 HS_XRayWaitTimeInArea_InteractionBehavior::ScannerHome() const {
  Engine::Transform* parent = xrayScanner ? xrayScanner->parent() : nullptr;
  return parent ? parent->TransformPoint(scannerHomeLocalPosition) : scannerHomeLocalPosition;
}

void HS_XRayWaitTimeInArea_InteractionBehavior::DoNeedInteraction() {
  // Homes and the frame tick are set before the base runs: a worker already standing in a shown
  // area starts at once inside it.
  if (xrayMachine) machineHomePosition = xrayMachine->position();
  if (xrayScanner) scannerHomeLocalPosition = xrayScanner->localPosition();
  interactionTimeTick = kFrameTick;
  interactionAddValue = kFrameTick;
  Base::DoNeedInteraction();
}

void HS_XRayWaitTimeInArea_InteractionBehavior::StartInteraction() {
  StopCoroutine(animationRoutine);
  animationRoutine = StartCoroutine(AnimationRoutine());
  Base::StartInteraction();
}

void HS_XRayWaitTimeInArea_InteractionBehavior::StopInteraction() {
  Base::StopInteraction();
  workCharacter = nullptr;
  StopAnimation();
  StopEffect();
}

void HS_XRayWaitTimeInArea_InteractionBehavior::CompleteInteraction() {
  // Stopped and put home first: the owner may start the step again from the completion event.
  StopAnimation();
  StopEffect();
  if (xrayMachine) xrayMachine->SetPosition(machineHomePosition);
  if (xrayScanner) xrayScanner->SetLocalPosition(scannerHomeLocalPosition);
  Base::CompleteInteraction();
}

void HS_XRayWaitTimeInArea_InteractionBehavior::StopAnimation() { StopCoroutine(animationRoutine); }

void HS_XRayWaitTimeInArea_InteractionBehavior::StopEffect() {
  if (processVFX) processVFX->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}

Engine::Routine HS_XRayWaitTimeInArea_InteractionBehavior::AnimationRoutine() {
  if (xrayMachine) co_await Move(xrayMachine, machineHomePosition, xrayMachineTargetPoint, 0.0f, 0.25f);
  if (xrayScanner) co_await Move(xrayScanner, ScannerHome(), xrayScannerTargetPoint, 0.25f, 0.5f);
  if (processVFX) processVFX->Play();
  if (xrayScanner) co_await Move(xrayScanner, xrayScanner->position(), ScannerHome(), 0.5f, 0.75f);
  StopEffect();
  if (xrayMachine) co_await Move(xrayMachine, xrayMachine->position(), machineHomePosition, 0.75f, 1.0f);
}

Engine::Routine HS_XRayWaitTimeInArea_InteractionBehavior::Move(Engine::Ptr<Engine::Transform> moved, Engine::Vector3 from,
                                                                Engine::Ptr<Engine::Transform> to, float lower,
                                                                float upper) {
  if (!to) co_return;
  co_await Move(moved, from, to->position(), lower, upper);
}

Engine::Routine HS_XRayWaitTimeInArea_InteractionBehavior::Move(Engine::Ptr<Engine::Transform> moved, Engine::Vector3 from,
                                                                Engine::Vector3 to, float lower, float upper) {
  while (moved && Progress() <= upper) {
    const float share = Engine::Mathf::Clamp01((Progress() - lower) / (upper - lower));
    moved->SetPosition(Engine::LerpUnclamped(from, to, share));
    co_await Engine::NextFrame{};
  }
  // A move whose range was passed between frames, or before a returning worker resumed, still
  // ends where it should.
  if (moved) moved->SetPosition(to);
}

}  // namespace Core::Locations::HS_Hospital
