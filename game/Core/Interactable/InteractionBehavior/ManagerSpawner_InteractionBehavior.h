#pragma once
// A manager on offer while a timed wait runs. The wait pauses while the offer window is up and goes
// on when it closes; a hire pauses it for good. The step completes when the wait runs out unhired,
// when a temporary hire ends, or shortly after the manager is despawned, and sends a manager still
// in the location away. With a permanent manager it only spawns the manager and never completes.
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeBase_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class ManagerSpawner_InteractionBehavior : public WaitTimeBase_InteractionBehavior {
 public:
  Engine::Ptr<Core::Spawners::ManagerSpawner> _managerSpawner;

  void DoNeedInteraction() override;
  // Each drops the subscription of the offer-window event that would undo it, so every window
  // event acts at most once per run.
  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;

  bool IsManagerUnlock() const { return _managerSpawner && _managerSpawner->IsPurchased(); }

  void OnDestroy() override;

 private:
  void SpawnPermanent();
  void ManagerSpawner_OnDespawnManager();
  void ManagerSpawner_OnActiveManager();
  void ManagerSpawner_OnTimerComplete();
  void ManagerUIProvider_OnOfferUIShow();
  void ManagerUIProvider_OnOfferUIHide();
  void DropSpawnerSubscriptions();
  void DropOfferWindowSubscriptions();

  Engine::SubscriptionId despawnSubscription_ = 0;
  Engine::SubscriptionId activeSubscription_ = 0;
  Engine::SubscriptionId timerSubscription_ = 0;
  Engine::SubscriptionId showSubscription_ = 0;
  Engine::SubscriptionId hideSubscription_ = 0;
  Engine::Tweening::Tween pending_;
};

}  // namespace Core::Interactable::InteractionBehavior
