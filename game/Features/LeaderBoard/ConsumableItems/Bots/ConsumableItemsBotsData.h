#pragma once
// The weighted source of bot kinds; the creator copies each pick before use.
#include <cstdint>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/Core/Generation/ConsumableItemsBotBehavior_WeightedGenerator.h"

namespace Features::Leaderboard::ConsumableItems {

class ConsumableItemsBotsData : public Engine::DataAsset {
 public:
  Engine::Ptr<::Core::Generation::ConsumableItemsBotBehavior_WeightedGenerator> botGenerator;
  // Tuning presets of the three kinds, for authoring tools.
  std::vector<uint8_t> crowd, opponent, leader;

  // None without a generator.
  ConsumableItemsBotBehavior* GetBot() const { return botGenerator ? botGenerator->GetGeneratedValue().get() : nullptr; }
};

}  // namespace Features::Leaderboard::ConsumableItems
