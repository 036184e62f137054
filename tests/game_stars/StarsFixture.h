/*
 * Boots the star services and one player for each test and takes them down again in a fixed order.
 * Boot makes the services, fills the level table, registers them and assembles the player, but
 * leaves the controller uninitialised. A test can then change the store or the buffer before it
 * calls InitPlayer. The helpers read and write the shared save data directly, and levelsRaised
 * collects the levels announced since the last boot.
 */
#pragma once
// A player with its level controller and level-up animation, the services the controller takes
// and a level table of rows ending at the given star counts. Reopen closes the game and boots it
// again on the same store.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/LevelUp/LevelUpUI.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Text.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace GameStarsTests {

using Core::Stars::LevelData;
using Core::Stars::LevelUpData;
using Core::Stars::PlayerLevelController;
using Core::UI::Providers::LevelUpsUIProvider;

// The maxima must rise. Level and minimum are left at 0 for Renumber to fill in: 3, 9, 20 become
// level 1 from 0 to 3, level 2 from 3 to 9 and level 3 from 9 to 20. Titles count from L1.
inline std::vector<LevelData> Rows(std::initializer_list<int> maxima) {
  std::vector<LevelData> rows;
  for (int max : maxima) rows.push_back({0, max, 0, "L" + std::to_string(rows.size() + 1)});
  LevelUpData::Renumber(rows);
  return rows;
}

class StarsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Settings kept by the SDK outlive a test, so they are reset before booting and again after
    // closing.
    Orvanta::ResetForNewRun();
    Boot();
  }
  void TearDown() override {
    Close();
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
  // A derived test overrides this to boot with other rows; it is called from SetUp, when the
  // override is already in effect.
  virtual std::vector<LevelData> Table() const { return Rows({3, 9, 20, 40}); }

  void Boot() {
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    levelUps = std::make_unique<LevelUpsUIProvider>();
    // The plain level-up window, whose number tells which level it opened for.
    levelUps->levelUpUIPrefab = Engine::Template("T/LevelUpUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::LevelUpUI>();
      window->levelNumberText = Engine::UI::CreateUIObject("Number", root.transform())->AddComponent<Engine::UI::Text>();
    });
    levelUps->ManualAwake();
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    scenes = std::make_unique<Infrastructure::Services::AllScenesData>();
    loader = std::make_unique<Infrastructure::Services::SceneLoader>();
    table = std::make_unique<LevelUpData>();
    // Filled before the table is registered, so the locator never holds an empty one.
    table->levelsData = Table();
    modifiers = std::make_unique<Core::StatsSystem::LevelModifiers::LevelModifiersController>();
    // The locator is given raw pointers; the fixture's unique_ptrs keep ownership.
    for (Infrastructure::Services::IService* s : std::vector<Infrastructure::Services::IService*>{
             globalData.get(), scenes.get(), loader.get(), table.get(), modifiers.get()})
      locator->Register(s);
    auto root = Engine::GameObject::Create("Player");
    // The player stays inactive while its parts are added, so the components wake only when the
    // model, the animator and their siblings are all there.
    root->SetActive(false);
    auto model = Engine::GameObject::Create("Model");
    model->transform()->SetParent(root->transform(), false);
    animator = model->AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    // The trigger LevelUpPlayed looks for. Idle is the only state and no transition is added to
    // use the trigger up, so it can still be seen after a level-up.
    controller->parameters.push_back({"LevelUp", Engine::AnimatorControllerParameterType::Trigger, 0.0f, 0, false});
    controller->AddLayer("Base Layer").AddState("Idle", 1.0f, true);
    animator->SetRuntimeAnimatorController(controller);
    root->AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
    levels = root->AddComponent<PlayerLevelController>();
    hero = root->AddComponent<Core::Characters::Player::Hero>();
    root->SetActive(true);
    // Added before InitPlayer, so levels raised during initialisation are recorded as well.
    levels->OnLevelChanged.Add([this](int level) { levelsRaised.push_back(level); });
  }
  // The hero's start-up initialises the controller.
  void InitPlayer() { levels->Init(hero.get()); }
  // The player is destroyed and a step is run before the services go, so its clean-up can still
  // reach them. The services are then released in reverse order of creation, and after them the
  // locator that held their pointers.
  void Close() {
    levelsRaised.clear();
    // Guards against a player that no longer exists.
    if (levels) Engine::Object::Destroy(levels->gameObject());
    Step();
    modifiers.reset();
    table.reset();
    loader.reset();
    scenes.reset();
    globalData.reset();
    locator.reset();
    levelUps.reset();
  }
  // Animator, hero and controller are new objects afterwards, so references taken before the call
  // must not be used. The SDK settings are not reset here, unlike between tests.
  void Reopen() {
    Close();
    NewWorld();
    Boot();
  }
  // The level the level-up window was made for; empty without a window.
  std::string WindowLevel() const {
    return levelUps->spawnedLevelUpUI ? levelUps->spawnedLevelUpUI->levelNumberText->text() : std::string();
  }
  bool LevelUpPlayed() const { return animator->IsTriggerSet(Engine::Animator::StringToHash("LevelUp")); }
  int Buffer() const { return globalData->saveData->savedStars.value(); }
  // Writes the saved value directly, without the controller, so no earlier stars are credited as
  // AddProgressToBuffer would do.
  void SetBuffer(int stars) { globalData->saveData->savedStars.SetValue(stars); }
  // Only raises the event that ends a location load; no scene is loaded.
  void LoadLocation() { loader->OnLocationLoadEnd.Invoke(LocationKey::CT_City); }

  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  // The level-up window's provider of the run.
  std::unique_ptr<LevelUpsUIProvider> levelUps;
  std::unique_ptr<Infrastructure::Services::GlobalData> globalData;
  std::unique_ptr<Infrastructure::Services::AllScenesData> scenes;
  std::unique_ptr<Infrastructure::Services::SceneLoader> loader;
  std::unique_ptr<LevelUpData> table;
  std::unique_ptr<Core::StatsSystem::LevelModifiers::LevelModifiersController> modifiers;
  // These three point into the player object, which the world owns, and are set again by each
  // Boot.
  Engine::Ptr<Engine::Animator> animator;
  Engine::Ptr<PlayerLevelController> levels;
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  // Levels in the order they were raised; emptied by Close, so each run starts with none.
  std::vector<int> levelsRaised;
};

}  // namespace GameStarsTests
