/*
 * Init prepares both branch actions and files their steps with the relays. DoNeedInteraction then
 * leads to ExecuteAction, which tests the condition and hands control to one action; its callback
 * returns through True_CompleteInteraction or False_CompleteInteraction to
 * Any_CompleteInteraction. currentAction points at the chosen action while it runs and is cleared
 * by DoCompleteInteraction. A derived class must supply AssertCondition and may override the
 * stages between.
 */
#pragma once
// A decision in a chain: when reached it tests its condition and runs one of two branch steps,
// completing when that branch completes (with IF and a false condition at once, running none).
// The branches' requests for workers and items are raised as the statement's own.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Core/Interactable/InteractionBehavior/IConditionAction.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/StepNeedRelays.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"

namespace Core::Interactable::InteractionBehavior {

// The type matters only when the condition is false: IF then completes at once, while IF_ELSE runs
// falseAction. A true condition runs trueAction under both.
enum class ConditionType { IF = 0, IF_ELSE = 1 };

// Both action types must convert to IConditionAction, since currentAction points at either. The
// actions are held by value, so that pointer refers into this object and must not outlive it.
template <class T_True, class T_False>
class ConditionBase_InteractionBehavior : public InteractionBehaviorBase,
                                          public virtual Interactions::INeedInteraction_Item,
                                          public virtual Interactions::IAssistantInteractable,
                                          public virtual Interactions::INeedInteraction {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;
  using InteractionAssistantTask = Interactions::INeedInteraction::InteractionAssistantTask;

  ConditionType conditionType = ConditionType::IF_ELSE;
  T_True trueAction;
  T_False falseAction;
  // relays_ takes this list and the next in its initialiser. Members are built in order of
  // declaration, so both must stay above it.
  std::vector<Engine::Ptr<Interactions::INeedInteraction>> needInteractionBehaviors;
  std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>> needItemBehaviors;
  IConditionAction* currentAction = nullptr;

  IConditionAction* CurrentAction() const { return currentAction; }
  bool ConditionTypeIsIF() const { return conditionType == ConditionType::IF; }

  void Init() override {
    InteractionBehaviorBase::Init();
    trueAction.InitializeConditionAction();
    falseAction.InitializeConditionAction();
    relays_.Unsubscribe();  // a second Init must not relay twice
    // Both branches are filed, not just one, because the choice is made only when the step starts.
    relays_.File(Engine::Ptr<InteractionBehaviorBase>(trueAction.GetObject()));
    relays_.File(Engine::Ptr<InteractionBehaviorBase>(falseAction.GetObject()));
    relays_.Subscribe();
  }

  void DoNeedInteraction() override {
    InteractionBehaviorBase::DoNeedInteraction();
    ExecuteAction();
  }

  void DoCompleteInteraction() override {
    InteractionBehaviorBase::DoCompleteInteraction();
    // The base completion runs first, then the chosen action is torn down. There is none after an
    // IF whose condition was false.
    if (currentAction) currentAction->Destruct();
    currentAction = nullptr;
  }

  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override { return relays_.CollectNeedItems(tasks); }
  // Gives the statement's own transform, whichever branch is chosen.
  Engine::Transform* AssistantPoint() const override { return transform(); }
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return onInteractionNeed_; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return onInteractionComplete_; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override {
    return relays_.CollectNeedInteractionPlaces(tasks);
  }

  void OnDestroy() override {
    // The relays call into this object, so they are cut before the base teardown.
    relays_.Unsubscribe();
    InteractionBehaviorBase::OnDestroy();
  }

  virtual void ExecuteAction() {
    // Tested once per run and kept, so both checks below act on the same answer even if the
    // condition changes meanwhile.
    const bool holds = AssertCondition();
    if (!holds && conditionType == ConditionType::IF) {
      // currentAction is not set on this path, so completion has no action to destruct.
      Any_CompleteInteraction();
      return;
    }
    if (holds) {
      // Set before Execute, because a branch may complete inside its own start; the callback then
      // reaches DoCompleteInteraction, which needs the pointer, before Execute returns.
      currentAction = &trueAction;
      currentAction->OnComplete([this] { True_CompleteInteraction(); }).Execute();
    } else {
      currentAction = &falseAction;
      currentAction->OnComplete([this] { False_CompleteInteraction(); }).Execute();
    }
  }
  // These three are the places to hook in after a branch. An override that does not go on to
  // Any_CompleteInteraction or CompleteInteraction leaves the step open.
  virtual void True_CompleteInteraction() { Any_CompleteInteraction(); }
  virtual void False_CompleteInteraction() { Any_CompleteInteraction(); }
  virtual void Any_CompleteInteraction() { CompleteInteraction(); }
  virtual bool AssertCondition() = 0;

 private:
  // The relays pass the task on unchanged, so listeners get the branch's own task through the
  // statement's event.
  void Relay_OnInteractionNeed(InteractionAssistantTask task) { onInteractionNeed_.Invoke(task); }
  void Relay_OnInteractionComplete(InteractionAssistantTask task) { onInteractionComplete_.Invoke(task); }
  void Relay_OnInteractionNeed_Item(ItemsCarrierTask task) { onInteractionNeed_Item_.Invoke(task); }
  void Relay_OnInteractionComplete_Item(ItemsCarrierTask task) { onInteractionComplete_Item_.Invoke(task); }

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
  // The handlers are matched by position. The first two share a signature, as do the last two, so
  // swapping either pair would still compile but raise the wrong event.
  StepNeedRelays<ConditionBase_InteractionBehavior> relays_{
      this, needInteractionBehaviors, needItemBehaviors,
      {&ConditionBase_InteractionBehavior::Relay_OnInteractionNeed,
       &ConditionBase_InteractionBehavior::Relay_OnInteractionComplete,
       &ConditionBase_InteractionBehavior::Relay_OnInteractionNeed_Item,
       &ConditionBase_InteractionBehavior::Relay_OnInteractionComplete_Item}};
};

}  // namespace Core::Interactable::InteractionBehavior
