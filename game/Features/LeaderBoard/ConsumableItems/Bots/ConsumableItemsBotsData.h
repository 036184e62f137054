#pragma once
// The consumable-items leaderboard's source of bot kinds.
#include "game/Core/Generation/ConsumableItemsBotBehavior_WeightedGenerator.h"
#include "game/Features/LeaderBoard/Foundation/Bots/BotsData.h"

namespace Features::Leaderboard::ConsumableItems {

class ConsumableItemsBotsData
    : public Foundation::Bots::BotsData<ConsumableItemsBotBehavior, ::Core::Generation::ConsumableItemsBotBehavior_WeightedGenerator> {};

}  // namespace Features::Leaderboard::ConsumableItems
