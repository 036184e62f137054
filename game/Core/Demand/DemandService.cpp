#include "game/Core/Demand/DemandService.h"

#include "engine/core/Log.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Demand {

void DemandService::AddEnergy(uint64_t amount) {
  using ::Infrastructure::Currencies::CurrencyDataStore;
  using ::Infrastructure::Services::Service;
  if (!Service::Has<CurrencyDataStore>()) {
    Engine::Log::Error("<color=red>Something went wrong.. CurrencyDataStore is not registered; no energy is added.</color>");
    return;
  }
  Service::Get<CurrencyDataStore>()->Add(::Infrastructure::Currencies::CurrencyType::Energy, amount, kAddPlace);
}

}  // namespace Core::Demand
