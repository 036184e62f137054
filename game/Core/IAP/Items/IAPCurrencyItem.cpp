#include "game/Core/IAP/Items/IAPCurrencyItem.h"

#include "engine/core/Log.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::IAP {

void IAPCurrencyItem::Use() {
  using ::Infrastructure::Currencies::CurrencyDataStore;
  using ::Infrastructure::Services::Service;
  if (!Service::Has<CurrencyDataStore>()) {
    Engine::Log::Error("<color=red>Something went wrong.. CurrencyDataStore is not registered; the purchase adds no currency.</color>");
    return;
  }
  const auto paid = Currency();
  Service::Get<CurrencyDataStore>()->Add(paid.type, paid.value, kPlace);
}

}  // namespace Core::IAP
