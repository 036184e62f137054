#pragma once
// The car service's scene loaded from the shipped tables, for the tests of its content.
#include "LocationSceneFixture.h"
#include "ShippedConfig.h"
#include "content/CarService.h"
#include "content/Cars.h"
#include "content/HotDogTruck.h"
#include "content/VipVisitors.h"
#include "engine/core/Scene.h"
#include "sdk/Orvanta.h"

namespace {

// The car service built in a world with the services a location reads.
class CarServiceSceneTest : public ContentTests::LocationSceneTest {
 protected:
  void SetUp() override {
    LocationSceneTest::SetUp();
    Orvanta::remoteConfig() = ContentTest::ShippedGameConfig();
    Engine::SceneManager::LoadScene(Content::kCarServiceScene);
    Step(2);
  }
  void RegisterScenes() override {
    static bool registered = false;
    // Its piles pay in the truck's bill; its customers (and VIPs) come in cars.
    if (!registered) {
      Content::RegisterCarTemplates();
      Content::RegisterHotDogTruck();
      Content::RegisterCarService();
      Content::RegisterVipVisitors();
    }
    registered = true;
  }
};

}  // namespace
