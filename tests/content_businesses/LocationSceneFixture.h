#pragma once
// A location scene built in a world with the services a location reads: the save, the business
// catalogue and the customers' skins; the shipped configuration is dropped afterwards.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ShippedConfig.h"
#include "content/Businesses.h"
#include "content/Content.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "engine/core/Scene.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Locations/ProgressManager.h"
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

// A venue's scene, registered once per process with the truck, whose bill its piles pay in, and
// with what else the venue brings in (its cars, its VIPs), in the order given.
template <void (*... Register)()>
class VenueSceneTest : public LocationSceneTest {
 protected:
  void RegisterScenes() override {
    static bool registered = false;
    if (!registered) {
      Content::RegisterHotDogTruck();
      (Register(), ...);
    }
    registered = true;
  }
  // Loads `scene` with the shipped configuration: it holds exactly the areas `ids`, of which only
  // `open` is for sale, and the save now says the player is at `location`.
  void LoadOpeningWith(const std::string& scene, const std::vector<std::string>& ids, const std::string& open,
                       LocationKey location) {
    ASSERT_TRUE(Engine::SceneManager::IsRegistered(scene));
    Orvanta::remoteConfig() = ContentTest::ShippedGameConfig();
    Engine::SceneManager::LoadScene(scene);
    Step(2);
    auto* progress = Core::Locations::ProgressManager::Current();
    ASSERT_TRUE(progress);
    std::set<std::string> held;
    for (const auto& area : Engine::FindObjectsOfType<Core::Businesses::SpendArea>(true)) held.insert(area->ID());
    EXPECT_EQ(held, std::set<std::string>(ids.begin(), ids.end()));
    std::vector<std::string> forSale;
    for (const auto& area : progress->GetActiveSpendAreas()) forSale.push_back(area->ID());
    EXPECT_EQ(forSale, std::vector<std::string>{open});
    EXPECT_EQ(globalData.saveData->lastLocation.value(), location);
  }
};

// A venue whose scene `*Scene` is loaded with the shipped configuration before each test.
template <const char* const* Scene, void (*... Register)()>
class LoadedVenueSceneTest : public VenueSceneTest<Register...> {
 protected:
  void SetUp() override {
    VenueSceneTest<Register...>::SetUp();
    Orvanta::remoteConfig() = ContentTest::ShippedGameConfig();
    Engine::SceneManager::LoadScene(*Scene);
    this->Step(2);
  }
};

}  // namespace ContentTests
