#pragma once
// Gives the served customer the equipment's income to carry on; a later paying step with the
// customer-money switch pays it out. Completes inside its start.
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class AddIncomeToActor_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Core::UpgradableStuff> incomeHolder;
  Engine::Ptr<Core::Interactable::InteractablePlace> workPlace;

  // Editor fill: an unset place becomes the parent place.
  void OnValidate();

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
