#pragma once
// A ready-made reward card frame: shows one consumable item with its description and name texts
// and three small icons, inside a layout.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"

namespace Core::UI::ConsumableItems {

class ConsumableItemView : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> iconParent;
  Engine::Ptr<Engine::UI::LayoutGroup> layoutGroup;
  Engine::Ptr<Engine::UI::Text> descriptionText;
  Engine::Ptr<Engine::UI::Text> nameText;
  Engine::Ptr<Engine::UI::Image> currencyIcon;
  Engine::Ptr<Engine::UI::Image> timerIcon;
  Engine::Ptr<Engine::UI::Image> skinIcon;
  Engine::Ptr<ConsumableItemUI> consumableItemUI;
  Engine::Ptr<::Core::ConsumableItems::ConsumableItem> workItem;

  ::Core::ConsumableItems::ConsumableItem* WorkItem() const { return workItem.get(); }

  // Shows the item through its own card, built from the item's icon template in the icon slot.
  void Initialize(::Core::ConsumableItems::ConsumableItem* item);
  void DisableTimerIcon();
  void DisableSkinIcon();
  void DisableCurrencyIcon();
  void EnableNameText();
  // Lays the frame out now; with the flag the layout group is switched off 0.1 s later.
  void Rebuild(bool disableLayout);

  // On the card first, then on the frame.
  template <class T>
  bool TryGetItemHelper(Engine::Ptr<T>& out) const {
    if (consumableItemUI && (out = consumableItemUI->template GetComponent<T>())) return true;
    out = this->template GetComponent<T>();
    return static_cast<bool>(out);
  }
};

}  // namespace Core::UI::ConsumableItems
