#pragma once
// The consumable-items leaderboard's HUD button, bottom right.
#include <cstdint>

#include "game/Features/LeaderBoard/ConsumableItems/Data/ConsumableItemRewardData.h"
#include "game/Features/LeaderBoard/Foundation/Data/IconLeaderboardCharacterData.h"
#include "game/Features/LeaderBoard/Foundation/UI/GenericButtonUI.h"

namespace Features::Leaderboard::ConsumableItems::UI {

class LeaderboardButtonUI : public Foundation::UI::WithPlaceButtonUI<Foundation::Data::IconLeaderboardCharacterData, ConsumableItemList, uint64_t> {};

}  // namespace Features::Leaderboard::ConsumableItems::UI
