#pragma once
// Small step kinds for driving chained machines: one that completes inside its own start, one that
// waits until the test finishes it, and one that also asks for items and workers. Each writes what
// happens to it into a shared journal.
#include <string>
#include <vector>

#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace ChainTest {

using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Completes when the test says so.
class WaitingStep : public InteractionBehaviorBase {
 public:
  int inits = 0;
  void Init() override {
    ++inits;
    InteractionBehaviorBase::Init();
  }
  void DoNeedInteraction() override {
    Journal().push_back("start " + gameObject()->name());
    InteractionBehaviorBase::DoNeedInteraction();
  }
  void DoCompleteInteraction() override { Journal().push_back("follow " + gameObject()->name()); }
  void CompleteImmediately() override {
    Journal().push_back("immediate " + gameObject()->name());
    InteractionBehaviorBase::CompleteImmediately();
  }
  void Finish() { CompleteInteraction(); }
};

// Completes inside its own start call.
class InstantStep : public WaitingStep {
 public:
  void DoNeedInteraction() override {
    WaitingStep::DoNeedInteraction();
    Finish();
  }
};

// Waits, and asks for items and workers on the test's behalf.
class NeedStep : public WaitingStep,
                 public virtual Core::Interactions::INeedInteraction_Item,
                 public virtual Core::Interactions::INeedInteraction {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;
  Engine::Event<ItemsCarrierTask> needItem, completeItem;
  Engine::Event<InteractionAssistantTask> need, complete;
  std::vector<ItemsCarrierTask> openItems;
  std::vector<InteractionAssistantTask> openWork;

  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return needItem; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return completeItem; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    tasks = openItems;
    return !tasks.empty();
  }
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return need; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return complete; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override {
    tasks = openWork;
    return !tasks.empty();
  }
  Engine::Transform* AssistantPoint() const override { return transform(); }
};

}  // namespace ChainTest
