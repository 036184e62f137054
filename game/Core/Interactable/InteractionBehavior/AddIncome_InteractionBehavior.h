#pragma once
// Makes the place pay: either through the chained place (its own payment, with the credited
// worker's multiplier) or straight onto an income pile, optionally adding the money the customer
// collected on its way. Completes inside its start.
#include <cstdint>

#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class AddIncome_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class IncomeSource : int32_t { ChainedInteractablePlace = 0, IncomeHolder = 1 };

  IncomeSource incomeSource = IncomeSource::ChainedInteractablePlace;
  Engine::Ptr<Core::Interactable::ChainedInteractablePlace> workPlace;
  Engine::Ptr<Core::Income::IncomeHolder> incomeHolder;
  Engine::Ptr<Engine::Transform> spawnPoint;
  bool useStyles = false;
  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;
  uint64_t income = 0;
  bool useActorIncomeHolder = false;

  bool IsChainedInteractablePlace() const { return incomeSource == IncomeSource::ChainedInteractablePlace; }
  bool IsIncomeHolder() const { return incomeSource == IncomeSource::IncomeHolder; }
  bool IsUseUpgradableStuff() const { return IsIncomeHolder() && useStyles; }

  // Editor fill: an unset place becomes the parent chained place.
  void OnValidate();

  void DoNeedInteraction() override;

 private:
  // Takes and clears what the served customer collected; 0 without the switch or the holder.
  uint64_t TakeActorIncome();
  void Pay();
};

}  // namespace Core::Interactable::InteractionBehavior
