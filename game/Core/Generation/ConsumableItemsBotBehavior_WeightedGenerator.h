#pragma once
// Which behaviour a simulated leaderboard player gets; behaviours compare by identity.
#include "game/Features/LeaderBoard/ConsumableItems/ConsumableItemsBotBehavior.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"

namespace Core::Generation {

class ConsumableItemsBotBehavior_WeightedGenerator : public WeightedGeneratorBase<Engine::Ptr<Features::Leaderboard::ConsumableItems::ConsumableItemsBotBehavior>> {
 public:
  ConsumableItemsBotBehavior_WeightedGenerator() = default;
};

}  // namespace Core::Generation
