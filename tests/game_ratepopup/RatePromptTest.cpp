/*
 * Drives the rating prompt through its two entrances: a service built from remote JSON that reacts
 * to completed areas after a delay, and direct calls to the popup controller. Both end in a popup
 * instantiated from the template registered in the fixture, which the tests find in the world by
 * object name. Whether the prompt has been shown is kept in the player preferences and outlives
 * the world, so a test that needs it twice must clear them. The controller and the SDK hold static
 * state, which is set up before a test and cleared after it.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/NativePlugins.h"
#include "engine/ui/Factory.h"
#include "game/BriskenExtensions/RatePopup/Custom/CustomRatePopupUI.h"
#include "game/BriskenExtensions/RatePopup/Scripts/Providers/RatePopupProviders.h"
#include "game/BriskenExtensions/RatePopup/Scripts/RatePopupController.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/RateUsService.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace {

namespace RP = Kestrow::Features::RatePopup;
using Engine::Devices::RatePlugin;
using Infrastructure::Services::RateUsService;
using RP::RatePopupController;

// The JSON strings in the tests spell this id out, because a raw string literal cannot refer to
// the constant. Change both together, or the service waits for an area that never completes.
constexpr const char* kArea = "H1_SA_Table_3";

// A catalogue with the required area, the five-star popup's template with sprites for both star
// looks, and the controller's provider as the load puts it.
class RatePromptTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The reset comes first, so it cannot undo the initialised flag set on the next line. The SDK
    // state is static and would otherwise carry one test's remote config into the next.
    Orvanta::ResetForNewRun();
    OrvantaSpace::OrvantaManager::initialized = true;
    area.uniqueID = kArea;
    area.openCost = 200;
    areas.allSpendAreaDataMap[kArea] = &area;
    locator.Init();
    locator.Register(&areas);
    // The builder captures the fixture, so both star sprites must live as long as a popup can
    // still be made from it.
    Engine::Assets::Resources::Register<const Engine::Template>(
        RP::AndroidCustomRatePopupProvider::kTemplateName,
        std::make_shared<const Engine::Template>(RP::AndroidCustomRatePopupProvider::kTemplateName, [this](Engine::GameObject& root) {
          auto popup = root.AddComponent<RP::CustomRatePopupUI>();
          popup->canvasGroup = root.AddComponent<Engine::UI::CanvasGroup>();
          auto content = Engine::UI::CreateUIObject("Content", root.transform());
          popup->mainContent = content->transform();
          popup->submitButton = Engine::UI::CreateUIObject("Submit", content->transform())->AddComponent<Engine::UI::Button>();
          popup->cancelButton = Engine::UI::CreateUIObject("Cancel", content->transform())->AddComponent<Engine::UI::Button>();
          popup->fullStar = full;
          popup->emptyStar = empty;
          // Button and image of one star are pushed in the same pass, so index i means the same
          // star in both lists. The submit test relies on this when it presses index 3 for the
          // fourth star.
          for (int i = 0; i < 5; ++i) {
            auto star = Engine::UI::CreateUIObject("Star", content->transform());
            popup->starButtons.push_back(star->AddComponent<Engine::UI::Button>());
            popup->stars.push_back({star->AddComponent<Engine::UI::Image>(), star->AddComponent<Engine::Animator>()});
          }
        }));
    RatePopupController::Initialize();
  }
  // The service goes first, while the locator, the area data and the world it may use still exist.
  // The shown event is static and may hold a handler that captured a test's local variable by
  // reference, so it has to be emptied before the next test.
  void TearDown() override {
    service.reset();
    RatePopupController::ratePopupProvider.reset();
    RatePopupController::OnRatePopupShown.Clear();
    world.reset();
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
  // The remote config is filled before the service is constructed, so the constructor can already
  // read it. On a second call the new service is built before the old one is destroyed, and the
  // locator is then pointed at the new one.
  void Creates(const std::string& remote) {
    Orvanta::remoteConfig().RateUsData = remote;
    service = std::make_unique<RateUsService>();
    locator.Register(service.get());
  }
  // Raises the static completion event by hand on a fresh SpendArea, without any spending. For
  // kArea the component points at the catalogue's own entry, so both id and address match; another
  // id gets data that the catalogue does not hold.
  void Completes(const std::string& id) {
    Core::Businesses::SpendAreaData data;
    data.uniqueID = id;
    auto spendArea = Engine::GameObject::Create("Area")->AddComponent<Core::Businesses::SpendArea>();
    spendArea->areaData = id == kArea ? &area : &data;
    Core::Businesses::SpendArea::OnComplete_static.Invoke(spendArea.get());
  }
  // Looks the popup up anew on each call and gives a null pointer when there is none, so a plain
  // EXPECT_FALSE(Popup()) checks that it is closed.
  Engine::Ptr<RP::CustomRatePopupUI> Popup() const {
    auto go = world->Find("CustomRatePopupUI");
    return go ? go->GetComponent<RP::CustomRatePopupUI>() : Engine::Ptr<RP::CustomRatePopupUI>();
  }
  // A star counts as full when it shows the very sprite object held in full; the comparison is by
  // address, not by picture. A popup must be open, since the result of Popup() is dereferenced
  // unchecked.
  std::vector<bool> FullStars() const {
    std::vector<bool> out;
    for (const auto& star : Popup()->stars) out.push_back(star.icon->sprite() == full);
    return out;
  }

  // Two separate objects with the same default content, told apart by address alone.
  std::shared_ptr<const Engine::Rendering::Sprite> full = std::make_shared<Engine::Rendering::Sprite>();
  std::shared_ptr<const Engine::Rendering::Sprite> empty = std::make_shared<Engine::Rendering::Sprite>();
  Core::Businesses::SpendAreaData area;
  Core::Businesses::AllSpendAreaData areas;
  Infrastructure::Services::ServiceLocator locator;
  // Declared last, so it is also destroyed before the locator and the area data if TearDown has
  // not reset it.
  std::unique_ptr<RateUsService> service;
};

TEST_F(RatePromptTest, TheAreaCompletedDuringPlayBringsThePopupItsDelayInGameTimeLater) {
  Creates(R"({"firstShowAfterArea":"H1_SA_Table_3","showDelayInSeconds":10})");
  Completes("H1_SA_Table_2");
  // Twice the configured delay, so a countdown wrongly started by the other area would have ended
  // by now.
  Advance(20.0);
  EXPECT_FALSE(Popup());
  Completes(kArea);
  // The delay of 10 s is split around a pause: 5 s run, 30 s pass at time scale 0 and do not
  // count, then 5.1 s more give 10.1 s of game time.
  Advance(5.0);
  Engine::Time::SetTimeScale(0.0f);
  Advance(30.0);
  EXPECT_FALSE(Popup()) << "the delay stands still while the game is paused";
  Engine::Time::SetTimeScale(1.0f);
  Advance(5.1);
  ASSERT_TRUE(Popup());
  EXPECT_TRUE(log.Contains("<color=#FFEB04>RateUs popup has been triggered.</color>"));
  EXPECT_TRUE(RatePopupController::IsRatePopupShown()) << "marked before the player answers";
  EXPECT_TRUE(service->saveData.isDisplayed);
}

TEST_F(RatePromptTest, AnAreaOpenAtStartBringsThePopupAfterTheDelay) {
  // Saved before the service is created, because here nothing raises the completion event and the
  // save is the sole sign that the area is open. The 200 equals the area's openCost from SetUp.
  Core::Infrastructure::Saves::SaveLoadSystem::Save(kArea, Core::Businesses::SpendArea::SaveData{true, 200});
  Creates(R"({"firstShowAfterArea":"H1_SA_Table_3","showDelayInSeconds":4})");
  // 3.9 s is just short of the 4 s delay; the further 0.2 s makes 4.1 s and passes it.
  Advance(3.9);
  EXPECT_FALSE(Popup());
  Advance(0.2);
  EXPECT_TRUE(Popup());
}

TEST_F(RatePromptTest, SubmitForwardsToTheNativeDialogOnlyWithFiveStars) {
  struct Case {
    const char* name;
    int star;  // -1: untouched
    int nativeCalls;
  };
  const Case cases[] = {{"untouched", -1, 1}, {"the fourth star", 3, 0}, {"the fifth star", 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the preferences removes the shown mark, without which the second case would get no
    // popup. Resetting the plugin makes its call count start from zero for each case.
    Engine::PlayerPrefs::DeleteAll();
    RatePlugin::Reset();
    RatePopupController::ShowRatePopup();
    auto popup = Popup();
    ASSERT_TRUE(popup);
    Advance(0.3);
    // The rating starts at 6, above what a star can give, and submitting it untouched still opens
    // the native dialog. A pressed star gives its index plus one: index 3 becomes 4 and makes no
    // call, index 4 becomes 5 and makes one.
    EXPECT_EQ(popup->rating, 6);
    if (c.star >= 0) popup->starButtons[static_cast<size_t>(c.star)]->Press();
    popup->submitButton->Press();
    EXPECT_EQ(RatePlugin::calls(), c.nativeCalls);
    Advance(0.3);
    EXPECT_FALSE(Popup()) << "destroyed once faded out";
  }
}

TEST_F(RatePromptTest, StarIndexTwoShowsTheFirstThreeFullAndCancelOnlyCloses) {
  RatePopupController::ShowRatePopup();
  auto popup = Popup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(FullStars(), std::vector<bool>(5, true));
  // The index counts from zero, so 2 means the third star: the rating becomes 3 and indices 0 to 2
  // stay full.
  popup->StarClick(2);
  EXPECT_EQ(popup->rating, 3);
  EXPECT_EQ(FullStars(), (std::vector<bool>{true, true, true, false, false}));
  popup->cancelButton->Press();
  Advance(0.3);
  EXPECT_FALSE(Popup());
  EXPECT_EQ(RatePlugin::calls(), 0);
}

TEST_F(RatePromptTest, ThePromptComesOncePerInstallation) {
  int shown = 0;
  RatePopupController::OnRatePopupShown.Add([&] { ++shown; });
  // While the prompt is still to come, the auto shower keeps an object of its own in the world.
  // Showing the popup by another way makes that object disappear within a step.
  RP::RatePopupAutoShower::Initialize();
  Step();
  ASSERT_TRUE(world->Find("[RatePopupAutoShower]"));
  RatePopupController::ShowRatePopup();
  Step();
  EXPECT_FALSE(world->Find("[RatePopupAutoShower]"));
  Popup()->cancelButton->Press();
  Advance(0.3);
  RatePopupController::ShowRatePopup();
  EXPECT_FALSE(Popup());
  // The new world stands for a restart: scene objects are gone but the preferences stay. The auto
  // shower therefore creates no object, and the controller refuses to show the popup.
  NewWorld();
  RP::RatePopupAutoShower::Initialize();
  RatePopupController::ShowRatePopup();
  EXPECT_FALSE(world->Find("[RatePopupAutoShower]"));
  EXPECT_FALSE(Popup());
  EXPECT_EQ(shown, 1);
  // The service keeps its own record, separate from the controller's mark. Its delay runs out and
  // sets the record, while the controller shows nothing and the counter stays at 1.
  Creates(R"({"firstShowAfterArea":"H1_SA_Table_3","showDelayInSeconds":1})");
  Completes(kArea);
  Advance(1.1);
  EXPECT_TRUE(service->saveData.isDisplayed) << "the record is marked although the prompt was shown before";
  EXPECT_EQ(shown, 1);
}

TEST_F(RatePromptTest, RemoteOffOrAnUnknownAreaNeverAsks) {
  // The other tests leave isEnabled out and still get the popup, so a missing value counts as on.
  // The second entry is enabled but names an area that the catalogue lacks.
  const char* remotes[] = {R"({"isEnabled":false,"firstShowAfterArea":"H1_SA_Table_3","showDelayInSeconds":1})",
                           R"({"firstShowAfterArea":"H9_SA_Nowhere","showDelayInSeconds":1})"};
  for (const char* remote : remotes) {
    SCOPED_TRACE(remote);
    Creates(remote);
    Completes(kArea);
    // Well past the 1 s delay, so a prompt that was merely late would have appeared.
    Advance(3.0);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(RatePopupController::RatePopupShownKey));
    EXPECT_FALSE(service->saveData.isDisplayed);
  }
  EXPECT_TRUE(log.Contains("RateUs: no spend area \"H9_SA_Nowhere\""));
}

}  // namespace
