#pragma once
// The shipped price table read as the game reads it: one location's rows, each checked against the
// area it prices.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game/Core/Businesses/RemoteTableText.h"
#include "game/Core/Businesses/SpendAreaData.h"

namespace ContentChecks {

// Every row of `location` has all six cells and repeats its area's price, share and gem range;
// the ids priced are returned. Rows of other locations are skipped.
inline std::set<std::string> CheckPriceRows(const std::string& table, const std::string& location,
                                            const std::function<const Core::Businesses::SpendAreaData&(const std::string&)>& areaOf) {
  using namespace Core::Businesses::RemoteTableText;
  std::set<std::string> priced;
  const auto rows = Split(table, '\n');
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto cells = Split(rows[r], ',');
    EXPECT_EQ(cells.size(), 6u) << rows[r];
    if (cells.size() != 6u || cells[0] != location) continue;
    const auto& area = areaOf(cells[1]);
    uint64_t cost = 0;
    float percent = 0.0f;
    int gemMin = 0, gemMax = 0;
    EXPECT_TRUE(ParseWhole(cells[2], cost) && ParseFraction(cells[3], percent) && ParseWhole(cells[4], gemMin) &&
                ParseWhole(cells[5], gemMax))
        << rows[r];
    EXPECT_EQ(cost, area.openCost) << cells[1];
    EXPECT_FLOAT_EQ(percent, area.moneyCasePercent) << cells[1];
    EXPECT_EQ(gemMin, area.minMaxGemOpenCost.x) << cells[1];
    EXPECT_EQ(gemMax, area.minMaxGemOpenCost.y) << cells[1];
    priced.insert(cells[1]);
  }
  return priced;
}

}  // namespace ContentChecks
