#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/devices/Haptics.h"
#include "engine/render/Renderer.h"
#include "game/Core/Businesses/CheckLevel_Condition.h"
#include "game/Core/Businesses/RoomData.h"
#include "game/Core/Businesses/StuffManualInitializer.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Businesses/VisualStyleData.h"
#include "game/Core/Interactable/MeshHolder.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "test_support/StyleWindow.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "ReadyInterstitials.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::UpgradableStuff;
using Engine::Ptr;
using Provider = Core::UI::Providers::StuffVisualSelectionUIProvider;

// Two levels; level 1 offers Style_1 (2 stars) and Style_2 (5 stars), level 2 only Style_1.
class UpgradableStuffTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator.Init();
    locator.Register(&globalData);
    Infrastructure::Services::UserExperienceData::Instance = &ux;
    styleWindow = std::make_unique<TestSupport::StyleWindow>(provider);
    for (StyleType s : {StyleType::Style_1, StyleType::Style_2}) {
      auto d = std::make_unique<Core::StuffVisualData>();
      d->style = s;
      d->mesh = Engine::Mesh::Create("mesh " + std::to_string(static_cast<int>(s)));
      visuals.push_back(std::move(d));
    }
    auto meshGo = Engine::GameObject::Create("Mesh");
    filter = meshGo->AddComponent<Engine::MeshFilter>();
    meshGo->AddComponent<Engine::MeshRenderer>();
    auto piece = std::make_shared<Core::StuffVisual>();
    piece->meshHolder = meshGo->AddComponent<Core::Interactable::MeshHolder>();
    piece->visualData = {visuals[0].get(), visuals[1].get()};
    for (int level : {1, 2}) {
      auto u = std::make_shared<Core::StuffUpgrade>();
      u->level = level;
      u->enableOnUpgrade = {Object("enable " + std::to_string(level))};
      u->showWhileUpgrade = {Object("while " + std::to_string(level))};
      u->stuffVisuals = {piece};
      u->settings = {{StyleType::Style_1, 10u * level, 2, nullptr}};
      if (level == 1) u->settings.push_back({StyleType::Style_2, 15, 5, nullptr});
      upgrades.push_back(u);
    }
    level = Engine::GameObject::Create("Player")->AddComponent<Core::Stars::PlayerLevelController>();
  }
  void TearDown() override {
    styleWindow.reset();
    Infrastructure::Services::UserExperienceData::Instance = nullptr;
    WorldTest::TearDown();
  }
  Ptr<Engine::Transform> Object(const std::string& name) {
    auto go = Engine::GameObject::Create(name);
    go->SetActive(false);
    return go->transform();
  }
  Ptr<UpgradableStuff> MakeStuff(int defaultLevel = 0) {
    auto stuff = Engine::GameObject::Create("Counter")->AddComponent<UpgradableStuff>();
    stuff->uniqueID = "counter_1";
    stuff->defaultLevel = defaultLevel;
    stuff->upgrades = upgrades;
    stuff->levelController = level;
    stuff->onStuffDisplayed.Add([this](bool shown) { events.push_back(std::string("displayed ") + (shown ? "1" : "0")); });
    stuff->onUpgradeComplete.Add([this](int stars) { events.push_back("complete " + std::to_string(stars)); });
    stuff->OnBuildComplete().Add([this](Core::IBuildedCallbackOwner*) { events.push_back("built"); });
    stuff->OnBuildImmediately().Add([this](Core::IBuildedCallbackOwner*) { events.push_back("built before"); });
    stuff->Init();
    stuff->ManualStart();
    return stuff;
  }
  std::string ShownMesh() const { return filter->sharedMesh ? filter->sharedMesh->name() : "none"; }
  int Stars() const { return globalData.saveData->savedStars.value(); }

  Infrastructure::Services::ServiceLocator locator;
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Services::UserExperienceData ux;
  Provider provider;
  std::unique_ptr<TestSupport::StyleWindow> styleWindow;
  std::vector<std::unique_ptr<Core::StuffVisualData>> visuals;
  std::vector<std::shared_ptr<Core::StuffUpgrade>> upgrades;
  Ptr<Engine::MeshFilter> filter;
  Ptr<Core::Stars::PlayerLevelController> level;
  std::vector<std::string> events;
};

TEST_F(UpgradableStuffTest, AFreshSaveShowsNothingOrItsDefaultLevelSavedAtOnce) {
  auto none = MakeStuff(0);
  EXPECT_EQ(events, (std::vector<std::string>{"displayed 0"}));
  EXPECT_FALSE(store->HasKey("counter_1"));
  Engine::Object::DestroyImmediate(none->gameObject());
  events.clear();

  auto two = MakeStuff(2);
  EXPECT_EQ(store->GetString("counter_1"), R"({"level":2,"stuffStyle":1})");
  EXPECT_EQ(events, (std::vector<std::string>{"displayed 1", "built before"}));
  EXPECT_TRUE(upgrades[1]->enableOnUpgrade[0]->gameObject()->activeSelf());
  EXPECT_EQ(ShownMesh(), "mesh 1");
  EXPECT_FALSE(two->IsBuilded()) << "the level is not above the default";
  ASSERT_TRUE(two->CurrentSettings());
  EXPECT_EQ(two->CurrentSettings()->income, 20u);
}

TEST_F(UpgradableStuffTest, AnUpgradeCreditsTheSavedStylesStarsAheadPreviewsTheRemoteStyleAndCompletesWithTheApplied) {
  ux.remoteData.defaultSelectedVisualStyle = 2;
  auto stuff = MakeStuff(0);
  events.clear();
  int selected = 0;
  const auto watch = Provider::OnStuffUpgradeSelected.Add([&](StyleType) { ++selected; });
  stuff->StartUpgrade();
  EXPECT_TRUE(stuff->IsUpgradeProceed());
  EXPECT_EQ(Stars(), 2) << "level 1's Style_1 entry, the saved style";
  EXPECT_EQ(store->GetString("counter_1"), R"({"level":1,"stuffStyle":1})");
  EXPECT_EQ(ShownMesh(), "mesh 2") << "the remote default style is previewed";
  EXPECT_TRUE(upgrades[0]->showWhileUpgrade[0]->gameObject()->activeSelf());
  EXPECT_EQ(world->System<Engine::HapticsService>().Count(Engine::HapticType::MediumImpact), 1u);
  ASSERT_TRUE(Provider::IsShowed());
  ASSERT_EQ(styleWindow->Bars(), 2u);
  EXPECT_EQ(styleWindow->Window()->selectedStyle, StyleType::Style_2) << "the window opens on the remote default style";
  EXPECT_EQ(selected, 1);

  styleWindow->PressStyle(0);
  EXPECT_EQ(ShownMesh(), "mesh 1");
  styleWindow->PressStyle(1);
  EXPECT_EQ(ShownMesh(), "mesh 2");
  EXPECT_EQ(selected, 3);
  Provider::OnStuffUpgradeSelected.Remove(watch);
  EXPECT_EQ(store->GetString("counter_1"), R"({"level":1,"stuffStyle":1})") << "previews save nothing";

  styleWindow->PressApply();
  EXPECT_FALSE(Provider::IsShowed());
  EXPECT_FALSE(provider.spawnedStuffVisualSelectionUI) << "the window goes once applied";
  EXPECT_FALSE(stuff->IsUpgradeProceed());
  EXPECT_EQ(store->GetString("counter_1"), R"({"level":1,"stuffStyle":2})");
  EXPECT_EQ(events, (std::vector<std::string>{"displayed 1", "complete 5", "built"}));
  EXPECT_FALSE(upgrades[0]->showWhileUpgrade[0]->gameObject()->activeSelf());
  EXPECT_EQ(Stars(), 5) << "completion settles the advance to the applied style's stars";
  EXPECT_EQ(stuff->CurrentSettings()->income, 15u);
}

TEST_F(UpgradableStuffTest, TheStarsCreditedAreTheOnesTheCompletionAnnounces) {
  const struct {
    const char* name;
    const char* saved;
    size_t pick;
    int advanced, credited;
  } cases[] = {
      {"the applied style gives more", R"({"level":0,"stuffStyle":1})", 1, 2, 5},
      {"the applied style gives fewer", R"({"level":0,"stuffStyle":2})", 0, 5, 2},
      {"the same style", R"({"level":0,"stuffStyle":1})", 0, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store->DeleteAll();
    store->SetString("counter_1", c.saved);
    auto stuff = MakeStuff(0);
    int announced = -1;
    stuff->onUpgradeComplete.Add([&](int stars) { announced = stars; });
    stuff->StartUpgrade();
    EXPECT_EQ(Stars(), c.advanced) << "the saved style's stars, ahead of the choice";
    styleWindow->PressStyle(c.pick);
    styleWindow->PressApply();
    EXPECT_EQ(announced, c.credited);
    EXPECT_EQ(Stars(), c.credited);
    Engine::Object::DestroyImmediate(stuff->gameObject());
  }
}

TEST_F(UpgradableStuffTest, AnAppliedUpgradeAsksForAnInterstitialBeforeItReportsUnlessALevelUpIsPending) {
  TestSupport::ReadyInterstitials ads;
  ASSERT_TRUE(ads.Start(*world, events));
  // Each upgrade credits 2 stars (Style_1); level 1 ends at 4, which the second upgrade reaches.
  Core::Stars::LevelUpData table;
  table.levelsData = {{1, 4, 0, "one"}, {2, 100, 4, "two"}};
  struct Case {
    const char* name;
    Core::Stars::LevelUpData* levels;
    std::vector<std::string> expected;
  } cases[] = {
      {"no level-up", nullptr, {"interstitial", "displayed 1", "complete 2", "built"}},
      {"level-up pending", &table, {"displayed 1", "complete 2", "built"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store->DeleteAll();
    level->SetLevelTable(c.levels);
    auto stuff = MakeStuff(0);
    stuff->StartUpgrade();
    EXPECT_EQ(level->IsLevelUpProceed(), c.levels != nullptr);
    events.clear();
    styleWindow->PressStyle(0);
    styleWindow->PressApply();
    EXPECT_EQ(events, c.expected);
    ASSERT_TRUE(TestSupport::ReadyInterstitials::AwaitNext(*world));
  }
}

TEST_F(UpgradableStuffTest, ARemoteStyleAPieceLacksKeepsItsLookAndAMissingSettingsEntryCreditsNothing) {
  ux.remoteData.defaultSelectedVisualStyle = 3;
  store->SetString("counter_1", R"({"level":1,"stuffStyle":2})");
  auto stuff = MakeStuff(0);
  EXPECT_EQ(ShownMesh(), "mesh 2");
  stuff->StartUpgrade();  // level 2 offers only Style_1; the saved style is Style_2
  EXPECT_EQ(ShownMesh(), "mesh 2");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "StuffVisual has no visual for style 3; it keeps its look."));
  EXPECT_EQ(stuff->CurrentSettings(), nullptr);
  EXPECT_EQ(Stars(), 0);
  events.clear();
  Provider::StuffVisualApplied(StyleType::Style_1);
  EXPECT_EQ(events, (std::vector<std::string>{"displayed 1", "complete 2", "built"}));
  EXPECT_EQ(Stars(), 2) << "the applied style's entry is credited at completion";
}

TEST_F(UpgradableStuffTest, AGameClosedWhileUpgradingShowsTheNewLevelInThePreviousStyle) {
  auto stuff = MakeStuff(0);
  stuff->StartUpgrade();
  Engine::Object::DestroyImmediate(stuff->gameObject());
  NewWorld();
  locator.Init();
  locator.Register(&globalData);
  level = Engine::GameObject::Create("Player")->AddComponent<Core::Stars::PlayerLevelController>();
  auto meshGo = Engine::GameObject::Create("Mesh");
  filter = meshGo->AddComponent<Engine::MeshFilter>();
  meshGo->AddComponent<Engine::MeshRenderer>();
  upgrades[0]->stuffVisuals[0]->meshHolder = meshGo->AddComponent<Core::Interactable::MeshHolder>();
  const int stars = Stars();
  events.clear();
  auto again = MakeStuff(0);
  EXPECT_EQ(events, (std::vector<std::string>{"displayed 1", "built before"}));
  EXPECT_FALSE(again->IsUpgradeProceed());
  EXPECT_EQ(ShownMesh(), "mesh 1");
  EXPECT_EQ(Stars(), stars);
}

TEST_F(UpgradableStuffTest, InteractiveObjectsAreGroupedByListThenLevel) {
  upgrades[0]->hideAfterUpgrade = {Object("hide 1")};
  upgrades[1]->showAfterUpgrade = {Object("after 2")};
  auto stuff = MakeStuff(0);
  std::vector<std::string> names;
  for (auto& t : stuff->GetInteractiveObjects()) names.push_back(t->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"hide 1", "enable 1", "enable 2", "after 2"}));
}

TEST_F(UpgradableStuffTest, AManualInitializerStartsItsStuffAsSavedAndALevelConditionFiresOnlyAtItsLevel) {
  store->SetString("counter_1", R"({"level":1,"stuffStyle":2})");
  auto stuff = Engine::GameObject::Create("Counter")->AddComponent<UpgradableStuff>();
  stuff->uniqueID = "counter_1";
  stuff->upgrades = upgrades;
  auto initializer = Engine::GameObject::Create("Starter")->AddComponent<Core::StuffManualInitializer>();
  initializer->upgradableStuff = {stuff};
  initializer->ManualStart();
  EXPECT_EQ(ShownMesh(), "mesh 2");
  EXPECT_EQ(stuff->CurrentSettings()->stars, 5);

  auto condition = Engine::GameObject::Create("Condition")->AddComponent<Core::CheckLevel_Condition>();
  condition->targetLevel = 3;
  std::vector<int> fired;
  condition->onConditionCorrect.Add([&](int l) { fired.push_back(l); });
  for (int l : {1, 3, 4, 3}) condition->Check(l);
  EXPECT_EQ(fired, (std::vector<int>{3, 3}));
}

}  // namespace
