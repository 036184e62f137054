#pragma once
// Monowheel ride time as an inventory item: using it adds its whole seconds of ride.
#include "engine/dotnet/Numeric.h"
#include "game/Core/ConsumableItems/TimeBasedConsumableItem.h"
#include "game/Core/Monowheel/MonowheelService.h"

namespace Core::ConsumableItems {

class MonowheelConsumableItem : public TimeBasedConsumableItem {
 public:
  void Use() override { ::Core::Monowheel::MonowheelService::AddTime(Engine::Numeric::TruncateToInt32(Duration_seconds())); }
};

}  // namespace Core::ConsumableItems
