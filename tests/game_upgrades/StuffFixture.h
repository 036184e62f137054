#pragma once
// A piece of equipment with two levels in two styles, its level source and the global data it
// credits stars to; an upgrade applies Style_1 by itself a tenth of a second after it starts.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace UpgradeTest {

class StuffTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator.Init();
    locator.Register(&globalData);
    Infrastructure::Services::UserExperienceData::Instance = &ux;
    Infrastructure::Services::GlobalData::autoStyleSelect = true;
    level = Engine::GameObject::Create("Player")->AddComponent<Core::Stars::PlayerLevelController>();
  }
  void TearDown() override {
    Infrastructure::Services::GlobalData::autoStyleSelect = false;
    Infrastructure::Services::UserExperienceData::Instance = nullptr;
    WorldTest::TearDown();
  }
  // Levels 1 and 2, each in Style_1 and Style_2.
  Engine::Ptr<Core::UpgradableStuff> MakeStuff(int defaultLevel, bool start = true) {
    auto stuff = Engine::GameObject::Create("Stuff")->AddComponent<Core::UpgradableStuff>();
    stuff->uniqueID = "stuff_" + std::to_string(++made);
    stuff->defaultLevel = defaultLevel;
    stuff->levelController = level;
    for (int n : {1, 2}) {
      auto u = std::make_shared<Core::StuffUpgrade>();
      u->level = n;
      u->settings = {{StyleType::Style_1, 10, 0, nullptr}, {StyleType::Style_2, 20, 0, nullptr}};
      stuff->upgrades.push_back(u);
    }
    if (start) Start(*stuff);
    return stuff;
  }
  static void Start(Core::UpgradableStuff& stuff) {
    stuff.Init();
    stuff.ManualStart();
  }
  // Raises the level and lets the automatic choice apply Style_1.
  void Upgrade(Core::UpgradableStuff& stuff) {
    stuff.StartUpgrade();
    Advance(0.2);
  }

  Infrastructure::Services::ServiceLocator locator;
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Services::UserExperienceData ux;
  Engine::Ptr<Core::Stars::PlayerLevelController> level;
  int made = 0;
};

}  // namespace UpgradeTest
