#pragma once
// Stands between one recipe machine and the assistants and passes on only one need in every
// Ratio needs of each item kind, so a recipe that takes several items of a kind does not send an
// assistant per item.
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"

namespace Core::Interactable {
class Recept_ProduceMachine;
}

namespace Core::TaskSystem {

class ReceptCarrierTaskMediator : public Engine::Behaviour, public Core::Interactions::INeedInteraction_Item {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;

  // Of the needs for kind `Item`, one in every `Ratio` is passed on.
  struct TaskInvokeCondition {
    ItemType Item = ItemType::None;
    int Ratio = 0;
  };

  Engine::Ptr<Core::Interactable::Recept_ProduceMachine> receptProduceMachine;
  std::vector<TaskInvokeCondition> condions;
  // Needs seen per kind since the last pass-on, modulo Ratio.
  std::unordered_map<ItemType, int> counterDict;

  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  // Declared for the interface; the mediator never raises it.
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  // Clears every counter, then counts the machine's open needs of kinds that have a condition.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  // The mediator offers no place of its own to stand at.
  Engine::Transform* AssistantPoint() const override { return nullptr; }

 protected:
  void OnEnable() override { Subscribe(); }
  void OnDisable() override { Unsubscribe(); }

  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void ReceptProduceMachine_OnInteractionNeedItem(ItemsCarrierTask task);

 private:
  // Counts one need of the kind; true when this one is passed on. `passOn` runs before the count
  // goes up, so a handler sees the counter as it was.
  template <class F>
  bool Count(ItemType kind, F&& passOn);

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  Engine::Ptr<Core::Interactable::Recept_ProduceMachine> subscribedMachine_;
};

}  // namespace Core::TaskSystem
