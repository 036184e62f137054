#pragma once
// Asks assistants to fill every empty cell of a holder with each kind its input filter accepts:
// the needs are raised when the building owner is built and whenever an item leaves, and an item
// arriving in a cell completes every need of that cell.
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/ItemNeedEvents.h"

class ItemHolderAssistantHelper_Input : public Engine::Behaviour,
                                        public Core::Interactions::ItemNeedEvents,
                                        public virtual Core::Interactions::IAssistantInteractable {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;
  using ItemSlot = Core::InteractableItems::ItemSlot;
  // Carried items count once landed; spawned ones when added.
  enum class ItemAddType { FromCharacter = 0, FromSpawner = 1 };

  Engine::Ptr<Core::InteractableItems::ItemHolder> itemsHolder;
  Engine::Ptr<Engine::Transform> assistantPoint;
  Core::IBuildedCallbackOwner* callbackOwner = nullptr;
  ItemAddType itemAddType = ItemAddType::FromCharacter;
  std::unordered_map<const ItemSlot*, std::vector<ItemsCarrierTask>> tasksMap;

  // Editor fill: the first building owner on this object or above it.
  void OnValidate();

  // A new list: one task per empty cell and accepted kind; files missing ones without raising.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

  virtual void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  virtual void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  virtual void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Owner_OnBuild(Core::IBuildedCallbackOwner* owner);
  // Files a task for every empty cell and accepted kind; `raise` announces the new ones, `made`
  // collects every task made.
  void CreateTasks(bool raise, std::vector<ItemsCarrierTask>* made);
  void CompleteCellOf(Item* item);

};
