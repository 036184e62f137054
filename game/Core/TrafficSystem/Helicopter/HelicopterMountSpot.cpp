/*
 * Drives everything that happens at one pad, from the player stepping into the boarding area to
 * the player walking away after a landing. Entering the area starts a countdown that ends in
 * Mount, which runs straight on into the rise; Dismount contains the approach and the landing.
 * Particle effects and levelling run beside these sequences, and their handles are kept so that a
 * later step can stop them. Init must come first, since it supplies the helicopter and the player
 * and connects the area's events.
 */
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Core/Characters/IMoveController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Interactions/InteractableAreaFillHelper.h"
#include "game/Core/Locations/Player/PlayerSaveHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterAnimationController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TrafficSystem {

using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

void HelicopterMountSpot::Init(Hero* player, HelicopterController* helicopterController) {
  helicopter = helicopterController;
  playerController = player;
  if (!playerSpawnpoint) playerSpawnpoint = GetComponentInChildren<::Core::Locations::PlayerSpawnpoint>(true);
  if (playerSpawnpoint) playerSpawnpoint->SetIslandType(islandType);
  if (Service::Has<GlobalData>()) globalData = Engine::Ptr<GlobalData>(Service::Get<GlobalData>());
  if (helicopterSpotTarget) helicopterSpotTarget->Init();
  Subscribe();
  if (helicopterCollider) helicopterCollider->SetActive(false);
  // Only the pad where the helicopter is parked offers boarding.
  if (helicopterMountArea) helicopterMountArea->HideImmediately();
}

void HelicopterMountSpot::OnDestroy() { Unsubscribe(); }

// The two flags keep a handler from being added twice. After a landing only the enter handler is
// off, so this adds that one and leaves the exit handler alone.
void HelicopterMountSpot::Subscribe() {
  if (!helicopterMountArea) return;
  if (!enterSubscribed) helicopterMountArea->OnEnterArea.Add(this, &HelicopterMountSpot::InteractableArea_OnEnterArea);
  if (!exitSubscribed) helicopterMountArea->OnExitArea.Add(this, &HelicopterMountSpot::InteractableArea_OnExitArea);
  enterSubscribed = exitSubscribed = true;
}

void HelicopterMountSpot::Unsubscribe() {
  if (!helicopterMountArea) return;
  helicopterMountArea->OnEnterArea.Remove(this, &HelicopterMountSpot::InteractableArea_OnEnterArea);
  helicopterMountArea->OnExitArea.Remove(this, &HelicopterMountSpot::InteractableArea_OnExitArea);
  enterSubscribed = exitSubscribed = false;
}

// Emptying the handle means a repeated call has no old routine to act on. Callers also pass
// handles that were not started yet, such as waitRoutine on the first entry.
void HelicopterMountSpot::StopRoutine(Engine::RoutineHandle& handle) {
  StopCoroutine(handle);
  handle = {};
}

void HelicopterMountSpot::SetHelicopter() {
  if (helicopter && helicopterSpot) {
    helicopter->transform()->SetPosition(helicopterSpot->position());
    helicopter->transform()->SetRotation(helicopterSpot->rotation());
  }
  if (helicopterMountArea) helicopterMountArea->Show();
  if (helicopterCollider) helicopterCollider->SetActive(true);
}

void HelicopterMountSpot::InteractableArea_OnEnterArea(::Core::Characters::IInteractableObject* character) {
  if (!dynamic_cast<Hero*>(character)) return;
  // Restarts the countdown, so that at most one is pending; two would board the hero twice.
  StopRoutine(waitRoutine);
  waitRoutine = StartCoroutine(WaitToMount());
  // The fill takes as long as the countdown, so it is full when boarding begins.
  if (helicopterMountAreaFillHelper) helicopterMountAreaFillHelper->Fill(1.0f, waitTimeToMount);
}

void HelicopterMountSpot::InteractableArea_OnExitArea(::Core::Characters::IInteractableObject* character) {
  if (!dynamic_cast<Hero*>(character)) return;
  // Leaving early cancels the boarding, and the indicator drains in half the waiting time: a 2
  // second wait drains in 1 second.
  StopRoutine(waitRoutine);
  if (helicopterMountAreaFillHelper) helicopterMountAreaFillHelper->Fill(0.0f, waitTimeToMount * 0.5f);
}

Engine::Routine HelicopterMountSpot::WaitToMount() {
  co_await Engine::WaitForSeconds{waitTimeToMount};
  // Boarding runs as its own coroutine and is not awaited, so stopping waitRoutine when the hero
  // leaves the area no longer interrupts it.
  Mount();
}

Engine::RoutineHandle HelicopterMountSpot::Mount() { return StartCoroutine(MountRoutine()); }
Engine::RoutineHandle HelicopterMountSpot::Dismount() { return StartCoroutine(DismountRoutine()); }
Engine::RoutineHandle HelicopterMountSpot::HelicopterRise() { return StartCoroutine(RiseRoutine()); }
Engine::RoutineHandle HelicopterMountSpot::HelicopterLanding() { return StartCoroutine(LandingRoutine()); }

void HelicopterMountSpot::SetPlayerMovement(bool isEnabled) {
  if (!playerController) return;
  if (auto* own = playerController->DefaultMoveController()) own->SetIsEnabled(isEnabled);
}

// Stores the pad's spawn point rather than the hero's position. Boarding passes false, which holds
// periodic saving back during the flight, and the landing sequence passes true.
void HelicopterMountSpot::SaveSpawnpoint(bool resumePeriodicSave) {
  auto* saveHelper = playerController ? playerController->PlayerSaveHelper() : nullptr;
  if (!saveHelper) return;
  saveHelper->SetIsWork(resumePeriodicSave);
  if (playerSpawnpoint) saveHelper->TrySave(playerSpawnpoint.get());
}

Engine::Routine HelicopterMountSpot::MountRoutine() {
  OnMountStart.Invoke(this);
  SaveSpawnpoint(false);
  if (helicopterMountArea) helicopterMountArea->Hide();
  if (helicopterCollider) helicopterCollider->SetActive(false);
  StopGroundEffects();
  // Not awaited: the effect takes about 8 seconds and must not hold up boarding.
  riseVFXRoutine = StartCoroutine(RiseVFX());
  SetPlayerMovement(false);
  if (helicopter) co_await helicopter->Mount(playerController.get());
  OnMountEnd.Invoke(this);
  // Whoever waits for Mount therefore also waits for the rise. Listeners get the end of mounting
  // before the start of rising.
  co_await HelicopterRise();
}

Engine::Routine HelicopterMountSpot::RiseRoutine() {
  OnHelicopterRisedStart.Invoke(this);
  co_await Engine::WaitForSeconds{kRiseDelay};
  if (helicopter) co_await helicopter->Rise();
  OnHelicopterRisedEnd.Invoke(this);
}

Engine::Routine HelicopterMountSpot::DismountRoutine() {
  OnDismountStart.Invoke(this);
  // The spawn point and the island are stored before the approach begins, so they already name
  // this pad if the sequence is cut short.
  SaveSpawnpoint(true);
  if (globalData && globalData->saveData) {
    globalData->saveData->playerIsland.SetValue(islandType);
    globalData->saveData->playerIsland.Save();
  }
  if (helicopterMountArea) {
    helicopterMountArea->Show();
    // Nothing boards while the helicopter lands here.
    helicopterMountArea->OnEnterArea.Remove(this, &HelicopterMountSpot::InteractableArea_OnEnterArea);
    // Lets Subscribe put the handler back at the end. The exit handler stays connected meanwhile.
    enterSubscribed = false;
  }
  if (helicopterCollider) helicopterCollider->SetActive(true);
  co_await HelicopterLanding();
  if (helicopter) co_await helicopter->Dismount(playerController.get());
  SetPlayerMovement(true);
  // Boarding is possible again only after the hero is out; an enter event during the exit would
  // otherwise start the countdown to another flight.
  Subscribe();
  OnDismountEnd.Invoke(this);
}

Engine::Routine HelicopterMountSpot::LandingRoutine() {
  OnHelicopterLandedStart.Invoke(this);
  if (helicopter) co_await helicopter->MoveToTarget(helicopterSpot.get());
  StopRoutine(levelOutRoutine);
  StopGroundEffects();
  // The approach leaves the model with its last steering input, so zero input is fed in beside the
  // descent.
  levelOutRoutine = StartCoroutine(LevelOutRoutine());
  landVFXRoutine = StartCoroutine(LandVFX());
  if (helicopter) co_await helicopter->Land(helicopterSpot.get());
  co_await Engine::WaitForSeconds{kLandedDelay};
  OnHelicopterLandedEnd.Invoke(this);
  // Stopped only after the landed delay, which gives the model one more second of zero input.
  StopRoutine(levelOutRoutine);
}

// Has no end of its own, so whoever starts it must stop it. The wait for the next frame is what
// keeps the loop from blocking the game.
Engine::Routine HelicopterMountSpot::LevelOutRoutine() {
  while (true) {
    if (helicopter && helicopter->AnimationController()) helicopter->AnimationController()->RotateGfx(Engine::Vector2(0.0f));
    co_await Engine::NextFrame{};
  }
}

// Both effects colour the same particles, so either one must end before another starts. The
// landing effect lasts about 12 seconds, and a quick new boarding can fall inside that time.
void HelicopterMountSpot::StopGroundEffects() {
  StopRoutine(riseVFXRoutine);
  StopRoutine(landVFXRoutine);
}

void HelicopterMountSpot::PlayGroundEffects() {
  if (groundSmokeParticle) groundSmokeParticle->Play();
  if (groundWindParticle) groundWindParticle->Play();
}

// Takes a position on the gradients from 0 to 1, which the effects run up and then down again.
void HelicopterMountSpot::SetGroundColors(float t) {
  if (groundSmokeParticle) groundSmokeParticle->main.startColor = groundSmokeParticleColor.Evaluate(t);
  if (groundWindParticle) groundWindParticle->main.startColor = groundWimdParticleColor.Evaluate(t);
}

void HelicopterMountSpot::StopEmitting(Engine::ParticleSystem* particle) {
  // Live particles finish on their own.
  if (particle) particle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}

Engine::Routine HelicopterMountSpot::RiseVFX() {
  PlayGroundEffects();
  for (float t = 0.0f; t < kRiseEffectInTime; t += Engine::Time::deltaTime()) {
    SetGroundColors(t / kRiseEffectInTime);
    co_await Engine::NextFrame{};
  }
  // Runs the gradients backwards: 3.5 seconds into the 7 second fade the position is 1 - 0.5 =
  // 0.5.
  for (float t = 0.0f; t < kRiseEffectOutTime; t += Engine::Time::deltaTime()) {
    SetGroundColors(1.0f - t / kRiseEffectOutTime);
    co_await Engine::NextFrame{};
  }
  StopEmitting(groundSmokeParticle.get());
  StopEmitting(groundWindParticle.get());
}

Engine::Routine HelicopterMountSpot::LandVFX() {
  PlayGroundEffects();
  SetGroundColors(0.0f);
  // Builds up over 2 seconds, so the position is 0.5 after one second, then falls back over 10.
  for (float t = 0.0f; t < kLandEffectInTime; t += Engine::Time::deltaTime()) {
    SetGroundColors(t / kLandEffectInTime);
    co_await Engine::NextFrame{};
  }
  for (float t = 0.0f; t < kLandEffectOutTime; t += Engine::Time::deltaTime()) {
    SetGroundColors(1.0f - t / kLandEffectOutTime);
    co_await Engine::NextFrame{};
  }
  StopEmitting(groundSmokeParticle.get());
  StopEmitting(groundWindParticle.get());
}

}  // namespace Core::TrafficSystem
