/*
 * Builds the shared scene for the monowheel tests. SetUp registers the templates and stats, lays
 * the ground and hands the services to a locator, but leaves out the monowheel service itself, so
 * that a test can write a saved record first. A test then calls StartService, PlacePlayer and
 * usually Advance before it grants time. What the service does is read back through its save data,
 * the objects in the world and two counters fed by the static UI events. Those events, the asset
 * registry and the mounting switch are static, so TearDown puts them back for the next test.
 */
#pragma once
// A world with the player made by the game factory on flat ground, a joystick, and the monowheel
// template: a movement collider, a seat and foot targets, quick authored accelerations.
#include <gtest/gtest.h>

// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/Monowheel/MonowheelService.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/TrafficSystem/Unicycle/MonowheelController.h"
#include "game/Core/TrafficSystem/Unicycle/MonowheelMoveController.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace MonowheelTesting {

namespace Svc = ::Infrastructure::Services;
using Core::Characters::Player::Hero;
using Core::Monowheel::MonowheelService;
using Core::TrafficSystem::MonowheelController;
using Core::TrafficSystem::MonowheelMoveController;
using Engine::Vector3;

inline constexpr float kAccelerate = 10.0f;  // 0 to 6 in 0.6 s
inline constexpr float kBrake = 5.0f;        // 6 to 0 in 1.2 s

class MonowheelTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Assets::AssetRegistry::Clear();
    // The callback keeps the asset's address, so a test can change the walking speed in mid-ride.
    // The 4 set here gives the monowheel its top speed of 6.
    Engine::Assets::AssetRegistry::RegisterDataAsset<Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder>(
        "T/PlayerStats", [this](auto& stats) {
          stats.defaultMoveSpeed = 4.0f;
          playerStats = &stats;
        });
    Engine::Assets::AssetRegistry::RegisterTemplate("T/Player", [](Engine::GameObject& root) {
      root.SetName("Player");
      root.AddComponent<Engine::CharacterController>()->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
      root.AddComponent<Core::Characters::Player::PlayerMoveController>();
      root.AddComponent<Hero>()->playerStatsReference = Engine::Assets::AssetReference("T/PlayerStats");
    });
    Engine::Template::Register("T/CameraTarget", [](Engine::GameObject& root) {
      root.AddComponent<Core::Interactions::CameraTarget>();
    });
    Engine::Template::Register("T/Monowheel", [](Engine::GameObject& root) {
      root.SetName("Monowheel");
      root.AddComponent<Engine::CharacterController>()->SetCenter(Vector3(0.0f, 0.5f, 0.0f));
      auto move = root.AddComponent<MonowheelMoveController>();
      move->startMoveAcceleration = kAccelerate;
      move->endMoveAcceleration = kBrake;
      // A flat curve of 1 leaves the turning rate the same over the whole range.
      move->rotateSpeedMultiplayer = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
      // These children must exist before the Find calls below, which look them up by name.
      for (const char* name : {"Slot", "LeftFoot", "RightFoot"}) {
        Engine::GameObject::Create(name)->transform()->SetParent(root.transform(), false);
      }
      auto controller = root.AddComponent<MonowheelController>();
      controller->playerSlot = root.transform()->Find("Slot");
      controller->leftFootEffector = root.transform()->Find("LeftFoot");
      controller->rightFootEffector = root.transform()->Find("RightFoot");
    });
    auto ground = Engine::GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height of the spawn
    // points used in the tests. It reaches 200 units from the origin along x and z.
    ground->transform()->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    ground->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(400.0f, 1.0f, 400.0f));
    Engine::GameObject::Create("Joystick")->AddComponent<Engine::VirtualJoystick>();

    locator.Init();
    factory.playerTemplate = Engine::Assets::AssetReferenceT<Engine::Template>("T/Player");
    factory.cameraTargetTemplate = Engine::Template::Find("T/CameraTarget");
    // Registered by address: the services are members of the fixture and live as long as the test
    // object.
    for (Svc::IService* s : std::initializer_list<Svc::IService*>{&globalData, &currencies, &input, &skins, &scenes,
                                                                  &loader, &factory}) {
      locator.Register(s);
    }
    // These static handlers capture the fixture, so TearDown must clear them before it is
    // destroyed.
    Svc_UI::Monowheel_TimerShow = [this](const auto&) { ++shown; };
    Svc_UI::Monowheel_TimerHide = [this](const auto&) { ++hidden; };
  }
  void TearDown() override {
    Svc_UI::Monowheel_TimerShow = nullptr;
    Svc_UI::Monowheel_TimerHide = nullptr;
    // Static, and switched off by one test; without this the tests after it would never mount.
    MonowheelService::IsCanMount = true;
    // Destroyed here while the world still exists. Left to the member's own destructor it would go
    // only after the base teardown.
    service.reset();
    WorldTest::TearDown();
    Engine::Assets::AssetRegistry::Clear();
  }

  using Svc_UI = ::Infrastructure::GameStates::UIEventsProvider;

  // The service as the start-up queue makes it, with the saved record already in the store.
  MonowheelService& StartService() {
    // Call this once per test: a second call would destroy the first service, whose address the
    // locator was given.
    service = std::make_unique<MonowheelService>();
    service->unicyclePrefab = Engine::Template::Find("T/Monowheel");
    locator.Register(service.get());
    return *service;
  }
  // The player made and initialised, and placed at a spawn point as a location's start does.
  Hero& PlacePlayer(const Vector3& at = Vector3(0.0f)) {
    // Creation is reported by an event, so the world runs for up to 2 s until it arrives. The
    // handler refers to this local and is therefore removed before the method returns.
    bool created = false;
    auto sub = factory.OnPlayerCreated.Add([&](auto) { created = true; });
    factory.CreatePlayer(nullptr);
    EXPECT_TRUE(RunUntil([&] { return created; }, 2.0));
    factory.OnPlayerCreated.Remove(sub);
    Hero& hero = *factory.Player();
    hero.ChangePosition(at, Engine::Quat::identity, false);
    return hero;
  }
  // The world's clock, which moves with Advance and Step, so a test that runs neither sees the
  // same value twice.
  int64_t Now() const { return world->clock().UtcNowTicks(); }
  // Divides as doubles to keep fractions of a second. Needs StartService first, and goes negative
  // once the end is past.
  double SecondsLeft() const {
    return static_cast<double>(service->saveData.endTime - Now()) / static_cast<double>(Engine::kTicksPerSecond);
  }
  // Counts what is in the world, not what the service refers to, so a leftover monowheel would
  // show up as 2.
  size_t Monowheels() const { return world->FindObjectsOfType<MonowheelController>().size(); }
  // The first move controller found, or null if there is none. It doesn't tell whether the hero is
  // seated, and the pointer is good only while that monowheel exists.
  MonowheelMoveController* Riding() const {
    auto all = world->FindObjectsOfType<MonowheelMoveController>();
    return all.empty() ? nullptr : all.front().get();
  }
  // The stick stays where it is put over the following steps until ReleaseStick.
  void Stick(Engine::Vector2 axis) { Engine::InputInjector(*world).SetJoystick(axis); }
  void ReleaseStick() { Engine::InputInjector(*world).ReleaseJoystick(); }

  Svc::ServiceLocator locator;
  Svc::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currencies;
  Svc::InputSystem input;
  AllSkinsData skins;
  Svc::AllScenesData scenes;
  Svc::SceneLoader loader;
  Svc::GameFactory factory;
  // Null until StartService.
  std::unique_ptr<MonowheelService> service;
  // Null until the stats asset has been set up by its callback.
  Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder* playerStats = nullptr;
  int shown = 0;
  int hidden = 0;
};

}  // namespace MonowheelTesting
