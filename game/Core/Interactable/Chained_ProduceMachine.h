#pragma once
// A machine whose work is a chain of steps run one after another without a customer. A generator
// picks the chain by id; when it is done the next chain starts, unless the machine runs once. With
// _completeImmediately the position in the chain is saved whenever a step starts, and at the next
// start the earlier steps are completed at once and the saved step runs again.
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/Core/Interactable/ChainedProduceMachineBase.h"
#include "game/Core/InteractableItems/ItemData.h"

class Chained_ProduceMachine : public Core::Interactable::ChainedProduceMachineBase {
 public:
  struct InteractableChain {
    std::string chainID;
    std::vector<Engine::Ptr<InteractionBehaviorBase>> interactionBehavior;
  };
  // Saved as {"index": n} under the first chain's id.
  struct ChainSaveData {
    int index = 0;
    ENGINE_JSON_FIELDS(ChainSaveData, index)
  };
  struct ReceptOutputPart {
    const ItemData* itemData = nullptr;
  };

  // The first chain's id is also the save key.
  std::vector<InteractableChain> possibleChains;
  // A copy of the chain in progress, so editing the authored list never leaves it dangling.
  std::optional<InteractableChain> currentChain;
  bool _completeImmediately = false;
  bool _doNotLoopChain = false;
  std::vector<Engine::Ptr<INeedInteraction>> needInteractionBehaviors;
  std::vector<Engine::Ptr<INeedInteraction_Item>> needItemBehaviors;
  std::optional<ChainSaveData> _chainSaveData;
  bool _canIncreaseIndex = true;
  int _loadInteractionIndex = 0;

  void Start() override;

  void InitInteractions() override;
  void StartNewChain() override;
  void SelectNextInteractionBehavior() override;
  void CurrentBehavior_OnCompleteInteraction(InteractionBehaviorBase* behavior) override;

  // The chain of the generated id; a random chain (logged) when no chain has it; none only when
  // there is no chain at all.
  std::optional<InteractableChain> GenerateChain();
  bool IsNextInteractionBehaviorAvailable() const;
  void StartNewInteractionBehavior();
  void CompleteChain();
  void CompleteImmediatelyToInteractionIndex();

 private:
  void BeginChain();
  void SaveIndex();
};
