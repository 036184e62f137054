#pragma once
// The restaurant's fortepiano: a registry spot at which the served guest dances while the service
// runs and goes back to standing when it stops. Once its equipment has been upgraded it announces
// a free slot, so the guests waiting upstream come on.
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "game/Core/Interactable/RegistrySpot.h"

namespace Core::Locations::RS_Restaurant {

class RS_Fortepiano : public Core::Interactable::RegistrySpot {
 public:
  Core::Characters::Actors::AnimationSelector dancingAnimation;
  Core::Characters::Actors::AnimationSelector stayingAnimatin;
  Core::Characters::Actors::CharacterAnimationTransition transitionSettings;
  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;

  void StartInteraction() override;
  void StopInteraction() override;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void UpgradableStuff_OnUpgradeComplete(int level);
  void PlayOnGuest(const Core::Characters::Actors::AnimationSelector& animation);

  Engine::Ptr<Core::UpgradableStuff> subscribedStuff_;
};

}  // namespace Core::Locations::RS_Restaurant
