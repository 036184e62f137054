#pragma once
// The one open order of a hot dog truck place (a seat or a standing spot; the coffee house's seats
// order the same way): drawn when a customer reaches the front, shown on the place's bar, admitted
// by the place's item holder, and published as a carry task until the ordered item lands.
#include <vector>

#include "engine/core/Event.h"
#include "game/Core/Characters/Assistants/ItemsCarrierTask.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemType.h"

namespace Core::Generation {
class ItemData_WeightedGenerator;
}
namespace Core::Interactions {
class INeedInteraction_Item;
}
namespace Core::UI {
class ProgressBar;
}

namespace Core::Interactable {

class HotDogTruckPlaceOrder {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;
  using ItemHolder = Core::InteractableItems::ItemHolder;

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item;

  ItemType NeedItem() const { return needItem_; }
  // The drawn order itself; none while idle.
  const Engine::Ptr<ItemData>& NeedItemData() const { return needItemData_; }
  bool IsOpen() const { return needItem_ != ItemType::None; }

  // The idle look: no bar, and a holder that takes nothing.
  static void Idle(ItemHolder* holder, Core::UI::ProgressBar* bar);
  // Draws the order, lets the holder take only it, shows it on the bar and publishes the task.
  // False (nothing opened) when the generator draws nothing.
  bool Open(Core::Interactions::INeedInteraction_Item* place, ItemHolder* holder, Core::UI::ProgressBar* bar,
            Core::Generation::ItemData_WeightedGenerator* generator);
  // The ordered item came: the bar hides, the carry task ends and the order closes.
  void Complete(Core::Interactions::INeedInteraction_Item* place, ItemHolder* holder, Core::UI::ProgressBar* bar,
                ItemType deliveredType);
  // The customer left before the item came: the need is withdrawn and the place goes idle.
  void Withdraw(Core::Interactions::INeedInteraction_Item* place, ItemHolder* holder, Core::UI::ProgressBar* bar);
  // One task for the holder and the open kind (None when idle); true only while an order is open.
  bool TryGetNeedItem(Core::Interactions::INeedInteraction_Item* place, ItemHolder* holder,
                      std::vector<ItemsCarrierTask>& tasks) const;

 private:
  ItemType needItem_ = ItemType::None;
  Engine::Ptr<ItemData> needItemData_;
};

}  // namespace Core::Interactable
