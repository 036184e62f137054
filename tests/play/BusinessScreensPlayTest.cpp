// The real game from a fresh phone in the hot dog truck, played with the autopilot while the
// player taps the business windows: the business-task panel shows the tutorial's task and its
// button swings the camera to the hatch and back; stars fly into the HUD counter; a business
// becomes available; the completion window, when the game brings it, shows the rewards. Closed and
// opened again, the truck is still complete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TruckFixture.h"
#include "app/autopilot/Autopilot.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/Businesses/BusinessCompleteUI.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Core/UI/Businesses/BusinessTaskUI.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/Businesses/BusinessUnlockUI.h"
#include "game/Core/UI/Businesses/BusinessUnlockUIProvider.h"
#include "game/Core/UI/HUD/StarsUIProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace PlayTest {
namespace {

using Core::UI::Providers::BusinessCompleteUIProvider;
using Core::UI::Providers::BusinessTaskUIProvider;
using Core::UI::Providers::BusinessUnlockUIProvider;

// What the player saw of the business windows, and what they tapped.
struct BusinessScreensPlaySeen {
  bool panelTapped = false;
  int focuses = 0;
  int resets = 0;
  int mostStarsFlying = 0;
  bool bannerShown = false;
  std::string bannerTitle;
  size_t rewardCards = 0;
  bool completionTapped = false;
};

class BusinessScreensPlay : public TruckFixture {
 protected:
  // A tap where the button is drawn, as a finger gives it; false when it is not on screen.
  bool TapOnScreen(Engine::UI::Button* button) {
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    if (const auto point = App::WindowTapper::TapPoint(*button)) {
      Engine::InputInjector(*world).Tap(*point);
    } else {
      button->Press();
    }
    return true;
  }
  static int StarsFlying() {
    auto counter = Engine::FindObjectOfType<Core::UI::StarsUIProvider>();
    if (!counter) return 0;
    int n = 0;
    for (int i = 0; i < counter->transform()->childCount(); ++i)
      n += counter->transform()->GetChild(i) != counter->starIcon.get();
    return n;
  }
  // One frame of the player: the business windows are answered with taps, the rest is the
  // autopilot's. Returns whether the player tapped something.
  bool Answer(BusinessScreensPlaySeen& seen) {
    seen.mostStarsFlying = std::max(seen.mostStarsFlying, StarsFlying());
    if (auto* unlock = BusinessUnlockUIProvider::Instance ? BusinessUnlockUIProvider::Instance->spawnedBusinessUnlockUI.get() : nullptr;
        unlock && unlock->IsShown() && !seen.bannerShown) {
      seen.bannerShown = true;
      seen.bannerTitle = unlock->businessName ? unlock->businessName->text() : "";
    }
    auto* completed = BusinessCompleteUIProvider::Instance ? BusinessCompleteUIProvider::Instance->spawnedUI.get() : nullptr;
    if (completed && completed->IsShown() && completed->content->alpha() >= 1.0f && !seen.completionTapped) {
      seen.rewardCards = completed->consumableItemBars.size();
      seen.completionTapped = TapOnScreen(completed->applyButton.get());
      return seen.completionTapped;
    }
    auto* panel = BusinessTaskUIProvider::Instance ? BusinessTaskUIProvider::Instance->businessTaskUI.get() : nullptr;
    if (panel && panel->IsShowed() && panel->Target() && !seen.panelTapped && hero->IsWork()) {
      seen.panelTapped = TapOnScreen(panel->showtaskButton.get());
      return seen.panelTapped;
    }
    return false;
  }
  bool PlayAndAnswer(App::Autopilot& pilot, BusinessScreensPlaySeen& seen, const std::function<bool()>& done, double maxSeconds) {
    return RunUntil(
        [&] {
          if (!Answer(seen)) pilot.Frame();
          return done();
        },
        maxSeconds);
  }
  static Svc::GlobalData::SaveData& Save() { return *Service::Get<Svc::GlobalData>()->saveData; }
};

TEST_F(BusinessScreensPlay, BusinessWindowsTaskPanelAndStars) {
  // Online with the shipped configuration, which switches the completion window on.
  servedConfig = Content::LoopbackPublisher::SecondAnswer();
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  BootToTruck();
  ASSERT_FALSE(HasFatalFailure());
  BusinessScreensPlaySeen seen;
  auto* camera = Service::Get<Svc::CameraController>();
  camera->OnFocusOnTargetStart.Add([&seen] { ++seen.focuses; });
  camera->OnResetCameraPositionEnd.Add([&seen] { ++seen.resets; });
  auto* levels = hero->LevelController();
  ASSERT_NE(levels, nullptr);
  const int startLevel = levels->CurrentLevel();

  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
    // The tutorial's task on the panel; the player taps its button and the camera goes to the hatch
    // and back.
    ASSERT_TRUE(PlayAndAnswer(pilot, seen, [&] { return seen.panelTapped; }, 300.0)) << "the task panel shows the task";
    ASSERT_TRUE(PlayAndAnswer(pilot, seen, [&] { return seen.resets > 0; }, 10.0));
    EXPECT_GE(seen.focuses, 1);

    // The truck grows to its completion: stars fly into the counter on the way and businesses become
    // available. The completion window comes with the level change that unlocks a business after
    // the truck is complete; when it comes, the player reads its rewards and taps it away.
    std::vector<std::string> said;
    pilot.print = [&said](const std::string& line) { said.push_back(line); };
    const auto completedTruck = [] { return Save().completedBusinesses.Contains(LocationKey::H1_HotDog_Truck); };
    ASSERT_TRUE(PlayAndAnswer(pilot, seen, [&] { return completedTruck() || seen.completionTapped; }, 1500.0)) << [&] {
      std::string all;
      for (size_t i = said.size() > 30 ? said.size() - 30 : 0; i < said.size(); ++i) all += said[i] + "\n";
      for (const auto& area : areas)
        if (area && !area->IsComplete()) all += "open: " + area->ID() + (area->IsShowed() ? " shown" : " hidden") + "\n";
      return all + pilot.StatusLine();
    }();
    PlayAndAnswer(pilot, seen, [&] { return seen.completionTapped; }, 60.0);
    EXPECT_TRUE(completedTruck());
    EXPECT_GT(seen.mostStarsFlying, 0) << "stars flew into the HUD counter";
    EXPECT_GT(levels->CurrentLevel(), startLevel) << "the stars raised the player's level";
    EXPECT_TRUE(seen.bannerShown) << "a business became available";
    EXPECT_FALSE(seen.bannerTitle.empty());
    if (seen.completionTapped) {
      EXPECT_GT(seen.rewardCards, 0u) << "the completion window shows its rewards";
      EXPECT_TRUE(RunUntil([] { return !BusinessCompleteUIProvider::IsSpawned(); }, 2.0)) << "it fades out and goes";
    }
  }

  // Closed and opened again: the completed business is kept.
  const LocationKey left = Save().lastLocation.value();
  Reopen(60.0, false, left == LocationKey::None ? LocationKey::H1_HotDog_Truck : left);
  ASSERT_FALSE(HasFatalFailure()) << "reopened in " << static_cast<int>(Service::Get<Svc::SceneLoader>()->loadedLocation);
  EXPECT_TRUE(Save().completedBusinesses.Contains(LocationKey::H1_HotDog_Truck));
}

}  // namespace
}  // namespace PlayTest
