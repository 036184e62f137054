#pragma once
// A machine that runs chains of steps for itself without end: one step after another and, when a
// chain is over, the next chain the generator picks (the first chain without a generator). The
// item and service requests of its steps are re-published as its own.
#include <optional>
#include <string>
#include <vector>

#include "game/Core/Interactable/ChainedProduceMachineBase.h"
#include "game/Core/InteractableItems/ItemData.h"

namespace Core::Interactable::Helper {

class EngineChained_ProduceMachine : public ChainedProduceMachineBase {
 public:
  struct ReceptOutputPart {
    const ItemData* itemData = nullptr;
  };
  struct ItemReceptChain {
    std::string chainID;
    // Authoring information only.
    std::vector<ReceptOutputPart> outputItem;
    std::vector<Engine::Ptr<InteractionBehaviorBase>> interactionChain;
  };

  // chain_WeightedGenerator is optional: without one the first chain always runs.
  std::vector<ItemReceptChain> possibleRecepts;
  // A copy of the chain in progress, so editing the authored list never leaves it dangling.
  std::optional<ItemReceptChain> currentChain;
  std::vector<Engine::Ptr<Interactions::INeedInteraction>> needInteraction_InteractableBehaviors;
  std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>> needInteraction_ItemsInteractableBehaviors;

  void Start() override;

  void InitInteractions() override;
  void StartNewChain() override;
  void SelectNextInteractionBehavior() override;
  void CurrentBehavior_OnCompleteInteraction(InteractionBehaviorBase* behavior) override;

  // The chain to run next; none only when there is no chain at all.
  std::optional<ItemReceptChain> GetReceptChain();
  bool IsNextInteractionBehaviorAvailable() const;
  void StartNewInteractionBehavior();
  void CompleteChain();
};

}  // namespace Core::Interactable::Helper
