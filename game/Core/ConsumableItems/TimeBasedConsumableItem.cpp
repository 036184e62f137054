#include "game/Core/ConsumableItems/TimeBasedConsumableItem.h"

#include "engine/dotnet/Format.h"

namespace Core::ConsumableItems {

std::string TimeBasedConsumableItem::GetDescription() const { return Engine::Format(descriptionFormat, Duration_seconds()); }

}  // namespace Core::ConsumableItems
