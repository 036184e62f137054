#include "game/Core/ConsumableItems/DemandEnergyConsumableItem.h"

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::ConsumableItems {

void DemandEnergyConsumableItem::Use() {
  using ::Core::Demand::DemandService;
  using ::Infrastructure::Services::Service;
  if (!Service::Has<DemandService>()) {
    Engine::Log::Error("<color=red>Something went wrong.. DemandService is not registered; \"" + uniqueID +
                           "\" adds no energy.</color>",
                       this);
    return;
  }
  Service::Get<DemandService>()->AddEnergy(addValue);
}

std::string DemandEnergyConsumableItem::GetDescription() const {
  return Engine::Format(descriptionFormat, ::SimpleTypeExtentions::FormatToBigNumber(addValue));
}

}  // namespace Core::ConsumableItems
