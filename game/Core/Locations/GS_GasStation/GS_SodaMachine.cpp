#include "game/Core/Locations/GS_GasStation/GS_SodaMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Generation/Bool_WeightedGenerator.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/InteractableItems/Other/SodaGlass.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Interactable {

using namespace Engine::Tweening;
using Core::Infrastructure::CoroutineRunner;

namespace {

GS_SodaMachine::InteractionAssistantTask TaskOf(GS_SodaMachine* machine) {
  return GS_SodaMachine::InteractionAssistantTask(Engine::Ptr<Interactions::INeedInteraction>(machine));
}

}  // namespace

void GS_SodaMachine::OnDestroy() { shakeTween.Kill(); }

// ---- Repair ----------------------------------------------------------------------------------------

void GS_SodaMachine::StartInteraction() {
  // One repair at a time: a second worker walking in joins the one running.
  if (!IsInteractionAvailable() || interactionProceed) return;
  interactionProceed = true;
  Engine::RoutineHandle handle = CoroutineRunner::StartRoutine(InteractionRoutine(), this);
  if (handle.IsRunning()) interactionRoutine = handle;
}

void GS_SodaMachine::StopInteraction() {
  interactionProceed = false;
  CoroutineRunner::StopRoutine(interactionRoutine, this);
}

void GS_SodaMachine::CompleteInteraction() {
  interactionProceed = false;
  isWork = true;
  if (progressBar) progressBar->Hide(true);
  if (malfunctionVfx) malfunctionVfx->Stop();
  onInteractionComplete_.Invoke(TaskOf(this));
  if (isActorWait && currentActor) Pour();
}

bool GS_SodaMachine::TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) {
  tasks.clear();
  if (!isWork) tasks.push_back(TaskOf(this));
  return !tasks.empty();
}

// ---- Customers -------------------------------------------------------------------------------------

void GS_SodaMachine::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  currentActor = actor;
  isWaitingToLeave = false;
  OnActorEnter.Invoke(actor);
  if (actor && actor->Mover()) actor->Mover()->DisableNavMeshAgent();
  if (broken_WeightedGenerator && broken_WeightedGenerator->GetGeneratedValue()) {
    isWork = false;
    if (progressBar) progressBar->Show();
    if (malfunctionVfx) malfunctionVfx->Play();
    onInteractionNeed_.Invoke(TaskOf(this));
  }
  if (isWork) {
    Pour();
  } else {
    isActorWait = true;
  }
}

void GS_SodaMachine::Pour() {
  isBusy = true;
  Engine::Ptr<SodaGlass> cup;
  if (sodaGlassTemplate) {
    const Engine::Vector3 at = sodaSpawnPoint ? sodaSpawnPoint->position() : transform()->position();
    const Engine::Quaternion rotation = sodaSpawnPoint ? sodaSpawnPoint->rotation() : transform()->rotation();
    cup = Engine::Pool::Spawn<SodaGlass>(sodaGlassTemplate, at, rotation);
    if (cup) cup->Init();
  }
  if (fluidFlowVfx) fluidFlowVfx->Play();
  if (sodaMachineBody) {
    shakeTween.Kill(true);
    shakeTween = DOShakeScale(*sodaMachineBody, shakeTime, shakeScale, 10, 90.0f).SetLink(*this);
  }
  Engine::Ptr<GS_SodaMachine> self = this;
  Engine::Ptr<Actor> customer = currentActor;
  // Every step is tied to the machine: a machine gone drops them, and a customer gone ends them.
  DOVirtual::DelayedCall(takeDelay, [self, customer, cup] {
    if (!self) return;
    if (self->fluidFlowVfx) self->fluidFlowVfx->Stop();
    if (!self->Serves(customer)) return;
    if (auto* animator = customer->AnimatorController()) animator->PlayTakeFromMidAnimation();
    DOVirtual::DelayedCall(self->takeDelay, [self, customer, cup] {
      if (self && self->Serves(customer)) self->TakeCup(customer, cup);
    }).SetLink(*self);
  }).SetLink(*this);
}

void GS_SodaMachine::TakeCup(Engine::Ptr<Actor> customer, Engine::Ptr<SodaGlass> cup) {
  if (cup && customer->characterVisual) cup->Take(customer->characterVisual->RightHand());
  if (auto* animator = customer->AnimatorController()) animator->PlayDrinkWaterAnimation();
  Engine::Ptr<GS_SodaMachine> self = this;
  DOVirtual::DelayedCall(leaveDelay, [self, customer] {
    if (self && self->Serves(customer)) self->LeaveActor();
  }).SetLink(*this);
  DOVirtual::DelayedCall(itemDestroyDelay, [cup] {
    if (cup) cup->Despawn();
  }).SetLink(*this);
}

void GS_SodaMachine::LeaveActor() {
  if (!SendCurrentActorOnOrWait(isWaitingToLeave)) return;
  isActorWait = false;
  interactionProceed = false;
}

void GS_SodaMachine::NextPlace_OnSlotAvailable(InteractablePlace* /*place*/) {
  if (isWaitingToLeave) LeaveActor();
}

void GS_SodaMachine::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  isBusy = false;
  isWaitingToLeave = false;
  Engine::Vector3 position = actor ? actor->transform()->position() : transform()->position();
  position.y = 1.0f;
  // Nobody is recorded as having served here: the soda pays at no worker's rate.
  AddIncome(incomeValue, position);
  currentActor.reset();
  InvokeOnSlotAvailable();
}

}  // namespace Core::Interactable
