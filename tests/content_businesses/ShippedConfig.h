#pragma once
// The shipped remote configuration as the game reads it, and the check that its price table
// repeats a location's authored areas.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Businesses/RemoteTableText.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaRemoteJSONConfig.h"

namespace ContentTest {

inline RemoteGameConfig ShippedGameConfig() {
  auto config = OrvantaSpace::ReadRemoteConfigText<OrvantaSpace::OrvantaRemoteJSONConfig>(Content::EmbeddedRemoteConfig());
  EXPECT_TRUE(config && config->game_config);
  return config && config->game_config ? *config->game_config : RemoteGameConfig{};
}

// Every row of `location` in the price table has the authored price of its area; returns the
// areas priced. The other locations' rows are left to their own checks.
inline std::set<std::string> PricedAsAuthored(const std::string& table, const std::string& location,
                                              const std::function<Core::Businesses::SpendAreaData&(const std::string&)>& area) {
  using namespace Core::Businesses::RemoteTableText;
  std::set<std::string> priced;
  const auto rows = Split(table, '\n');
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto cells = Split(rows[r], ',');
    EXPECT_EQ(cells.size(), 6u) << rows[r];
    if (cells.size() != 6u || cells[0] != location) continue;
    const auto& data = area(cells[1]);
    uint64_t cost = 0;
    float percent = 0.0f;
    int gemMin = 0, gemMax = 0;
    EXPECT_TRUE(ParseWhole(cells[2], cost) && ParseFraction(cells[3], percent) && ParseWhole(cells[4], gemMin) &&
                ParseWhole(cells[5], gemMax))
        << rows[r];
    EXPECT_EQ(cost, data.openCost) << cells[1];
    EXPECT_FLOAT_EQ(percent, data.moneyCasePercent) << cells[1];
    EXPECT_EQ(gemMin, data.minMaxGemOpenCost.x) << cells[1];
    EXPECT_EQ(gemMax, data.minMaxGemOpenCost.y) << cells[1];
    priced.insert(cells[1]);
  }
  return priced;
}

// The shipped price table repeats every authored area of `location` (and no other), and the
// shipped pile limits give `key` its authored limit.
inline void ExpectShippedRows(const RemoteGameConfig& game, const std::string& location, LocationKey key,
                              const std::vector<std::string>& areaIds,
                              const std::function<Core::Businesses::SpendAreaData&(const std::string&)>& area,
                              uint64_t pileLimit) {
  ASSERT_TRUE(game.SpendAreaOpenCost);
  EXPECT_EQ(PricedAsAuthored(*game.SpendAreaOpenCost, location, area), std::set<std::string>(areaIds.begin(), areaIds.end()));
  ASSERT_TRUE(game.IncomeHoldersLimitsData);
  Core::Income::IncomeHoldersLimits::Initialize(*game.IncomeHoldersLimitsData);
  EXPECT_EQ(Core::Income::IncomeHoldersLimits::GetLimits(key), pileLimit);
  Core::Income::IncomeHoldersLimits::Reset();
}

}  // namespace ContentTest
