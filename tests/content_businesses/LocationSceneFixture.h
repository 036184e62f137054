#pragma once
// A location scene built in a world with the services a location reads: the save, the business
// catalogue and the customers' skins; the shipped configuration is dropped afterwards.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Businesses.h"
#include "content/Content.h"
#include "content/Customers.h"
#include "content/Items.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/RemoteTableText.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaRemoteJSONConfig.h"
#include "test_support/WorldFixture.h"

namespace ContentTests {

// The game section of the configuration the application ships with.
inline RemoteGameConfig ShippedGameConfig() {
  auto config = OrvantaSpace::ReadRemoteConfigText<OrvantaSpace::OrvantaRemoteJSONConfig>(Content::EmbeddedRemoteConfig());
  EXPECT_TRUE(config && config->game_config);
  return config && config->game_config ? *config->game_config : RemoteGameConfig{};
}

// The shipped price table has a full row for every area of `location`, with the authored price,
// and none for another area of it.
inline void ExpectShippedPrices(const RemoteGameConfig& game, const std::string& location,
                                const std::vector<std::string>& ids,
                                const std::function<const Core::Businesses::SpendAreaData&(const std::string&)>& authored) {
  using namespace Core::Businesses::RemoteTableText;
  ASSERT_TRUE(game.SpendAreaOpenCost);
  std::set<std::string> priced;
  const auto rows = Split(*game.SpendAreaOpenCost, '\n');
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto cells = Split(rows[r], ',');
    ASSERT_EQ(cells.size(), 6u) << rows[r];
    // The other locations' rows are checked with their own content.
    if (cells[0] != location) continue;
    const auto& area = authored(cells[1]);
    uint64_t cost = 0;
    float percent = 0.0f;
    int gemMin = 0, gemMax = 0;
    ASSERT_TRUE(ParseWhole(cells[2], cost) && ParseFraction(cells[3], percent) && ParseWhole(cells[4], gemMin) &&
                ParseWhole(cells[5], gemMax))
        << rows[r];
    EXPECT_EQ(cost, area.openCost) << cells[1];
    EXPECT_FLOAT_EQ(percent, area.moneyCasePercent) << cells[1];
    EXPECT_EQ(gemMin, area.minMaxGemOpenCost.x) << cells[1];
    EXPECT_EQ(gemMax, area.minMaxGemOpenCost.y) << cells[1];
    priced.insert(cells[1]);
  }
  EXPECT_EQ(priced, std::set<std::string>(ids.begin(), ids.end()));
}

class LocationSceneTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Content::FillAllBusinessesData(catalogue);
    static bool registered = false;
    if (!registered) {
      Content::RegisterItemTemplates();
      Content::RegisterCustomerTemplates();
      registered = true;
    }
    RegisterScenes();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    locator->Register(&catalogue);
    Content::AddCustomerSkins(skins);
    locator->Register(&skins);
  }
  void TearDown() override {
    Orvanta::remoteConfig() = RemoteGameConfig{};
    locator.reset();
    WorldTest::TearDown();
  }
  // Registers the scenes the tests load and their templates; each fixture does so once per process.
  virtual void RegisterScenes() = 0;

  Core::Businesses::AllBusinessesData catalogue;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  Infrastructure::Services::GlobalData globalData;
  AllSkinsData skins;
};

}  // namespace ContentTests
