#pragma once
// The icon card of a reward: the base of every card kind. A consumable item names a template
// carrying one of the kinds as its icon; the card fills the screen's widgets it is handed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/UI/Items/Context.h"

namespace Core::UI::ConsumableItems {

class ConsumableItemUI : public Engine::Behaviour {
 public:
  ~ConsumableItemUI() override = default;

  Engine::Ptr<Engine::UI::RectTransform> parentRectTransform;
  Engine::Ptr<Engine::UI::RectTransform> ownRectTransform;
  Context context;
  // The item shown.
  Engine::Ptr<::Core::ConsumableItems::ConsumableItem> itemData;

  // Keeps the item and the widgets and stretches the card over its parent; every kind ends its
  // own set-up with this.
  virtual void Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext);
  void EnableNameText();
  void DisableNameText();
  void DisableTimerIcon();
  void DisableSkinIcon();
  void DisableCurrencyIcon();

 protected:
  static void SetActive(const Engine::Component* widget, bool active);
  void SetInfoText(const std::string& text);
};

}  // namespace Core::UI::ConsumableItems
