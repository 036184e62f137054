/*
 * Sets up a world in which a task list can run against a player built by the game factory.
 * Templates go into the asset registry, the factory makes the player from them, and the locator
 * gets the factory, the path renderer and the currency store. A test arranges its case with
 * Listed, runs the list and asks NextStarted whether it got past the step under test.
 */
#pragma once
// A task-list world with the player made by the game factory (its level controller on it, its
// stats never loading, so nothing else of the hero starts), the guide line and the currencies.
#include <memory>

#include "TaskKit.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetSystem.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactions/CameraTarget.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/PathRenderer.h"

namespace TaskKit {

class PlayerTaskTest : public TaskTest {
 protected:
  void StartServices() override {
    TaskTest::StartServices();
    // The registry is static, so entries of an earlier test are dropped before the same names are
    // registered again.
    Engine::Assets::AssetRegistry::Clear();
    Engine::Assets::AssetRegistry::RegisterTemplate("T/Player", [](Engine::GameObject& root) {
      root.AddComponent<Core::Stars::PlayerLevelController>();
      root.AddComponent<Core::Characters::Player::Hero>()->playerStatsReference = Engine::Assets::AssetReference("T/Stats");
    });
    Engine::Assets::AssetRegistry::RegisterDataAsset<Engine::DataAsset>("T/Stats");
    world->System<Engine::Assets::AssetSystem>().SetLoadDelay("T/Stats", 1.0e6);
    factory = std::make_unique<Infrastructure::Services::GameFactory>();
    factory->cameraTargetTemplate = Engine::Template("T/CameraTarget", [](Engine::GameObject& root) {
      root.AddComponent<Core::Interactions::CameraTarget>();
    });
    factory->playerTemplate = Engine::Assets::AssetReferenceT<Engine::Template>("T/Player");
    paths = std::make_unique<Infrastructure::Services::PathRenderer>();
    paths->lineRenderPrefab =
        Engine::Template("T/GuideLine", [](Engine::GameObject& root) { root.AddComponent<Engine::LineRenderer>(); });
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    for (Infrastructure::Services::IService* s : std::initializer_list<Infrastructure::Services::IService*>{
             factory.get(), paths.get(), currency.get()})
      locator->Register(s);
    bool created = false;
    // The player arrives through a callback, so the world runs until it fires; Player() and
    // Levels() dereference the result and need this to have happened.
    factory->CreatePlayer([&] { created = true; });
    RunUntil([&] { return created; }, 1.0);
  }
  void StopServices() override {
    // The services go in reverse order of creation, before the base tears down its own.
    currency.reset();
    paths.reset();
    factory.reset();
    Engine::Assets::AssetRegistry::Clear();
    TaskTest::StopServices();
  }
  Core::Characters::Player::Hero& Player() { return *factory->Player(); }
  Core::Stars::PlayerLevelController& Levels() { return *Player().LevelController(); }
  // A list of the step under test, then a plain step Next; with `done` the list resumes past it.
  template <class T>
  Engine::Ptr<T> Listed(bool done = false) {
    // The save is written before the controller exists, so it is in place whenever the list reads
    // it. Its id must match the one passed to AddTask below.
    if (done) Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", TaskController::SaveData{{"step"}});
    NewController();
    auto step = AddTask<T>("Step", "step");
    AddTask("Next", "next");
    return step;
  }
  bool NextStarted() const { return !journal.empty() && journal.back() == "Next start"; }

  std::unique_ptr<Infrastructure::Services::GameFactory> factory;
  std::unique_ptr<Infrastructure::Services::PathRenderer> paths;
  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
};

}  // namespace TaskKit
