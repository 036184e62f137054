// The real game's HUD and world widgets as a player meets them in the hot dog truck. From a fresh
// phone, the HUD holds the first level's status panel, the settings button and the task compass;
// once the autopilot has opened an area, the compass takes the camera to the open areas, and the
// settings window holds input and interstitials until its close button gives them back. At the
// paid hire spot the assistant choice holds input until its plain hire. The hero's third carried
// item brings "max" over its head, facing the camera. With the publisher switching the style hint
// on, the first style choice shows it and applying counts the choice; after a restart the next
// choice shows none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TruckFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruck.h"
#include "content/HotDogTruckAssistant.h"
#include "content/HotDogTruckTutorial.h"
#include "engine/camera/Camera.h"
#include "engine/data/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/UI/AssistantSelection/AssistantSelectionUI.h"
#include "game/Core/UI/Businesses/TaskCompassUI.h"
#include "game/Core/UI/Businesses/TaskComplassUIProvider.h"
#include "game/Core/UI/CharacterUI/MaxItemsWarning.h"
#include "game/Core/UI/PlayerStatus/PlayerStatusUI.h"
#include "game/Core/UI/ProgressBar/StarsProgressBar.h"
#include "game/Core/UI/Settings/SettingsUI.h"
#include "game/Core/UI/Settings/Settings_OpenButton.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionTutorial.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/AssistantSelectionUIProvider.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/UIProvider/InputUIProvider.h"
#include "game/Core/UI/UIProvider/PlayerStatusUIProvider.h"
#include "game/Core/UI/UIProvider/SettingsUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"

namespace PlayTest {
namespace {

namespace P = Core::UI::Providers;
using Infrastructure::Services::AdsProvider;

class HudWidgetsPlayTest : public TruckFixture {
 protected:
  static P::UIChainProvider& Chain() { return Content::ContentAssets::Current().Get<P::UIChainProvider>("UIChainProvider"); }
  // The chain's shown entry is the window of that template.
  static bool ChainShows(const Engine::Template& window) {
    const auto& current = Chain().curActionData;
    return current && current->chainUI == &window;
  }
  // The joystick takes the finger.
  static bool InputOn() {
    auto* system = Svc::InputSystem::Instance;
    auto* input = system ? system->inputUIProvider.get() : nullptr;
    return input && input->spawnedInputUI && input->spawnedInputUI->joystick && input->spawnedInputUI->joystick->isTrackingOwnInput();
  }
  std::vector<Engine::Ptr<SpendArea>> ShownOpenAreas() {
    std::vector<Engine::Ptr<SpendArea>> shown;
    if (auto* progress = Core::Locations::ProgressManager::Current())
      for (auto& area : progress->GetActiveSpendAreas())
        if (area->IsShowed()) shown.push_back(area);
    return shown;
  }
  void SeedFirstSteps() {
    store->SetString("H1_Room_Kitchen", R"({"uniqueID":"H1_Room_Kitchen","isUnlocked":true})");
    store->SetString(Content::kTruckTutorialSaveKey,
                     R"({"completeTasksID":["H1_ftue_truck_entered","H1_first_hot_dog","H1_first_order",)"
                     R"("H1_ftue_first_order","H1_skip_next_hot_dog","H1_next_hot_dog"]})");
  }
  void SeedPaid(std::initializer_list<const char*> ids) {
    for (const char* id : ids)
      store->SetString(id, R"({"isEnabled":false,"spentValue":)" + std::to_string(Content::TruckAreaData(id).openCost) + "}");
  }
  void SeedOpen(std::initializer_list<const char*> ids) {
    for (const char* id : ids) store->SetString(id, R"({"isEnabled":true,"spentValue":0})");
  }
  void SeedMoney(uint64_t blue) {
    store->SetString("currency_data", R"({"resources":[{"type":1,"value":)" + std::to_string(blue) + "}]}");
  }
  int SavedStyleChoices() const {
    auto saved = Engine::Json::Parse(store->GetString("UpgradeVisualSelectedCount", "{}"), "saved count");
    return saved && saved->contains("currentValue") ? (*saved)["currentValue"].get<int>() : 0;
  }
  static Core::UI::StuffVisualSelectionUI* StyleWindow() {
    return P::StuffVisualSelectionUIProvider::IsShowed() ? P::StuffVisualSelectionUIProvider::Instance->spawnedStuffVisualSelectionUI.get()
                                                         : nullptr;
  }
  // Walks into the open upgrade area and stands there until its style window has shown a second.
  Core::UI::StuffVisualSelectionUI* PayIntoStyleChoice(const char* areaId) {
    auto area = Named<SpendArea>(areaId);
    EXPECT_TRUE(area);
    if (!area || !RunUntil([&] { return area->IsShowed(); }, 5.0) || !WalkTo(*hero, SpotOf(*area), 20.0)) return nullptr;
    if (!RunUntil([&] { return StyleWindow() != nullptr; }, 30.0)) return nullptr;
    Advance(1.0);
    return StyleWindow();
  }
  static Engine::Ptr<Engine::UI::CanvasGroup> Hint(const Core::UI::StuffVisualSelectionUI& window) {
    auto hint = window.GetComponentInChildren<Core::UI::StuffVisualSelectionTutorial>(true);
    return hint ? hint->content : Engine::Ptr<Engine::UI::CanvasGroup>();
  }
  // The publisher's configuration with the style hint switched on.
  static std::string PreviewHintOnConfig() {
    auto config = Engine::Json::Parse(Content::LoopbackPublisher::SecondAnswer(), "served config");
    if (!config) return {};
    auto flags = Engine::Json::Parse((*config)["game_config"]["UserExperienceData"].get<std::string>(), "flags");
    if (!flags) return {};
    (*flags)["isPreviewTutorialEnabled"] = true;
    (*config)["game_config"]["UserExperienceData"] = Engine::Json::Dump(*flags);
    return Engine::Json::Dump(*config);
  }
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

TEST_F(HudWidgetsPlayTest, TheHudHoldsTheStatusPanelSettingsAndCompassWhosePressTakesTheCameraToTheOpenAreas) {
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  BootToTruck();
  if (HasFatalFailure()) return;

  // The first level's panel, in English.
  auto* status = P::PlayerStatusUIProvider::Instance;
  ASSERT_TRUE(status && status->spawnedPlayerStatusUI);
  auto& panel = *status->spawnedPlayerStatusUI;
  EXPECT_TRUE(panel.gameObject()->activeInHierarchy());
  ASSERT_TRUE(panel.levelTitleText && panel.levelNumberText && panel.progressBar);
  EXPECT_EQ(panel.levelTitleText->text(), "Level 1");
  EXPECT_EQ(panel.levelNumberText->text(), "Lv 1");
  ASSERT_TRUE(panel.progressBar->starsCounterText && panel.progressBar->barFill);
  EXPECT_EQ(panel.progressBar->starsCounterText->text(), "0/3");
  EXPECT_FLOAT_EQ(panel.progressBar->barFill->fillAmount(), 0.0f);

  auto* settings = P::SettingsUIProvider::Instance;
  ASSERT_TRUE(settings && settings->spawnedSettings_OpenButton);
  auto openSettings = settings->spawnedSettings_OpenButton->button;
  ASSERT_TRUE(openSettings && openSettings->isActiveAndEnabled());
  ASSERT_TRUE(P::TaskComplassUIProvider::IsShown()) << "the truck shows the compass";

  // The autopilot plays on until an area stands open and the camera is the player's.
  auto* progress = Core::Locations::ProgressManager::Current();
  ASSERT_TRUE(progress);
  {
    App::Autopilot pilot(*world, quiet);
    ASSERT_TRUE(Play(pilot, [&] { return !ShownOpenAreas().empty() && !progress->isBusy && hero->IsWork(); }, 120.0));
  }
  Advance(1.0);
  const auto open = ShownOpenAreas();
  ASSERT_FALSE(open.empty());

  // The compass takes the camera to each open area in turn, then back to the hero.
  auto* camera = Service::Get<Svc::CameraController>();
  ASSERT_TRUE(camera && camera->followTarget);
  std::vector<bool> visited(open.size(), false);
  Tap(P::TaskComplassUIProvider::Instance->spawnedTaskCompassUI->compassButton.get());
  EXPECT_TRUE(progress->isBusy) << "the tour has begun";
  ASSERT_TRUE(RunUntil(
      [&] {
        for (size_t i = 0; i < open.size(); ++i)
          if (Engine::Distance(SpotOf(*camera->followTarget), SpotOf(*open[i])) < 0.1f) visited[i] = true;
        return !progress->isBusy;
      },
      30.0));
  for (size_t i = 0; i < open.size(); ++i) EXPECT_TRUE(visited[i]) << "the camera came to " << open[i]->ID();
  ASSERT_TRUE(RunUntil([&] { return !camera->IsCameraMoving; }, 10.0));
  EXPECT_LT(Engine::Distance(SpotOf(*camera->followTarget), SpotOf(*hero)), 0.1f) << "and back to the hero";

  // The settings button opens its window through the chain; input and interstitials wait meanwhile.
  // A finger anywhere on it reaches it: nothing of the HUD drawn over it takes the touch.
  ASSERT_TRUE(RunUntil([&] { return InputOn(); }, 5.0));
  const auto corners = dynamic_cast<Engine::UI::RectTransform*>(openSettings->transform())->GetWorldCorners();
  for (float across : {0.2f, 0.5f, 0.8f})
    for (float up : {0.2f, 0.5f, 0.8f}) {
      const Engine::Vector2 point(corners[0].x + (corners[2].x - corners[0].x) * across,
                                  corners[0].y + (corners[2].y - corners[0].y) * up);
      const auto hits = Engine::UI::EventSystem::RaycastAll(point);
      ASSERT_FALSE(hits.empty());
      bool onButton = false;
      for (Engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent()) onButton |= t == openSettings->transform();
      EXPECT_TRUE(onButton) << "a touch at " << across << ", " << up << " goes to " << hits.front().gameObject->name();
    }
  Tap(openSettings.get());
  ASSERT_TRUE(RunUntil([&] { return settings->spawnedSettingsUI && settings->spawnedSettingsUI->IsShown(); }, 5.0));
  EXPECT_TRUE(ChainShows(settings->settingsUIPrefab));
  Advance(1.0);
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(AdsProvider::IsInterstitialForceDisabled);
  Tap(settings->spawnedSettingsUI->closeButton.get());
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(AdsProvider::IsInterstitialForceDisabled);
  EXPECT_FALSE(ChainShows(settings->settingsUIPrefab));
  Advance(1.0);
  EXPECT_FALSE(settings->spawnedSettingsUI) << "the window is gone once it has faded";
}

TEST_F(HudWidgetsPlayTest, TheHireSpotsChoiceComesThroughTheChainWithInputOffAndThePlainChoiceHiresAndGivesItBack) {
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  SeedFirstSteps();
  SeedPaid({Content::kTruckAreaTruck, Content::kTruckAreaTable2, Content::kTruckAreaTable3, Content::kTruckAreaTerrace});
  SeedOpen({Content::kTruckAreaTable1Upgrade, Content::kTruckAreaAssistant});
  store->SetString("H1_Room_Terrace", R"({"uniqueID":"H1_Room_Terrace","isUnlocked":true})");
  for (int n = 1; n <= 4; ++n) store->SetString("H1_Table_" + std::to_string(n) + "_Builder", R"({"isBuilt":true})");
  SeedMoney(Content::TruckAreaData(Content::kTruckAreaAssistant).openCost);
  BootToTruck();
  if (HasFatalFailure()) return;
  auto area = Named<SpendArea>(Content::kTruckAreaAssistant);
  auto spot = Named<Core::Spawners::AssistantSpawner>(Content::kTruckAssistantSpot);
  ASSERT_TRUE(area && spot);
  ASSERT_TRUE(RunUntil([&] { return area->IsShowed(); }, 5.0));

  ASSERT_TRUE(WalkTo(*hero, SpotOf(*area), 20.0));
  auto* provider = P::AssistantSelectionUIProvider::Instance;
  ASSERT_TRUE(provider);
  ASSERT_TRUE(RunUntil([&] { return P::AssistantSelectionUIProvider::IsShowed(); }, 30.0)) << "paying the spot brings the choice";
  EXPECT_TRUE(ChainShows(provider->assistantSelectionUIPrefab));
  Advance(1.0);
  EXPECT_FALSE(InputOn()) << "the stick waits for the choice";
  EXPECT_FALSE(spot->IsSpawned());

  Tap(provider->spawnedAssistantSelectionUI->commonApplyButton.get());
  ASSERT_TRUE(RunUntil([&] { return spot->IsSpawned(); }, 3.0)) << "the plain choice hires";
  EXPECT_FALSE(P::AssistantSelectionUIProvider::IsShowed());
  EXPECT_TRUE(RunUntil([&] { return InputOn(); }, 2.0)) << "and gives the stick back";
}

TEST_F(HudWidgetsPlayTest, TheHerosThirdCarriedItemShowsMaxOverItFacingTheCamera) {
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  SeedFirstSteps();
  SeedPaid({Content::kTruckAreaTruck});
  SeedOpen({Content::kTruckAreaTable2});
  store->SetString("H1_Table_1_Builder", R"({"isBuilt":true})");
  BootToTruck();
  if (HasFatalFailure()) return;
  auto warning = hero->maxItemsWarning;
  ASSERT_TRUE(warning && warning->warning);
  auto* stack = hero->ItemsHolder();
  ASSERT_TRUE(stack && stack->IsEmpty());

  // Nothing shows while the stack has room; the third item fills it and brings "max".
  bool shownWithRoom = false;
  ASSERT_TRUE(WalkTo(*hero, SpotOf(*hatch), 20.0));
  ASSERT_TRUE(RunUntil(
      [&] {
        if (stack->FreeSlotCount() > 0) shownWithRoom = shownWithRoom || warning->IsShown();
        return stack->FreeSlotCount() == 0;
      },
      20.0));
  ASSERT_EQ(stack->ItemCount(), 3) << "the hero carries three";
  EXPECT_FALSE(shownWithRoom);
  ASSERT_TRUE(RunUntil([&] { return warning->IsShown(); }, 1.0)) << "the third brings the bubble";
  Advance(0.5);
  EXPECT_TRUE(warning->IsShown());
  EXPECT_EQ(warning->warning->text(), "max");
  EXPECT_TRUE(warning->warning->gameObject()->activeInHierarchy());
  EXPECT_GT(warning->transform()->position().y, hero->transform()->position().y + 2.0f) << "over the hero";
  auto camera = Engine::Camera::main();
  ASSERT_TRUE(camera);
  EXPECT_LT(Engine::Angle(warning->transform()->rotation(), camera->transform()->rotation()), 0.5f) << "facing the camera";
}

TEST_F(HudWidgetsPlayTest, TheFirstStyleChoiceShowsTheHintWhenSwitchedOnAndTheNextOneAfterARestartDoesNot) {
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  servedConfig = PreviewHintOnConfig();
  ASSERT_FALSE(servedConfig.empty());
  SeedFirstSteps();
  SeedPaid({Content::kTruckAreaTruck, Content::kTruckAreaTable2});
  SeedOpen({Content::kTruckAreaTable1Upgrade});
  for (int n = 1; n <= 2; ++n) store->SetString("H1_Table_" + std::to_string(n) + "_Builder", R"({"isBuilt":true})");
  SeedMoney(Content::TruckAreaData(Content::kTruckAreaTable1Upgrade).openCost);
  BootToTruck();
  if (HasFatalFailure()) return;
  EXPECT_EQ(SavedStyleChoices(), 0);

  // The first table's upgrade: its style window comes with the hint.
  auto* window = PayIntoStyleChoice(Content::kTruckAreaTable1Upgrade);
  ASSERT_TRUE(window) << "paying the upgrade opens the style choice";
  auto hint = Hint(*window);
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->gameObject()->activeInHierarchy() && hint->alpha() > 0.99f) << "the first style choice shows the hint";
  ASSERT_FALSE(window->visualBars.empty());
  Tap(window->visualBars.front()->selectButton.get());
  Advance(0.5);
  Tap(window->visualBars.front()->applyButton.get());
  ASSERT_TRUE(RunUntil([&] { return StyleWindow() == nullptr; }, 2.0));
  EXPECT_EQ(SavedStyleChoices(), 1) << "the applied style is counted";
  SettleAfterPurchase();

  // Closed and opened again with the next upgrade open: its choice has no hint.
  const uint64_t nextCost = Content::TruckAreaData(Content::kTruckAreaTable2Upgrade).openCost;
  const int64_t closedAt = world->clock().UtcNowTicks();
  world.reset();
  ResetProcess();
  Core::UI::Providers::BusinessIncomeUIProvider::Reset();
  SeedOpen({Content::kTruckAreaTable2Upgrade});
  SeedMoney(nextCost);
  auto later = TestSupport::TestWorldSettings();
  later.utcStartTicks = closedAt + 60 * Engine::kTicksPerSecond;
  NewWorld(later);
  BootToTruck();
  if (HasFatalFailure()) return;
  EXPECT_EQ(SavedStyleChoices(), 1);
  window = PayIntoStyleChoice(Content::kTruckAreaTable2Upgrade);
  ASSERT_TRUE(window) << "paying the next upgrade opens its style choice";
  ASSERT_TRUE(Hint(*window));
  EXPECT_FALSE(Hint(*window)->gameObject()->activeInHierarchy()) << "a later style choice has no hint";
}

}  // namespace
}  // namespace PlayTest
