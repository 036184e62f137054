#pragma once
// A step that runs a list of steps of its own: a candidate drawn by weight, played once or in
// passes, optionally handing over to a next candidate when done. Nested steps run whatever their
// complete flag, and their requests for workers and items are raised as the chain's own.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactable/InteractionBehavior/ChainStartGuard.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/StepNeedRelays.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"

namespace Core::Interactable::InteractionBehavior {

class Chain_InteractionBehavior : public InteractionBehaviorBase,
                                  public virtual Interactions::INeedInteraction_Item,
                                  public virtual Interactions::IAssistantInteractable,
                                  public virtual Interactions::INeedInteraction,
                                  public ISkipComplete_Interaction {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;
  using InteractionAssistantTask = Interactions::INeedInteraction::InteractionAssistantTask;

  enum class PlayMode { Single = 0, Loop = 1 };
  enum class NextMode { Auto = 0, Manual = 1 };

  // One candidate. Its switches are shared by every run: a mode changed while the game runs stays.
  struct RefreshedInteractableChain {
    std::string ChainID;
    PlayMode Mode = PlayMode::Single;
    // Passes of this candidate before the next one is chosen.
    int Loops = 1;
    // In Loop mode, the nested chain never finishes on its own.
    bool Infinity = true;
    // When done, go on with a next candidate instead of finishing.
    bool ToNext = false;
    NextMode NextTarget = NextMode::Auto;
    std::string NextChainID;
    std::vector<Engine::Ptr<InteractionBehaviorBase>> InteractionBehavior;
    // Lets the editor offer the generator's keys.
    std::function<Core::Generation::String_WeightedGenerator*()> getGenerator;

    bool IsLoopMode() const { return Mode == PlayMode::Loop; }
    bool IsLimitedLoop() const { return Mode == PlayMode::Loop && !Infinity; }
    bool IsManualNextTarget() const { return NextTarget == NextMode::Manual && ToNext; }
    Core::Generation::String_WeightedGenerator* OnGetGenerator() const { return getGenerator ? getGenerator() : nullptr; }
    void SetGetGeneratorCallback(std::function<Core::Generation::String_WeightedGenerator*()> callback) {
      getGenerator = std::move(callback);
    }
  };

  Engine::Ptr<Core::Generation::String_WeightedGenerator> weightedGenerator;
  std::vector<RefreshedInteractableChain> possibleChains;
  bool skipComplete = false;
  // The candidate being played, an entry of possibleChains; none when idle.
  RefreshedInteractableChain* currentChain = nullptr;
  Engine::Ptr<InteractionBehaviorBase> currentBehavior;
  int currentInteractionIndex = 0;
  std::vector<Engine::Ptr<Interactions::INeedInteraction>> needInteractionBehaviors;
  std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>> needItemBehaviors;
  bool isBusy = false;
  int passedLoops = 0;

  Core::Generation::String_WeightedGenerator* WeightedGenerator() const { return weightedGenerator.get(); }
  // Points every candidate's key picker at this step's generator.
  void OnValidate();

  void Init() override;
  void DoNeedInteraction() override;

  // Relays and queries of the nested steps' requests.
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return transform(); }
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return onInteractionNeed_; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return onInteractionComplete_; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override;
  bool SkipComplete() const override { return skipComplete; }
  Engine::Event<InteractionBehaviorBase*>& OnSkipCompleteInteraction() override { return onSkipCompleteInteraction_; }

  virtual void DoInteraction(InteractionBehaviorBase* interaction);
  virtual void InvokeOnInteractionNeed_Item(ItemsCarrierTask task) { onInteractionNeed_Item_.Invoke(task); }
  virtual void InvokeOnInteractionComplete_Item(ItemsCarrierTask task) { onInteractionComplete_Item_.Invoke(task); }
  virtual void InvokeOnInteractionNeed(InteractionAssistantTask task) { onInteractionNeed_.Invoke(task); }
  virtual void InvokeOnInteractionComplete(InteractionAssistantTask task) { onInteractionComplete_.Invoke(task); }
  virtual void CurrentBehavior_OnCompleteInteraction(InteractionBehaviorBase* interaction);
  virtual void InteractionBehavior_OnInteractionNeed_Item(ItemsCarrierTask task) { InvokeOnInteractionNeed_Item(task); }
  virtual void InteractionBehavior_OnInteractionComplete_Item(ItemsCarrierTask task) {
    InvokeOnInteractionComplete_Item(task);
  }
  virtual void InteractionBehavior_OnInteractionNeed(InteractionAssistantTask task) { InvokeOnInteractionNeed(task); }
  virtual void InteractionBehavior_OnInteractionComplete(InteractionAssistantTask task) {
    InvokeOnInteractionComplete(task);
  }

  void ResetLoops() { passedLoops = 0; }

  void OnDestroy() override;

 private:
  void StartNestedChain();
  void ChooseCandidate();
  RefreshedInteractableChain* DrawCandidate();
  RefreshedInteractableChain* FindCandidate(const std::string& id);
  void SelectNextInteraction();
  void FinishPass();
  int PassBudget() const;

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
  Engine::Event<InteractionBehaviorBase*> onSkipCompleteInteraction_;
  StepNeedRelays<Chain_InteractionBehavior> relays_{this, needInteractionBehaviors, needItemBehaviors,
                                                    {&Chain_InteractionBehavior::InteractionBehavior_OnInteractionNeed,
                                                     &Chain_InteractionBehavior::InteractionBehavior_OnInteractionComplete,
                                                     &Chain_InteractionBehavior::InteractionBehavior_OnInteractionNeed_Item,
                                                     &Chain_InteractionBehavior::InteractionBehavior_OnInteractionComplete_Item}};
  ChainStartGuard startGuard_;
  int passesInCall_ = 0;
};

}  // namespace Core::Interactable::InteractionBehavior
