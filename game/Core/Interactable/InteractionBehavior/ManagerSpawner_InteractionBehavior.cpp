/*
 * Runs an offer as a timed wait that events from the manager spot and the offer window pause,
 * resume or end. DoNeedInteraction resets the time and picks one of three ways: a plain wait
 * without a spot, a delayed spawn for a permanent hire, or a spawn with subscriptions and the base
 * class's wait. The event handlers then take over, and CompleteInteraction stops the wait and
 * drops the subscriptions before it sends the manager away. pending_ holds either the delayed
 * permanent spawn or the delayed completion, so a new one must first cancel the old.
 */
#include "game/Core/Interactable/InteractionBehavior/ManagerSpawner_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"

namespace Core::Interactable::InteractionBehavior {

using Core::Spawners::ManagerSpawner;
using Core::UI::Providers::ManagerUIProvider;

void ManagerSpawner_InteractionBehavior::DoNeedInteraction() {
  StepDelays::Cancel(pending_);
  interactionTimePassed = 0.0f;
  StartInteraction();
  if (!_managerSpawner) {
    // Without a spot there is no one to hire: the step is a plain timed wait.
    Engine::Log::Error("The manager step has no manager spot; it only waits its time.", this);
    WaitTimeBase_InteractionBehavior::DoNeedInteraction();
    return;
  }
  if (_managerSpawner->IsTemporaryActive()) _managerSpawner->ResetTemporaryPurchased();

  if (_managerSpawner->IsPurchased()) {
    // Only a permanent hire is left: the manager stays and the step holds its owner for good.
    isComplete = false;
    interactionActive = true;
    Engine::Ptr<ManagerSpawner_InteractionBehavior> self(this);
    pending_ = Engine::Tweening::DOVirtual::DelayedCall(
        StepDelays::kShortDelay,
        [self] {
          if (self) self->SpawnPermanent();
        },
        true);
    return;
  }

  _managerSpawner->SpawnAndInit();
  // Old ids are dropped before new ones overwrite them, or a restart would leave handlers that can
  // no longer be removed. The spawn comes earlier, so events raised inside it do not reach these
  // handlers.
  DropSpawnerSubscriptions();
  DropOfferWindowSubscriptions();
  despawnSubscription_ =
      _managerSpawner->OnDespawnManager.Add(this, &ManagerSpawner_InteractionBehavior::ManagerSpawner_OnDespawnManager);
  activeSubscription_ =
      _managerSpawner->OnActiveManager.Add(this, &ManagerSpawner_InteractionBehavior::ManagerSpawner_OnActiveManager);
  showSubscription_ = ManagerUIProvider::OnOfferUIShow.Add(this, &ManagerSpawner_InteractionBehavior::ManagerUIProvider_OnOfferUIShow);
  hideSubscription_ = ManagerUIProvider::OnOfferUIHide.Add(this, &ManagerSpawner_InteractionBehavior::ManagerUIProvider_OnOfferUIHide);
  WaitTimeBase_InteractionBehavior::DoNeedInteraction();
}

void ManagerSpawner_InteractionBehavior::SpawnPermanent() {
  if (_managerSpawner) _managerSpawner->SpawnAndInit();
  StopInteraction();
  DropOfferWindowSubscriptions();
}

void ManagerSpawner_InteractionBehavior::StartInteraction() {
  // Resuming uses up the hide event for this run.
  ManagerUIProvider::OnOfferUIHide.Remove(hideSubscription_);
  hideSubscription_ = 0;
  WaitTimeBase_InteractionBehavior::StartInteraction();
}

void ManagerSpawner_InteractionBehavior::StopInteraction() {
  // Pausing uses up the show event but leaves the hide event alone, so that closing the window can
  // resume the wait. A second opening in the same run no longer pauses it.
  ManagerUIProvider::OnOfferUIShow.Remove(showSubscription_);
  showSubscription_ = 0;
  WaitTimeBase_InteractionBehavior::StopInteraction();
}

void ManagerSpawner_InteractionBehavior::ManagerUIProvider_OnOfferUIShow() { StopInteraction(); }

void ManagerSpawner_InteractionBehavior::ManagerUIProvider_OnOfferUIHide() { StartInteraction(); }

void ManagerSpawner_InteractionBehavior::ManagerSpawner_OnDespawnManager() {
  // Replaces a call still waiting, so repeated despawn events leave one completion, counted from
  // the last of them.
  StepDelays::Cancel(pending_);
  pending_ = StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Real);
}

void ManagerSpawner_InteractionBehavior::ManagerSpawner_OnActiveManager() {
  if (_managerSpawner) _managerSpawner->OnActiveManager.Remove(activeSubscription_);
  activeSubscription_ = 0;
  // Without this, closing the offer window after the hire would resume the wait.
  ManagerUIProvider::OnOfferUIHide.Remove(hideSubscription_);
  hideSubscription_ = 0;
  // A temporary hire completes the step when its timer ends; for another type no timer handler is
  // added and the wait stays paused.
  if (_managerSpawner && ManagerSpawner::PurchasedManagerType() == ManagerSpawner::ManagerType::Temporary) {
    _managerSpawner->OnTimerComplete.Remove(timerSubscription_);
    timerSubscription_ =
        _managerSpawner->OnTimerComplete.Add(this, &ManagerSpawner_InteractionBehavior::ManagerSpawner_OnTimerComplete);
  }
  // Calls the base directly, so the pause is made without touching the show subscription.
  WaitTimeBase_InteractionBehavior::StopInteraction();
  if (useTimer && timerUI) timerUI->gameObject()->SetActive(false);
}

void ManagerSpawner_InteractionBehavior::ManagerSpawner_OnTimerComplete() { CompleteInteraction(); }

void ManagerSpawner_InteractionBehavior::CompleteInteraction() {
  // A completion from outside the wait (the manager despawned while it ran) ends the wait too, or
  // it would complete the step a second time when it runs out.
  StopCoroutine(interactionRoutine);
  StepDelays::Cancel(pending_);
  WaitTimeBase_InteractionBehavior::CompleteInteraction();
  // Comes before the despawn below, since an OnDespawnManager event raised there would otherwise
  // schedule a second completion.
  DropSpawnerSubscriptions();
  DropOfferWindowSubscriptions();
  if (_managerSpawner && ManagerSpawner::HasManagerInLocation()) _managerSpawner->DespawnManager();
}

void ManagerSpawner_InteractionBehavior::DropSpawnerSubscriptions() {
  if (_managerSpawner) {
    _managerSpawner->OnDespawnManager.Remove(despawnSubscription_);
    _managerSpawner->OnActiveManager.Remove(activeSubscription_);
    _managerSpawner->OnTimerComplete.Remove(timerSubscription_);
  }
  despawnSubscription_ = activeSubscription_ = timerSubscription_ = 0;
}

void ManagerSpawner_InteractionBehavior::DropOfferWindowSubscriptions() {
  ManagerUIProvider::OnOfferUIShow.Remove(showSubscription_);
  ManagerUIProvider::OnOfferUIHide.Remove(hideSubscription_);
  showSubscription_ = hideSubscription_ = 0;
}

void ManagerSpawner_InteractionBehavior::OnDestroy() {
  StepDelays::Cancel(pending_);
  DropSpawnerSubscriptions();
  DropOfferWindowSubscriptions();
  WaitTimeBase_InteractionBehavior::OnDestroy();
}

}  // namespace Core::Interactable::InteractionBehavior
