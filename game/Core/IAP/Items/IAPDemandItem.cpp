#include "game/Core/IAP/Items/IAPDemandItem.h"

#include "engine/core/Log.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::IAP {

void IAPDemandItem::Use() {
  using ::Core::Demand::DemandService;
  using ::Infrastructure::Services::Service;
  if (!Service::Has<DemandService>()) {
    Engine::Log::Error("<color=red>Something went wrong.. DemandService is not registered; no energy is added.</color>");
    return;
  }
  Service::Get<DemandService>()->AddEnergy(demandValue);
}

}  // namespace Core::IAP
