#pragma once
#include <string>

#include "engine/assets/Assets.h"
#include "test_support/WorldFixture.h"

namespace AssetsTest {

struct Numbers : Engine::DataAsset {
  int value = 0;
};

class AssetTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Assets::AssetRegistry::Clear();
  }
  void TearDown() override {
    WorldTest::TearDown();
    Engine::Assets::AssetRegistry::Clear();
  }
  Engine::Assets::AssetSystem& assets() { return world->System<Engine::Assets::AssetSystem>(); }

  static void RegisterNumbers(const std::string& address, int value, Engine::Assets::AssetInfo info = {}) {
    Engine::Assets::AssetRegistry::RegisterDataAsset<Numbers>(
        address, [value](Numbers& n) { n.value = value; }, std::move(info));
  }
};

}  // namespace AssetsTest
