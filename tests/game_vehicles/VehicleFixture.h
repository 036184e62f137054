/*
 * Brings up the test world, a service locator and a clean asset registry, then registers the
 * services a player depends on. MakeHero builds on that state, so it has to be called after SetUp.
 * The stats asset's callback keeps a pointer to the asset, through which tests can change the
 * player's stats.
 */
#pragma once
// A world with the services the player needs and an initialised player that carries a small
// stack, for the vehicle tests.
#include <gtest/gtest.h>

// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/HeroBuilder.h"
#include "test_support/WorldFixture.h"

namespace VehicleTests {

namespace Svc = Infrastructure::Services;
using Core::Characters::Player::Hero;
using Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder;
using Engine::Vector3;

class VehicleFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The locator has to be initialised before the services are registered with it.
    locator.Init();
    Add(globalData);
    // The registry is static and shared between tests, so entries are cleared here as well as in
    // TearDown.
    Engine::Assets::AssetRegistry::Clear();
    Engine::Assets::AssetRegistry::RegisterDataAsset<PlayerStatsHolder>("T/PlayerStats", [this](PlayerStatsHolder& s) {
      stats = &s;
    });
    TestSupport::RegisterPlayerServices(locator, currencies, input, skins, scenes, loader);
  }
  // The world goes first, while the asset registrations it may have used still exist.
  void TearDown() override {
    WorldTest::TearDown();
    Engine::Assets::AssetRegistry::Clear();
  }

  template <class T>
  T& Add(T& service) {
    // Registered before it is told of its creation, so the service can already be found in the
    // locator when OnServiceCreated runs.
    locator.Register(&service);
    service.OnServiceCreated();
    return service;
  }

  // The player on legs with a trigger and a stack of `cells` cells, initialised.
  Engine::Ptr<Hero> MakeHero(int cells = 4) {
    auto hero = TestSupport::BuildHero([cells](Engine::GameObject& go) {
      auto hands = Engine::GameObject::Create("Hands");
      hands->transform()->SetParent(go.transform(), false);
      auto stack = hands->AddComponent<Core::Characters::CharacterItemHolder>();
      for (int i = 0; i < cells; ++i) {
        auto cell = Engine::GameObject::Create("cell");
        cell->transform()->SetParent(hands->transform(), false);
        stack->slots.push_back(cell->AddComponent<Core::InteractableItems::ItemSlot>());
      }
    });
    bool ready = false;
    hero->Init([&] { ready = true; });
    // Initialisation reports through a callback, so frames are run until it arrives. EXPECT is
    // used because gtest's ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(RunUntil([&] { return ready; }, 1.0));
    return hero;
  }

  Svc::ServiceLocator locator;
  Svc::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currencies;
  Svc::InputSystem input;
  AllSkinsData skins;
  Svc::AllScenesData scenes;
  Svc::SceneLoader loader;
  // Null until the registered stats asset is set up.
  PlayerStatsHolder* stats = nullptr;
};

}  // namespace VehicleTests
