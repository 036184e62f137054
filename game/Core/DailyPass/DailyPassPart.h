#pragma once
// One level of a daily pass content: its money target as a multiple of the next spend area's
// price, its card texts and its reward.
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"

namespace Core::DailyPass {

struct DailyPassPart {
  float targetMoneyMultiplier = 1.0f;
  std::string valueText;
  std::string nameText;
  Engine::Template collectedParticle;
  Engine::Ptr<::Core::ConsumableItems::ConsumableItem> reward;
};

}  // namespace Core::DailyPass
