#include "content/ItemCards.h"

#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/Core/UI/Items/CurrencyConsumableItemUI.h"
#include "game/Core/UI/Items/DemandEnergyConsumableItemUI.h"
#include "game/Core/UI/Items/SkinConsumableItemUI.h"
#include "game/Core/UI/Items/TimeBasedConsumableItemUI.h"
#include "game/Core/UI/Items/UpdatableMoneyConsumableItemUI.h"

namespace Content {

namespace CI = Core::UI::ConsumableItems;

namespace {
// Every card is its item's picture filling the slot it is put in.
template <class Card>
Engine::Template CardTemplate(const char* key) {
  return Engine::UI::UITemplate(key, [](Engine::GameObject& root) {
    root.AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    root.AddComponent<Card>();
  });
}
}  // namespace

Engine::Template CurrencyItemCardTemplate() { return CardTemplate<CI::CurrencyConsumableItemUI>("ItemCard_Currency"); }
Engine::Template UpdatableMoneyItemCardTemplate() {
  return CardTemplate<CI::UpdatableMoneyConsumableItemUI>("ItemCard_UpdatableMoney");
}
Engine::Template DemandEnergyItemCardTemplate() { return CardTemplate<CI::DemandEnergyConsumableItemUI>("ItemCard_DemandEnergy"); }
Engine::Template SkinItemCardTemplate() { return CardTemplate<CI::SkinConsumableItemUI>("ItemCard_Skin"); }
// Ride time and boosts read best in hours, minutes and seconds.
Engine::Template TimeBasedItemCardTemplate() {
  return Engine::UI::UITemplate("ItemCard_TimeBased", [](Engine::GameObject& root) {
    root.AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    root.AddComponent<CI::TimeBasedConsumableItemUI>()->SetTimerFormat(CI::TimeBasedConsumableItemUI::TimerFormat::Format_0h_0m_0s);
  });
}

}  // namespace Content
