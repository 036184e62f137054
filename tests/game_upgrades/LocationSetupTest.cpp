/*
 * Checks the setup components that a location runs when it is entered: limits on the hero's items
 * and speed, camera size, and the task and compass widgets. Each test creates a component, fills
 * its fields and calls ManualAwake by hand. The hero's modifiers arrive one second later and leave
 * with the location's object, so those tests advance the clock and destroy the object. The widget
 * switches take effect within the call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "game/Core/Camera/CameraPlatformSetup.h"
#include "game/Core/Locations/LocationSetup/BusinessTaskSetup.h"
#include "game/Core/Locations/LocationSetup/CameraLocationSetup.h"
#include "game/Core/Locations/LocationSetup/CompassButtonSetup.h"
#include "game/Core/Locations/LocationSetup/PlayerModifiersSetup.h"
#include "game/Core/StatsSystem/Stats/Modifiers/FloatModifier.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/UI/Businesses/BusinessTaskUI.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/Businesses/TaskCompassUI.h"
#include "game/Core/UI/Businesses/TaskComplassUIProvider.h"
#include "engine/ui/Selectable.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Locations::PlayerModifiersSetup;
using Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder;

class LocationSetupTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The fixture owns the stats and the setups only point at them, so they outlast any location
    // destroyed during a test.
    stats = std::make_unique<PlayerStatsHolder>();
    stats->uniqueId = "PlayerStats";
    stats->Init();
  }
  // A location's setup over the hero's stats, woken by its queue.
  Engine::Ptr<PlayerModifiersSetup> Location(Engine::Vector2Int items, float speed) {
    auto setup = Engine::GameObject::Create("Location")->AddComponent<PlayerModifiersSetup>();
    // The pair is the least and the most items in hand: {3, 3} forces exactly three, {1, 12}
    // leaves anything between alone.
    setup->minMaxItemsInHand = items;
    setup->speedMultiplier = speed;
    setup->statsHolder = Engine::Ptr<Engine::Object>(stats.get());
    // Starts the one-second delay; fields set after the modifiers are applied would come too late.
    setup->ManualAwake();
    return setup;
  }
  std::unique_ptr<PlayerStatsHolder> stats;
};

TEST_F(LocationSetupTest, TheDefaultsClampTheItemsInHandToThreeAndLeaveTheSpeedAfterOneSecond) {
  // Two slots more than the hero's three, as level-up bonuses give.
  Core::StatsSystem::Stats::FloatModifier bonus;
  bonus.uniqueID = "bonus";
  bonus.Construct(2.0f, Core::StatsSystem::Stats::ModifierValueType::Value);
  stats->CarryingSlotCountStat()->AddModifier(&bonus, false);
  auto location = Location({3, 3}, 1.0f);
  // 0.9 s and then 1.1 s in total bracket the one-second delay from both sides.
  Advance(0.9);
  EXPECT_FLOAT_EQ(stats->CarryingSlotCount(), 5.0f) << "not before the second is out";
  Advance(0.2);
  EXPECT_TRUE(location->IsApplied());
  // The hero's 3 plus the bonus of 2 make 5, which the range {3, 3} brings down to 3.
  EXPECT_FLOAT_EQ(stats->CarryingSlotCount(), 3.0f);
  EXPECT_FLOAT_EQ(stats->MoveSpeedStat()->StatValue(), 1.0f);

  // A location with room above the hero's slots changes nothing; a faster one adds 20 % of the default.
  Engine::Object::DestroyImmediate(location->gameObject());
  // With the first location's clamp gone the count is 5 again, inside 1 to 12, so it stays. The
  // speed goes from 1.0 to 1.0 + 0.2 = 1.2.
  auto roomy = Location({1, 12}, 1.2f);
  Advance(1.1);
  EXPECT_TRUE(roomy->IsApplied());
  EXPECT_FLOAT_EQ(stats->CarryingSlotCount(), 5.0f);
  EXPECT_FLOAT_EQ(stats->MoveSpeedStat()->StatValue(), 1.2f);
}

TEST_F(LocationSetupTest, LeavingTheLocationTakesItsModifiersAwayEvenWithinItsFirstSecond) {
  auto location = Location({4, 4}, 1.5f);
  Advance(1.1);
  // The range works upwards too: the hero's 3 slots are raised to the minimum of 4.
  ASSERT_FLOAT_EQ(stats->CarryingSlotCount(), 4.0f);
  ASSERT_FLOAT_EQ(stats->MoveSpeedStat()->StatValue(), 1.5f);
  Engine::Object::Destroy(location->gameObject());
  // Destroy takes effect with the step, not at the call, so the stats are read only afterwards.
  Step();
  EXPECT_FLOAT_EQ(stats->CarryingSlotCount(), 3.0f);
  EXPECT_FLOAT_EQ(stats->MoveSpeedStat()->StatValue(), 1.0f);
  // An empty list is stricter than a speed of 1.0, which a leftover modifier without effect would
  // also give.
  EXPECT_TRUE(stats->MoveSpeedStat()->activeModifiers->empty());

  // Left half a second after it woke: its delayed call goes with it and leaves nothing on the hero.
  auto brief = Location({4, 4}, 1.5f);
  Advance(0.5);
  Engine::Object::Destroy(brief->gameObject());
  // 2.5 s after waking, well past the moment when the delayed call would have applied the
  // modifiers.
  Advance(2.0);
  EXPECT_FLOAT_EQ(stats->CarryingSlotCount(), 3.0f);
  EXPECT_FLOAT_EQ(stats->MoveSpeedStat()->StatValue(), 1.0f);
  EXPECT_TRUE(stats->CarryingSlotCountStat()->activeModifiers->empty());
}

TEST_F(LocationSetupTest, TheCameraSizeFollowsThePlatformAndTheSwitchesShowOrHideTheirWidgets) {
  using Platform = Infrastructure::Services::PlatformType;
  // No size is set, so these are the component's defaults: Auto shares the mobile 9, Other gets 6.
  for (auto [platform, size] : {std::pair{Platform::Auto, 9.0f}, std::pair{Platform::Mobile, 9.0f}, std::pair{Platform::Other, 6.0f}}) {
    auto camera = Engine::GameObject::Create("Camera")->AddComponent<Core::Locations::CameraLocationSetup>();
    camera->platformType = platform;
    camera->ManualAwake();
    EXPECT_FLOAT_EQ(camera->targetOrthoSize, size) << static_cast<int>(platform);
  }

  using Core::UI::Providers::BusinessTaskUIProvider;
  BusinessTaskUIProvider tasks;
  tasks.businessTaksUIPrefab =
      Engine::Template("BusinessTaskUI", [](Engine::GameObject& panel) { panel.AddComponent<Core::UI::BusinessTaskUI>(); });
  tasks.ManualAwake();
  BusinessTaskUIProvider::InitializeBusinessTaskUI();
  // The panel has to be showing before the setup runs, or "left alone" would prove nothing.
  BusinessTaskUIProvider::ShowBusinessTaskUI(nullptr);
  Advance(2.0);
  auto taskSetup = Engine::GameObject::Create("Tasks")->AddComponent<Core::Locations::BusinessTaskSetup>();
  taskSetup->ManualAwake();
  EXPECT_TRUE(BusinessTaskUIProvider::IsShowed()) << "enabled: left alone";
  taskSetup->isBusinessTaskEnabled = false;
  // The same component is woken again with its flag turned; only the disabled case acts on the
  // panel.
  taskSetup->ManualAwake();
  EXPECT_FALSE(BusinessTaskUIProvider::IsShowed());

  using Core::UI::Providers::TaskComplassUIProvider;
  TaskComplassUIProvider compasses;
  compasses.taskCompassUIPrefab = Engine::Template("TaskCompassUI", [](Engine::GameObject& root) {
    auto ui = root.AddComponent<Core::UI::TaskCompassUI>();
    auto button = Engine::GameObject::Create("Button");
    button->transform()->SetParent(root.transform(), false);
    // The button starts switched off inside the template, as a child of the compass root.
    button->SetActive(false);
    ui->compassButton = button->AddComponent<Engine::UI::Button>();
  });
  // Comes before the setup, whose effect is read through static calls that name no provider.
  compasses.ManualAwake();
  auto compass = Engine::GameObject::Create("Compass")->AddComponent<Core::Locations::CompassButtonSetup>();
  compass->isTaskCompassEnabled = true;
  compass->ManualAwake();
  EXPECT_TRUE(TaskComplassUIProvider::IsShown());
  compass->isTaskCompassEnabled = false;
  compass->ManualAwake();
  EXPECT_FALSE(TaskComplassUIProvider::IsShown());
  // Hiding also clears the provider's pointer to the spawned widget, so the next show cannot count
  // on an old one.
  EXPECT_FALSE(compasses.spawnedTaskCompassUI) << "hidden, it is gone";
}

}  // namespace
