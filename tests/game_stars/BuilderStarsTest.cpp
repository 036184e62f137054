/*
 * Checks that stars earned by a builder reach the saved buffer even when the builder was
 * initialised before there was a player. The fixture adds a real game factory to the booted
 * services and gives it templates for the player and the camera target. The test then initialises
 * the builder, creates the player and builds, in that order.
 */
#include <gtest/gtest.h>

#include "StarsFixture.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetSystem.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Interactions/CameraTarget.h"
#include "game/Infrastructure/Services/GameFactory.h"

namespace GameStarsTests {
namespace {

// A location may start before the game factory has made the player (a restart that completes a
// paid area at the location's start); the builder's stars must still reach the player's buffer.
class BuilderStarsTest : public StarsTest {
 protected:
  void SetUp() override {
    StarsTest::SetUp();
    // The registry is static, so it is emptied before and after each test to keep templates from
    // passing between tests.
    Engine::Assets::AssetRegistry::Clear();
    Engine::Assets::AssetRegistry::RegisterTemplate("T/Player", [](Engine::GameObject& root) {
      root.AddComponent<Core::Stars::PlayerLevelController>();
      root.AddComponent<Core::Characters::Player::Hero>()->playerStatsReference = Engine::Assets::AssetReference("T/Stats");
    });
    Engine::Assets::AssetRegistry::RegisterDataAsset<Engine::DataAsset>("T/Stats");
    factory.cameraTargetTemplate = Engine::Template("T/CameraTarget", [](Engine::GameObject& root) {
      root.AddComponent<Core::Interactions::CameraTarget>();
    });
    factory.playerTemplate = Engine::Assets::AssetReferenceT<Engine::Template>("T/Player");
    locator->Register(&factory);
  }
  void TearDown() override {
    Engine::Assets::AssetRegistry::Clear();
    StarsTest::TearDown();
  }
  Infrastructure::Services::GameFactory factory;
};

TEST_F(BuilderStarsTest, ABuilderStartedBeforeThePlayerExistedPutsItsStarsInTheBufferWhenBuilt) {
  auto builder = Engine::GameObject::Create("Table")->AddComponent<Core::StuffBuilder>();
  builder->uniqueID = "T_Table_Builder";
  builder->starsCount = 3;
  builder->Init(true);
  ASSERT_FALSE(factory.Player());

  // The stats are held back far longer than the 1.0 allowed below, so the created callback has to
  // come without waiting for them.
  world->System<Engine::Assets::AssetSystem>().SetLoadDelay("T/Stats", 1000.0);
  bool created = false;
  factory.CreatePlayer([&] { created = true; });
  ASSERT_TRUE(RunUntil([&] { return created; }, 1.0));
  // Read after the player exists, so only the build's own 3 stars are measured.
  const int before = Buffer();
  builder->Build();
  EXPECT_EQ(Buffer(), before + 3);
}

}  // namespace
}  // namespace GameStarsTests
