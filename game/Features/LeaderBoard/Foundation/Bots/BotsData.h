#pragma once
// The weighted source of bot kinds over a generator of kind assets; the creator copies each pick.
#include <cstdint>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"

namespace Features::Leaderboard::Foundation::Bots {

template <typename TBot, typename TGenerator>
class BotsData : public Engine::DataAsset {
 public:
  Engine::Ptr<TGenerator> botGenerator;
  // Tuning presets of the three kinds, for authoring tools.
  std::vector<uint8_t> crowd, opponent, leader;

  // None without a generator.
  TBot* GetBot() const { return botGenerator ? botGenerator->GetGeneratedValue().get() : nullptr; }
};

}  // namespace Features::Leaderboard::Foundation::Bots
