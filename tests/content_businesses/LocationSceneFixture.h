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
