/*
 * Checks the order in which GameFactory builds the player: the template loads, the hero is created
 * and takes the camera target as a child, the caller's callback runs, and the creation event
 * follows once the hero has initialised. Missing assets are used to stop this chain at either
 * load. The last test runs the same factory under a GameStateMachine, from character selection to
 * the game loop.
 */
#include <gtest/gtest.h>

// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/GameFactory.h"

namespace StartupTest {
namespace {

// Provides the templates, data asset and services that the factory and hero rely on. The factory
// itself is left for the tests to register, because registering it is what creates the camera
// target.
class GameFactoryTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    Engine::Assets::AssetRegistry::RegisterTemplate("T/Player", [](Engine::GameObject& root) {
      root.SetName("Player");
      root.AddComponent<Core::Characters::Player::Hero>()->playerStatsReference = Engine::Assets::AssetReference("T/Stats");
    });
    Engine::Assets::AssetRegistry::RegisterDataAsset<Engine::DataAsset>("T/Stats");
    Engine::Template::Register("T/CameraTarget", [](Engine::GameObject& root) {
      root.SetName("CameraTarget");
      root.AddComponent<Core::Interactions::CameraTarget>();
    });
    factory.playerTemplate = Engine::Assets::AssetReferenceT<Engine::Template>("T/Player");
    // Find looks the template up by name, so it has to come after the Register call above.
    factory.cameraTargetTemplate = Engine::Template::Find("T/CameraTarget");
    RegisterSceneServices();
    // The vector's explicit element type converts pointers to unrelated service classes to their
    // common base, so one loop can register them.
    for (Svc::IService* s : std::vector<Svc::IService*>{&globalData, &currencies, &input, &skins}) locator.Register(s);
  }
  Svc::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currencies;
  Svc::InputSystem input;
  AllSkinsData skins;
  Svc::GameFactory factory;
};

TEST_F(GameFactoryTest, TheCallbackRunsWhenThePlayerExistsAndTheEventWhenTheHeroHasInitialised) {
  locator.Register(&factory);
  ASSERT_TRUE(factory.CameraTarget());
  EXPECT_EQ(factory.CameraTarget()->transform()->parent(), nullptr);
  // Delaying the stats by a second holds back the hero's initialisation, which separates the
  // callback from the event and lets the callback see a hero that is not yet initialised.
  assets().SetLoadDelay("T/Stats", 1.0);
  std::vector<std::string> order;
  factory.OnPlayerCreated.Add([&](Engine::Ptr<Core::Characters::Player::Hero> hero) {
    order.push_back("player created");
    EXPECT_EQ(hero, factory.Player());
  });
  factory.CreatePlayer([&] {
    order.push_back("callback");
    ASSERT_TRUE(factory.Player());
    EXPECT_FALSE(factory.Player()->IsInited());
    EXPECT_EQ(factory.CameraTarget()->transform()->parent(), factory.Player()->transform());
  });
  // Creation is asynchronous: CreatePlayer returns before the callback or the event has run.
  EXPECT_TRUE(order.empty());
  ASSERT_TRUE(RunUntil([&] { return order.size() == 2; }, 3.0));
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "player created"}));
  EXPECT_TRUE(factory.Player()->IsInited());
  EXPECT_EQ(factory.CameraTarget()->transform()->localPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(GameFactoryTest, APlayerTemplateThatDoesNotLoadNeverCallsBack) {
  locator.Register(&factory);
  assets().SetMissing("T/Player", true);
  bool called = false;
  factory.CreatePlayer([&] { called = true; });
  Advance(2.0);
  EXPECT_FALSE(called);
  EXPECT_FALSE(factory.Player());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "T/Player"));
}

// The callback needs just the created player, so it still runs; the event waits for the stats and
// therefore stays silent.
TEST_F(GameFactoryTest, AHeroWhoseStatsNeverLoadNeverReportsBack) {
  locator.Register(&factory);
  assets().SetMissing("T/Stats", true);
  bool created = false, called = false;
  factory.OnPlayerCreated.Add([&](Engine::Ptr<Core::Characters::Player::Hero>) { created = true; });
  factory.CreatePlayer([&] { called = true; });
  Advance(2.0);
  EXPECT_TRUE(called);
  EXPECT_FALSE(created);
  EXPECT_FALSE(factory.Player()->IsInited());
}

}  // namespace
}  // namespace StartupTest

#include "engine/core/Log.h"
#include "game/Infrastructure/GameStates/GameCharacterSelectionState.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/GameStates/GameStateMachine.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"

namespace StartupTest {
namespace {

using namespace Infrastructure::GameStates;

TEST_F(GameFactoryTest, CharacterSelectionLoadsItsLocationQuietlyAndHandsOverToTheLoop) {
  locator.Register(&factory);
  GameStateMachine machine({}, {});
  std::function<void()> continuation;
  // The event hands its listener a continuation. The test keeps it and calls it later, standing in
  // for the selection screen when the player confirms a choice.
  auto id = UIEventsProvider::OnCharacterSelectionStart().Add([&](std::function<void()> c) { continuation = std::move(c); });
  std::vector<LocationKey> ends;
  loader.OnLocationLoadEnd.Add([&](LocationKey k) { ends.push_back(k); });

  // The overlay is hidden by hand first, so that IsShown afterwards tells whether entering the
  // state brought it up.
  screen->content->SetAlpha(0.0f);
  screen->content->SetBlocksRaycasts(false);
  machine.Enter<GameCharacterSelectionState>();
  EXPECT_FALSE(screen->IsShown());
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(continuation); }, 3.0));
  EXPECT_EQ(ends, std::vector<LocationKey>{LocationKey::Character_Selection});
  EXPECT_FALSE(globalData.saveData->isPersonSelected.value());

  // Continuing marks the hero as selected, writes that to the store and enters the loop state,
  // which loads CT_City with the loading screen shown.
  continuation();
  EXPECT_TRUE(machine.IsIn<GameLoopState>());
  EXPECT_TRUE(globalData.saveData->isPersonSelected.value());
  EXPECT_NE(store->GetString("IsHeroSelected").find("\"currentValue\":true"), std::string::npos);
  EXPECT_TRUE(screen->IsShown());
  ASSERT_TRUE(RunUntil([&] { return ends.size() == 2; }, 3.0));
  EXPECT_EQ(ends.back(), LocationKey::CT_City);
  // The handler refers to a local variable of this test, while the static event lives on, so it is
  // removed before the function returns.
  UIEventsProvider::OnCharacterSelectionStart().Remove(id);
}

}  // namespace
}  // namespace StartupTest
