#pragma once
// A stock holder that asks assistants for the kinds other publishers need, within its cell
// budget: a need already covered by an item in stock is kept without announcing it, one within the
// budget is announced, the rest wait their turn.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/ItemNeedEvents.h"

namespace Core::InteractableItems::Items {

class ResponsiveItemHolderAssistantHelper_Input : public Engine::Behaviour,
                                                  public Core::Interactions::ItemNeedEvents,
                                                  public virtual Core::Interactions::IAssistantInteractable {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;

  std::vector<Engine::Ptr<Engine::GameObject>> checkPlaces;
  Engine::Ptr<ItemHolder> itemsHolder;
  Engine::Ptr<Engine::Transform> assistantPoint;
  Core::IBuildedCallbackOwner* callbackOwner = nullptr;
  std::vector<Engine::Ptr<Core::Interactions::INeedInteraction_Item>> checkPlacesNeedItems;
  // Covered by stock; announced; waiting for budget.
  std::vector<ItemsCarrierTask> publishedTasks;
  std::vector<ItemsCarrierTask> currentTasks;
  std::vector<ItemsCarrierTask> unpublishedTasks;

  bool IsActiveAndEnabled() const { return isActiveAndEnabled(); }
  // Editor fill: the building owner above, and only followed places that publish needs.
  void OnValidate();

  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Owner_OnBuild(Core::IBuildedCallbackOwner* /*owner*/) { Promote(); }
  void Place_OnInteractionNeed_Item(ItemsCarrierTask task);
  void Place_OnInteractionComplete_Item(ItemsCarrierTask task);
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Items::Item* item);
  void Promote();
  int Budget() const { return itemsHolder ? itemsHolder->SlotsCount() : 0; }

};

}  // namespace Core::InteractableItems::Items
