#pragma once
// The authored behaviour of a simulated player in the consumable-items leaderboard. Generators
// choose among behaviours by identity; the leaderboard gives the class its tuning and its work.
#include "engine/core/DataAsset.h"

namespace Features::Leaderboard::ConsumableItems {

class ConsumableItemsBotBehavior : public Engine::DataAsset {
 public:
  ~ConsumableItemsBotBehavior() override = default;
};

}  // namespace Features::Leaderboard::ConsumableItems
