#pragma once
// A machine that runs chains of steps for itself without end: one step after another and, when a
// chain is over, the next chain the generator picks (the first chain without a generator). The
// item and service requests of its steps are re-published as its own.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactable/InteractionBehavior/ChainStartGuard.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/StepNeedRelays.h"
#include "game/Core/Interactable/ProduceMachine.h"
#include "game/Core/InteractableItems/ItemData.h"

namespace Core::Interactable::Helper {

class EngineChained_ProduceMachine : public ProduceMachine,
                                     public virtual Interactions::INeedInteraction_Item,
                                     public virtual Interactions::INeedInteraction {
 public:
  using InteractionBehaviorBase = Core::Interactable::InteractionBehavior::InteractionBehaviorBase;

  struct ReceptOutputPart {
    const ItemData* itemData = nullptr;
  };
  struct ItemReceptChain {
    std::string chainID;
    // Authoring information only.
    std::vector<ReceptOutputPart> outputItem;
    std::vector<Engine::Ptr<InteractionBehaviorBase>> interactionChain;
  };

  // Optional: without one the first chain always runs.
  Engine::Ptr<Core::Generation::String_WeightedGenerator> chain_WeightedGenerator;
  std::vector<ItemReceptChain> possibleRecepts;
  // A copy of the chain in progress, so editing the authored list never leaves it dangling.
  std::optional<ItemReceptChain> currentChain;
  Engine::Ptr<InteractionBehaviorBase> currentBehavior;
  int currentInteractionIndex = 0;
  std::vector<Engine::Ptr<Interactions::INeedInteraction>> needInteraction_InteractableBehaviors;
  std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>> needInteraction_ItemsInteractableBehaviors;
  bool isBusy = false;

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

  // The chain to run next; none only when there is no chain at all.
  std::optional<ItemReceptChain> GetReceptChain();
  bool IsNextInteractionBehaviorAvailable() const;
  void StartNewInteractionBehavior();
  void CompleteChain();

  // True while a chain that never waited is held back until the next frame.
  bool IsChainStartDeferred() const { return chainStart_.IsDeferred(); }

 private:

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
  InteractionBehavior::StepNeedRelays<EngineChained_ProduceMachine> relays_{
      this, needInteraction_InteractableBehaviors, needInteraction_ItemsInteractableBehaviors,
      {&EngineChained_ProduceMachine::InteractionBehavior_OnInteractionNeed,
       &EngineChained_ProduceMachine::InteractionBehavior_OnInteractionComplete,
       &EngineChained_ProduceMachine::InteractionBehavior_OnInteractionNeed_Item,
       &EngineChained_ProduceMachine::InteractionBehavior_OnInteractionComplete_Item}};

  InteractionBehavior::ChainStartGuard chainStart_;
  bool reportedNoChain_ = false;
};

}  // namespace Core::Interactable::Helper
