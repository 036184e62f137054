#pragma once
// Shared by the machines that run chains of steps for themselves: the steps' item and service
// requests re-published as the machine's own, the step in progress and the subscription to its
// completion, the guard against chains that never wait, and the one-time report of a machine with
// no chain. How chains are picked, ordered and restored is each machine's own.
#include <optional>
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

namespace Core::Interactable {

class ChainedProduceMachineBase : public ProduceMachine,
                                  public virtual Interactions::INeedInteraction_Item,
                                  public virtual Interactions::INeedInteraction {
 public:
  using InteractionBehaviorBase = InteractionBehavior::InteractionBehaviorBase;
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;
  using INeedInteraction = Interactions::INeedInteraction;
  using INeedInteraction_Item = Interactions::INeedInteraction_Item;

  Engine::Ptr<Core::Generation::String_WeightedGenerator> chain_WeightedGenerator;
  // The step in progress; none between steps.
  Engine::Ptr<InteractionBehaviorBase> currentBehavior;
  // How many steps of the current chain have been taken up: the position of the next step.
  int currentInteractionIndex = 0;
  // A chain is in progress.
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

  void Awake() override { InitInteractions(); }
  void OnDestroy() override;

  virtual void InitInteractions() = 0;
  virtual void InvokeOnInteractionNeed_Item(ItemsCarrierTask task);
  virtual void InvokeOnInteractionComplete_Item(ItemsCarrierTask task);
  virtual void InvokeOnInteractionNeed(InteractionAssistantTask task);
  virtual void InvokeOnInteractionComplete(InteractionAssistantTask task);
  virtual void StartNewChain() = 0;
  virtual void SelectNextInteractionBehavior() = 0;
  // Follows the current step's completion, gives it a context without a character and starts it.
  virtual void DoNeedInteraction();
  // Completes the current step and moves on.
  virtual void CompleteInteractionBehavior();
  virtual void CurrentBehavior_OnCompleteInteraction(InteractionBehaviorBase* behavior) = 0;
  virtual void InteractionBehavior_OnInteractionNeed_Item(ItemsCarrierTask task);
  virtual void InteractionBehavior_OnInteractionComplete_Item(ItemsCarrierTask task);
  virtual void InteractionBehavior_OnInteractionNeed(InteractionAssistantTask task);
  virtual void InteractionBehavior_OnInteractionComplete(InteractionAssistantTask task);

  // True while a chain that never waited is held back until the next frame.
  bool IsChainStartDeferred() const { return chainStart_.IsDeferred(); }

 protected:
  using NeedSteps = std::vector<Engine::Ptr<INeedInteraction>>;
  using ItemSteps = std::vector<Engine::Ptr<INeedInteraction_Item>>;

  // Files the steps of `chains` (`stepsOf` gives a chain's steps) in the machine's two sets and
  // relays their requests until the machine is destroyed.
  template <class Chains, class StepsOf>
  void InitRelays(const Chains& chains, StepsOf stepsOf, NeedSteps& needSteps, ItemSteps& itemSteps) {
    relays_.emplace(this, needSteps, itemSteps,
                    Relays::Handlers{&ChainedProduceMachineBase::InteractionBehavior_OnInteractionNeed,
                                     &ChainedProduceMachineBase::InteractionBehavior_OnInteractionComplete,
                                     &ChainedProduceMachineBase::InteractionBehavior_OnInteractionNeed_Item,
                                     &ChainedProduceMachineBase::InteractionBehavior_OnInteractionComplete_Item});
    relays_->Gather(chains, stepsOf);
    relays_->Subscribe();
  }
  // Follows the step's completion and gives it a context without a character.
  void TakeUp(InteractionBehaviorBase& step);
  // Stops following the step that reported its completion; true when it is the current step (a
  // step that is no longer current only loses its stale subscription).
  bool Unfollow(InteractionBehaviorBase* behavior);
  // Logs once that the machine has no chain to run.
  void ReportNoChain();

  InteractionBehavior::ChainStartGuard chainStart_;

 private:
  using Relays = InteractionBehavior::StepNeedRelays<ChainedProduceMachineBase>;

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
  std::optional<Relays> relays_;
  bool reportedNoChain_ = false;
};

}  // namespace Core::Interactable
