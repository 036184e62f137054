/*
 * Checks how a Hero connects to the components beside it and to the registered services. On
 * activation it finds its level controller and interactor on the same object; Init then loads the
 * stats, passes the services on and calls back when the hero is ready. The first test needs just a
 * world, the second the startup fixture with its locator.
 */
#include <gtest/gtest.h>

// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include <vector>

#include "StartupFixture.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "test_support/WorldFixture.h"

namespace {

namespace Svc = Infrastructure::Services;

class HeroTest : public TestSupport::WorldTest {};

TEST_F(HeroTest, TheHeroIsAPlayerCharacterAndFindsItsLevelController) {
  auto go = Engine::GameObject::Create("Player");
  // Components are added while the object is inactive, so the hero looks for its siblings when
  // they already exist, whatever the order of adding.
  go->SetActive(false);
  auto level = go->AddComponent<Core::Stars::PlayerLevelController>();
  auto hero = go->AddComponent<Core::Characters::Player::Hero>();
  go->SetActive(true);
  EXPECT_EQ(hero->Type(), Core::Characters::CharacterType::Player);
  EXPECT_EQ(hero->SceneObject(), go.get());
  EXPECT_EQ(hero->levelController.get(), level.get());
}

class HeroInitTest : public StartupTest::StartupTest {};

TEST_F(HeroInitTest, InitSetsUpTheInteractorAndLevelControllerWithTheirServicesBeforeTheCallback) {
  Engine::Assets::AssetRegistry::RegisterDataAsset<Engine::DataAsset>("T/Stats");
  Svc::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currencies;
  Svc::InputSystem input;
  AllSkinsData skins;
  Core::Stars::LevelUpData levels;
  Core::StatsSystem::LevelModifiers::LevelModifiersController modifiers;
  RegisterSceneServices();
  // The services are locals registered by pointer before Init, and the checks at the end compare
  // addresses to show that these very objects were handed over.
  for (Svc::IService* s : std::vector<Svc::IService*>{&globalData, &currencies, &input, &skins, &levels, &modifiers}) {
    locator.Register(s);
  }

  auto go = Engine::GameObject::Create("Player");
  go->SetActive(false);
  auto level = go->AddComponent<Core::Stars::PlayerLevelController>();
  auto interactor = go->AddComponent<Core::Interactions::Interactor>();
  auto hero = go->AddComponent<Core::Characters::Player::Hero>();
  hero->playerStatsReference = Engine::Assets::AssetReference("T/Stats");
  go->SetActive(true);
  ASSERT_EQ(hero->interactor, interactor);

  bool called = false;
  hero->Init([&] {
    called = true;
    // Everything is in place by the time the caller hears back.
    ASSERT_TRUE(interactor->getCharacter);
    // The hero is converted to the interface type before the comparison, since a base class part
    // may lie at another address than the whole object.
    EXPECT_EQ(interactor->getCharacter(), static_cast<Core::Characters::IInteractableObject*>(hero.get()));
    EXPECT_EQ(level->Owner(), hero.get());
  });
  // Init returns before its callback runs, because the stats asset is loaded asynchronously; the
  // world has to advance first.
  EXPECT_FALSE(called);
  ASSERT_TRUE(RunUntil([&] { return called; }, 1.0));
  EXPECT_TRUE(hero->IsInited());
  EXPECT_EQ(hero->SkinsData(), &skins);
  EXPECT_EQ(level->Levels(), &levels);
  EXPECT_EQ(level->Modifiers(), &modifiers);
}

}  // namespace
