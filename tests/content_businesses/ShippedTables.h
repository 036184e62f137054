#pragma once
// The shipped remote configuration's game sections, its price table read back row by row, and a
// world with the services a location scene reads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "content/Businesses.h"
#include "content/CoffeeHouse.h"
#include "content/Content.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"
#include "game/Core/Businesses/RemoteTableText.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "sdk/OrvantaRemoteJSONConfig.h"

namespace ContentTests {

inline RemoteGameConfig ShippedGameConfig() {
  auto config = OrvantaSpace::ReadRemoteConfigText<OrvantaSpace::OrvantaRemoteJSONConfig>(Content::EmbeddedRemoteConfig());
  EXPECT_TRUE(config && config->game_config);
  return config && config->game_config ? *config->game_config : RemoteGameConfig{};
}

// The areas the price table `table` names for `location`; each row has its six cells and repeats the
// price, share and gem range the content authors for that area (`authored`).
inline std::set<std::string> PricedAreas(const std::string& table, const std::string& location,
                                         const std::function<const Core::Businesses::SpendAreaData&(const std::string&)>& authored) {
  using namespace Core::Businesses::RemoteTableText;
  std::set<std::string> priced;
  const auto rows = Split(table, '\n');
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto cells = Split(rows[r], ',');
    EXPECT_EQ(cells.size(), 6u) << rows[r];
    if (cells.size() != 6u || cells[0] != location) continue;
    const auto& area = authored(cells[1]);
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

// The catalogue, the save and the skins registered, and the locations' scenes known, as a location
// finds them when it loads.
class LocationSceneTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Content::FillAllBusinessesData(catalogue);
    static bool registered = false;
    if (!registered) {
      Content::RegisterItemTemplates();
      Content::RegisterCustomerTemplates();
      Content::RegisterHotDogTruck();
      Content::RegisterCoffeeHouse();
      registered = true;
    }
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
  Core::Businesses::AllBusinessesData catalogue;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  Infrastructure::Services::GlobalData globalData;
  AllSkinsData skins;
};

}  // namespace ContentTests
