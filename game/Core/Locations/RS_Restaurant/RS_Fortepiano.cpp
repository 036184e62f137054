#include "game/Core/Locations/RS_Restaurant/RS_Fortepiano.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"

namespace Core::Locations::RS_Restaurant {

void RS_Fortepiano::Subscribe() {
  RegistrySpot::Subscribe();
  if (subscribedStuff_) subscribedStuff_->onUpgradeComplete.Remove(this, &RS_Fortepiano::UpgradableStuff_OnUpgradeComplete);
  subscribedStuff_ = upgradableStuff;
  if (subscribedStuff_) subscribedStuff_->onUpgradeComplete.Add(this, &RS_Fortepiano::UpgradableStuff_OnUpgradeComplete);
}

void RS_Fortepiano::Unsubscribe() {
  RegistrySpot::Unsubscribe();
  if (subscribedStuff_) subscribedStuff_->onUpgradeComplete.Remove(this, &RS_Fortepiano::UpgradableStuff_OnUpgradeComplete);
  subscribedStuff_ = nullptr;
}

void RS_Fortepiano::UpgradableStuff_OnUpgradeComplete(int /*level*/) {
  if (subscribedStuff_) subscribedStuff_->onUpgradeComplete.Remove(this, &RS_Fortepiano::UpgradableStuff_OnUpgradeComplete);
  subscribedStuff_ = nullptr;
  InvokeOnSlotAvailable();
}

void RS_Fortepiano::PlayOnGuest(const Core::Characters::Actors::AnimationSelector& animation) {
  Actor* guest = CurrentActor();
  auto* animator = guest ? guest->AnimatorController() : nullptr;
  if (animator) animator->PlayAnimation(animation.StateName, animation.AnimatorLayer, animation.Parameters, transitionSettings);
}

void RS_Fortepiano::StartInteraction() {
  const bool wasProceeding = interactionProceed;
  RegistrySpot::StartInteraction();
  if (!wasProceeding && interactionProceed) PlayOnGuest(dancingAnimation);
}

void RS_Fortepiano::StopInteraction() {
  if (IsWorkerInArea()) return;
  RegistrySpot::StopInteraction();
  PlayOnGuest(stayingAnimatin);
}

}  // namespace Core::Locations::RS_Restaurant
