#pragma once
// A holder that asks for one kind on request: each request opens a need, and each item landing in
// the holder, whatever its kind, closes the most recent one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/ItemNeedEvents.h"

namespace Core::Interactions {

class NeedItemPlace : public Engine::Behaviour, public ItemNeedEvents, public virtual IAssistantInteractable {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;

  Engine::Ptr<Engine::Transform> assistantPoint;
  Engine::Ptr<Core::InteractableItems::ItemHolder> itemHolder;
  Engine::Ptr<::ItemData> itemData;
  std::vector<ItemsCarrierTask> itemsCarrierTasks;

  // Editor fill: an empty holder is taken from the children.
  void OnValidate();

  // The open needs themselves.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

  void InvokeNeedItemTask();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ItemHolder_OnItemAvailable(Core::InteractableItems::ItemHolderBase* holder, Core::InteractableItems::Items::Item* item);

};

}  // namespace Core::Interactions
