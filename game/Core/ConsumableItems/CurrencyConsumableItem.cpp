#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::ConsumableItems {

void CurrencyConsumableItem::Use() {
  using ::Infrastructure::Currencies::CurrencyDataStore;
  if (!::Infrastructure::Services::Service::Has<CurrencyDataStore>()) {
    Engine::Log::Error("CurrencyDataStore is not registered; \"" + uniqueID + "\" adds nothing.");
    return;
  }
  ::Infrastructure::Services::Service::Get<CurrencyDataStore>()->Add(currency.type, currency.value, kPlace);
}

std::string CurrencyConsumableItem::GetDescription() const {
  return Engine::Format(descriptionFormat, ::SimpleTypeExtentions::FormatToBigNumber(currency.value));
}

bool CurrencyConsumableItem::Equals(const ConsumableItem& other) const {
  const auto* pack = dynamic_cast<const CurrencyConsumableItem*>(&other);
  return pack && pack->uniqueID == uniqueID && pack->currency == currency;
}

}  // namespace Core::ConsumableItems
