// A new player's hints, from a fresh phone: the city's intro opens on a black screen and greets
// with the city's title; in the truck a speech bubble greets the hero, the way back to the city is
// shut, the business-task panel shows the task, and a player standing still for half a minute is
// shown the panel by the overlay, whose show button draws the guide line; with money enough the
// buy hint's line leads to the cheapest open area and goes once it is paid. Closed and opened
// again, the lock is back; once the truck is done the hero walks out into the city.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VenueFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/CoffeeHouse.h"
#include "content/HotDogTruckTutorial.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/TaskSystem/Obsolete/Tutorial_C1.h"
#include "game/Core/Tutorials/BuySpendAreaTutorial/SpendAreaBuyTutorialService.h"
#include "game/Core/UI/Businesses/BusinessTaskUI.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/Tutorial/BlackScreenUI.h"
#include "game/Core/UI/Tutorial/CityUI.h"
#include "game/Core/UI/Tutorial/DialogueBubbleUI.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/SceneLoader.h"

namespace PlayTest {
namespace {

using Core::Tutorials::BuySpendAreaTutorial::SpendAreaBuyTutorialService;
using Core::UI::Providers::BusinessTaskUIProvider;
using Core::UI::Providers::TutorialUIProvider;
using Core::UI::Providers::TutorialUnmaskUIProvider;
using Svc::PathRenderer;

class TutorialHintsPlayTest : public VenueFixture {
 protected:
  void SetUp() override {
    VenueFixture::SetUp();
    // The intro's first moments are what this test watches.
    waitOutArrival = false;
  }
  static LocationKey Loaded() { return Service::Get<Svc::SceneLoader>()->loadedLocation; }
  static TutorialUIProvider& Tutorial() { return *TutorialUIProvider::Instance; }
  // The buy hint's own line is up, and where it leads.
  static Engine::Transform* HintLineEnd() {
    auto* paths = Service::Get<PathRenderer>();
    auto* hint = Service::Find<SpendAreaBuyTutorialService>();
    if (!hint || !paths->IsPathShowing() || paths->GeneratedUniqueId() != hint->coroutineUniqueCoroutineID) return nullptr;
    return paths->EndTarget();
  }
  bool Saved(const std::string& id) const { return store->GetString(Content::kTruckTutorialSaveKey).find("\"" + id + "\"") != std::string::npos; }
  Engine::GameObject* Locker() { return Named<Engine::Transform>("H1_ExitLocker") ? Named<Engine::Transform>("H1_ExitLocker")->gameObject() : nullptr; }
};

TEST_F(TutorialHintsPlayTest, ANewPlayersHintsFromTheIntroThroughTheTruck) {
  // ---- The city's intro: black at first, then the bus, then the city's title, which goes.
  bool covered = false;
  const auto watchCover = [&] {
    if (TutorialUIProvider::Instance && Tutorial().spawnedBlackScreenUI && Tutorial().spawnedBlackScreenUI->gameObject()->activeSelf())
      covered = true;
  };
  BootTo(LocationKey::CT_City, watchCover);
  if (HasFatalFailure()) return;
  bool titled = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        watchCover();
        if (Tutorial().spawnedCityUI && Tutorial().spawnedCityUI->IsShowed()) titled = true;
        return titled && !Tutorial().spawnedCityUI;
      },
      40.0))
      << "the title shows once the bus has arrived, and goes by itself";
  EXPECT_TRUE(covered) << "the screen opened black";
  EXPECT_FALSE(Tutorial().spawnedBlackScreenUI) << "the cover is gone";

  // ---- The autopilot buys the truck and walks in; a bubble greets the hero there.
  std::optional<App::Autopilot> autopilot(std::in_place, *world);
  bool greeted = false;
  ASSERT_TRUE(Play(*autopilot,
                   [&] {
                     auto hero = Service::Get<Svc::GameFactory>()->Player();
                     if (Loaded() == LocationKey::H1_HotDog_Truck && hero && Tutorial().spawnedDialogueBubbleUI &&
                         Tutorial().spawnedDialogueBubbleUI->Target() == hero->transform())
                       greeted = true;
                     return Loaded() == LocationKey::H1_HotDog_Truck && hero && hero->IsWork() && greeted;
                   },
                   240.0))
      << autopilot->StatusLine();
  hero = Service::Get<Svc::GameFactory>()->Player();
  money = Service::Get<CurrencyDataStore>();
  FindParts();
  ASSERT_TRUE(Locker());
  EXPECT_TRUE(Locker()->activeSelf()) << "the way back is shut";

  // ---- Through the first order to the panel's task.
  ASSERT_TRUE(Play(*autopilot, [&] { return Saved("H1_task_target_hatch") && BusinessTaskUIProvider::IsShowed(); }, 300.0))
      << autopilot->StatusLine() << "; " << store->GetString(Content::kTruckTutorialSaveKey);
  autopilot.reset();
  const double idleFrom = Engine::Time::time();

  // The gate does not let the hero out while the truck is not done.
  auto gate = Named<Engine::Transform>(Content::kTruckCityEntrance);
  ASSERT_TRUE(gate);
  WalkTo(*hero, gate->position(), 15.0, 0.5f);
  Advance(2.0);
  EXPECT_EQ(Loaded(), LocationKey::H1_HotDog_Truck) << "the locked exit keeps the hero in";

  // ---- Standing still: after half a minute the overlay uncovers the panel; its show button
  // swings the camera to the task's target.
  Service::Get<PathRenderer>()->HidePath();
  ASSERT_TRUE(RunUntil([] { return TutorialUnmaskUIProvider::IsDisplayed(); }, 45.0)) << "the idle hint comes";
  EXPECT_GE(Engine::Time::time() - idleFrom, 20.0) << "not before the hero has stood still a while";
  auto* panel = BusinessTaskUIProvider::Instance->businessTaskUI.get();
  ASSERT_TRUE(panel && panel->showtaskButton);
  EXPECT_EQ(panel->Target(), hatch->InteractableArea()->transform()) << "the task's target is the hatch";
  auto* camera = Service::Get<Infrastructure::Services::CameraController>();
  int swings = 0;
  const auto swing = camera->OnFocusOnTargetStart.Add([&swings] { ++swings; });
  Tap(panel->showtaskButton.get());
  EXPECT_EQ(swings, 1) << "the press swings the camera to the hatch";
  EXPECT_FALSE(Service::Get<PathRenderer>()->IsPathShowing()) << "it draws no line";
  camera->OnFocusOnTargetStart.Remove(swing);
  EXPECT_TRUE(RunUntil([] { return !TutorialUnmaskUIProvider::IsDisplayed(); }, 5.0)) << "the overlay goes";

  // ---- Closed and opened again: the lock is restored by the resumed list.
  Reopen(60.0, false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Locker());
  EXPECT_TRUE(Locker()->activeSelf()) << "the way back is shut again";

  // ---- The buy hint: with the money for the cheapest open area its line leads there, and goes
  // once the area is paid.
  autopilot.emplace(*world);
  // Read in the frame the line is drawn: the open areas' remaining costs and the balance.
  Engine::Transform* hinted = nullptr;
  SpendArea* target = nullptr;
  uint64_t balanceThen = 0;
  std::vector<std::pair<std::string, uint64_t>> otherRemains;
  ASSERT_TRUE(Play(*autopilot,
                   [&] {
                     if (!(hinted = HintLineEnd())) return false;
                     balanceThen = Balance();
                     for (const auto& area : Core::Locations::ProgressManager::Current()->GetNextAreas()) {
                       if (!area) continue;
                       if (area->transform() == hinted)
                         target = area.get();
                       else
                         otherRemains.emplace_back(area->ID(), area->RemainValue());
                     }
                     return true;
                   },
                   300.0))
      << autopilot->StatusLine();
  ASSERT_TRUE(target) << "the hint leads to one of the next areas";
  EXPECT_TRUE(target->IsShowed());
  EXPECT_GE(balanceThen, target->RemainValue()) << "one the money pays for";
  for (const auto& [id, remain] : otherRemains) EXPECT_GE(remain, target->RemainValue()) << id << " is not cheaper";
  // Paid once its last bill has landed on it: the area closes then.
  ASSERT_TRUE(Play(*autopilot, [&] { return target->IsComplete() && !target->IsEnabled(); }, 300.0)) << autopilot->StatusLine();
  EXPECT_NE(HintLineEnd(), target->transform()) << "the hint's line to a paid area goes";

  // ---- The truck done, its exit opens and the hero walks out into the city. The autopilot
  // first answers what the paid area brings up (a style choice comes a moment after its upgrade).
  Play(*autopilot, [] { return false; }, 5.0);
  autopilot.reset();
  // A window the last purchase brought up is answered first.
  SettleAfterPurchase();
  for (auto& area : areas) {
    if (area->IsComplete()) continue;
    PayArea(*area, 300.0);
    if (HasFatalFailure()) return;
    // A table that sends out its stars completes a level first.
    RunUntil([] { return StarsAbout() == 0; }, 10.0);
    SettleAfterPurchase();
  }
  ASSERT_TRUE(Saved("H1_unlock_exit")) << store->GetString(Content::kTruckTutorialSaveKey);
  Advance(1.0);
  gate = Named<Engine::Transform>(Content::kTruckCityEntrance);
  ASSERT_TRUE(gate);
  WalkTo(*hero, gate->position(), 30.0, 0.5f);
  EXPECT_TRUE(RunUntil([] { return Loaded() == LocationKey::CT_City; }, 30.0)) << "the open exit lets the hero out";
}

// From a phone with the coffee house bought: its hand-made tutorial points at the third table's
// area once the first table is upgraded, and writes its save when that area is paid.
TEST_F(TutorialHintsPlayTest, TheCoffeeHousesOwnTutorialRunsOnAFirstVisitAndSavesItsPart) {
  waitOutArrival = true;
  WriteVenueBought(LocationKey::C1_Coffee_House, "CT_building_C1", 350);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  App::Autopilot pilot(*world);
  ASSERT_TRUE(Play(pilot, [this] { return InVenue(); }, 120.0)) << pilot.StatusLine();
  hero = Service::Get<Svc::GameFactory>()->Player();
  auto tutorial = Engine::FindObjectOfType<Core::TaskSystem::Obsolete::Tutorial_C1>();
  ASSERT_TRUE(tutorial) << "the coffee house carries its tutorial";
  auto table3 = Named<SpendArea>(Content::kCoffeeAreaTable3);
  ASSERT_TRUE(table3);
  bool pointed = false;
  // The player may pay that area while the signboard is still going up; the intro then ends with
  // the signboard, with nothing left to point at.
  bool paidFirst = false;
  ASSERT_TRUE(tutorial->signboard);
  const auto upgraded = tutorial->signboard->onUpgradeComplete.Add([&](int) { paidFirst = table3->IsComplete(); });
  ASSERT_TRUE(Play(pilot,
                   [&] {
                     if (Tutorial().spawnedDialogueBubbleUI && Tutorial().spawnedDialogueBubbleUI->ShownText() == tutorial->text1)
                       pointed = true;
                     return store->GetString(Core::TaskSystem::Obsolete::Tutorial_C1::kSaveKey).find("\"isIntroComplete\":true") !=
                            std::string::npos;
                   },
                   900.0))
      << pilot.StatusLine();
  tutorial->signboard->onUpgradeComplete.Remove(upgraded);
  EXPECT_TRUE(pointed || paidFirst) << "its bubble pointed at the third table's area";
  if (paidFirst) {
    ASSERT_TRUE(tutorial->trashCan);
    EXPECT_TRUE(tutorial->trashCan->gameObject()->activeSelf()) << "the other areas did not step back";
  }
  EXPECT_EQ(std::string(Core::TaskSystem::Obsolete::Tutorial_C1::kSaveKey), "Tutorial_data_\u0421" "1");
  EXPECT_TRUE(table3->IsComplete()) << "its save is written once the third table's area is paid";
}

}  // namespace
}  // namespace PlayTest
