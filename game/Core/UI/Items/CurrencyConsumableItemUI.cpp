#include "game/Core/UI/Items/CurrencyConsumableItemUI.h"

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "game/Infrastructure/Currency/AllCurrenciesData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::ConsumableItems {

void CurrencyConsumableItemUI::RedrawDescription() {
  if (itemData) SetInfoText(Engine::Format(descriptionTextFormat, itemData->GetDescription()));
}

void CurrencyConsumableItemUI::Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext) {
  context = newContext;
  itemData = Engine::Ptr<::Core::ConsumableItems::ConsumableItem>(item);
  DisableSkinIcon();
  DisableTimerIcon();
  currency_ConsumableItem =
      Engine::Ptr<::Core::ConsumableItems::CurrencyConsumableItem>(dynamic_cast<::Core::ConsumableItems::CurrencyConsumableItem*>(item));
  RedrawDescription();
  if (context.currencyIcon) {
    SetActive(context.currencyIcon.get(), true);
    auto* currencies = ::Infrastructure::Services::Service::Get<::Infrastructure::Currencies::AllCurrenciesData>();
    if (!currency_ConsumableItem)
      Engine::Log::Error("Something went wrong.. A currency card shows an item that is no currency pack.", this);
    else if (currencies)
      context.currencyIcon->SetSprite(currencies->GetCurrencyDataByType(currency_ConsumableItem->currency.type).icon);
  }
  ConsumableItemUI::Init(item, newContext);
}

}  // namespace Core::UI::ConsumableItems
