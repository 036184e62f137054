#pragma once
// A machine whose work is a chain of steps run one after another without a customer. A generator
// picks the chain by id; when it is done the next chain starts, unless the machine runs once. With
// _completeImmediately the position in the chain is saved whenever a step starts, and at the next
// start the earlier steps are completed at once and the saved step runs again.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactable/InteractionBehavior/ChainStartGuard.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/StepNeedRelays.h"
#include "game/Core/Interactable/ProduceMachine.h"
#include "game/Core/InteractableItems/ItemData.h"

class Chained_ProduceMachine : public Core::Interactable::ProduceMachine,
                               public virtual Core::Interactions::INeedInteraction_Item,
                               public virtual Core::Interactions::INeedInteraction {
 public:
  using InteractionBehaviorBase = Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;
  using INeedInteraction = Core::Interactions::INeedInteraction;
  using INeedInteraction_Item = Core::Interactions::INeedInteraction_Item;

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

  Engine::Ptr<Core::Generation::String_WeightedGenerator> chain_WeightedGenerator;
  // The first chain's id is also the save key.
  std::vector<InteractableChain> possibleChains;
  // A copy of the chain in progress, so editing the authored list never leaves it dangling.
  std::optional<InteractableChain> currentChain;
  Engine::Ptr<InteractionBehaviorBase> currentBehavior;
  // How many steps of the current chain have been taken up.
  int currentInteractionIndex = 0;
  bool _completeImmediately = false;
  bool _doNotLoopChain = false;
  std::vector<Engine::Ptr<INeedInteraction>> needInteractionBehaviors;
  std::vector<Engine::Ptr<INeedInteraction_Item>> needItemBehaviors;
  bool isBusy = false;
  std::optional<ChainSaveData> _chainSaveData;
  bool _canIncreaseIndex = true;
  int _loadInteractionIndex = 0;

  // INeedInteraction_Item
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return transform(); }
  // INeedInteraction
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return onInteractionNeed_; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return onInteractionComplete_; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void InitInteractions();
  virtual void InvokeOnInteractionNeed_Item(ItemsCarrierTask task);
  virtual void InvokeOnInteractionComplete_Item(ItemsCarrierTask task);
  virtual void InvokeOnInteractionNeed(InteractionAssistantTask task);
  virtual void InvokeOnInteractionComplete(InteractionAssistantTask task);
  virtual void StartNewChain();
  virtual void SelectNextInteractionBehavior();
  virtual void DoNeedInteraction();
  virtual void CompleteInteractionBehavior();
  virtual void CurrentBehavior_OnCompleteInteraction(InteractionBehaviorBase* behavior);
  virtual void InteractionBehavior_OnInteractionNeed_Item(ItemsCarrierTask task);
  virtual void InteractionBehavior_OnInteractionComplete_Item(ItemsCarrierTask task);
  virtual void InteractionBehavior_OnInteractionNeed(InteractionAssistantTask task);
  virtual void InteractionBehavior_OnInteractionComplete(InteractionAssistantTask task);

  // The chain of the generated id; a random chain (logged) when no chain has it; none only when
  // there is no chain at all.
  std::optional<InteractableChain> GenerateChain();
  bool IsNextInteractionBehaviorAvailable() const;
  void StartNewInteractionBehavior();
  void CompleteChain();
  void CompleteImmediatelyToInteractionIndex();

  // True while a chain that never waited is held back until the next frame.
  bool IsChainStartDeferred() const { return chainStart_.IsDeferred(); }

 private:
  void BeginChain();
  void SaveIndex();
  void TakeUp(const Engine::Ptr<InteractionBehaviorBase>& step);

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
  Core::Interactable::InteractionBehavior::StepNeedRelays<Chained_ProduceMachine> relays_{
      this, needInteractionBehaviors, needItemBehaviors,
      {&Chained_ProduceMachine::InteractionBehavior_OnInteractionNeed,
       &Chained_ProduceMachine::InteractionBehavior_OnInteractionComplete,
       &Chained_ProduceMachine::InteractionBehavior_OnInteractionNeed_Item,
       &Chained_ProduceMachine::InteractionBehavior_OnInteractionComplete_Item}};

  Core::Interactable::InteractionBehavior::ChainStartGuard chainStart_;
  bool reportedNoChain_ = false;
};
