/*
 * Checks the steps that drive the business-task panel, the dialogue bubble, the no-ads button and
 * the community popup. Each test puts a step in front of Next, runs the list and then presses the
 * button or lets time pass, comparing when Next starts with what the interface shows. Several
 * events used here are static and outlive a single world, so the tests count their listeners after
 * a step completes or is destroyed, and remove their own. FreshStart() separates the cases inside
 * one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PanelTasksKit.h"
#include "engine/core/Time.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Offers/NoAds/NoAdsOffer.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/BusinessUITasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/HintTasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/ScreenSwitchTasks.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
#include "game/Core/UI/Businesses/BusinessTaskUI.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/Businesses/BusinessTaskUITarget.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "sdk/Orvanta.h"
#include "game/Infrastructure/Services/DiscordService.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::UI::Providers::BusinessTaskUIProvider;
using Core::UI::Providers::TutorialUIProvider;
using Engine::GameObject;
using Infrastructure::Services::DiscordService;

using PanelTasksTest = TaskKit::PanelTaskTest;

TEST_F(PanelTasksTest, ThePanelShowsItsTaskAndItsButtonAimsAtTheTargetWithoutAGuideLine) {
  // A local that the step and the panel point to, so it has to be declared before the list and
  // stay in scope while the panel shows it.
  Core::TaskSystem::BusinessTaskData data;
  data.task = "Build the counter";
  auto target = GameObject::Create("Counter");
  target->transform()->SetPosition(Engine::Vector3(5.0f, 0.0f, 0.0f));
  NewController();
  AddTask<ShowBusinessUITask>("Show", "show")->businessTask = Engine::Ptr<Core::TaskSystem::BusinessTaskData>(&data);
  AddTask<SetTargetBusinessUITask>("Target", "target")->target = target->transform();
  AddTask("Next", "next");
  Run();
  EXPECT_TRUE(NextStarted()) << "both complete at start";
  // Completion does not wait for the panel: Next is already running while the panel is still
  // opening, and IsShowed() turns true only when that sequence has ended.
  EXPECT_FALSE(BusinessTaskUIProvider::IsShowed()) << "the panel's sequence runs on";
  Advance(2.0);
  EXPECT_TRUE(BusinessTaskUIProvider::IsShowed());
  EXPECT_EQ(Panel().Target(), target->transform());

  // This component answers with the panel's content while the panel is shown and with null once it
  // is hidden, so callers have to expect null.
  auto unmaskTarget = GameObject::Create("PanelTarget")->AddComponent<Core::UI::BusinessTaskUITarget>();
  EXPECT_EQ(unmaskTarget->GetTarget(), Panel().canvasGroup->transform());
  Press();
  EXPECT_FALSE(paths->IsPathShowing()) << "the press swings the camera; it draws no line";
  // The immediate form is used so that the next check need not wait for a closing sequence.
  BusinessTaskUIProvider::HideImmediatelyBusinessTaskUI();
  EXPECT_EQ(unmaskTarget->GetTarget(), nullptr) << "nothing to uncover while the panel is hidden";
}

TEST_F(PanelTasksTest, AHelicopterTargetLeadsToThePadsBoardingArea) {
  // The city's pads, made anew in each fresh world; answers the boarding area.
  auto makePads = [this] {
    // The pads object and the pad stay off, so neither acts by itself; the step only needs to find
    // the pad by id and read its boarding area.
    auto padsGo = GameObject::Create("Pads");
    padsGo->SetActive(false);
    auto pads = padsGo->AddComponent<Core::TrafficSystem::HelicopterSpotsController>();
    auto padGo = GameObject::Create("pad_b");
    padGo->SetActive(false);
    auto pad = padGo->AddComponent<Core::TrafficSystem::HelicopterMountSpot>();
    pad->uniqueID = "pad_b";
    // The area is a child with its own transform, which lets the test tell a target on the
    // boarding area from one on the pad itself.
    auto area = GameObject::Create("Boarding");
    area->transform()->SetParent(padGo->transform(), false);
    pad->helicopterMountArea = area->AddComponent<Core::Interactions::InteractableArea>();
    pads->helicopterSpots = {pad};
    locator->Register<Core::TrafficSystem::HelicopterSpotsController>(pads.get());
    return area;
  };
  auto area = makePads();
  Listed<SetHelicopterTargetBusinessUITask>()->targetSpotID = "pad_b";
  Run();
  EXPECT_TRUE(NextStarted());
  EXPECT_EQ(Panel().Target(), area->transform());

  FreshStart();
  // The fresh world has no pads, and the earlier area belonged to the old one, so both are made
  // again.
  area = makePads();
  Listed<SetHelicopterTargetBusinessUITask>()->targetSpotID = "pad_x";
  BusinessTaskUIProvider::InitializeBusinessTaskUI();
  // Sets a target beforehand; without it, finding null after the run would not show that the step
  // cleared anything.
  BusinessTaskUIProvider::SetTargetBusinessTaskUI(area->transform());
  Run();
  EXPECT_EQ(Panel().Target(), nullptr) << "an unknown pad clears the target";
}

TEST_F(PanelTasksTest, TheNoticeWaitCompletesOnceOnThePressOrAfterItsRealTime) {
  // seconds is given to the step even where byTime is false, which shows that the time alone does
  // nothing: 10 seconds pass with a limit of 3 and Next has not started. run is counted from the
  // press when there is one, so a press at 1 followed by 5 more seconds goes well past the limit
  // of 3.
  struct Case {
    const char* name;
    bool byTime;
    float seconds;
    double pressAt;  // < 0: no press
    double run;
    int starts;
  };
  const Case cases[] = {
      {"the press alone", false, 0.0f, 1.0, 5.0, 1},
      {"without a press it waits", false, 3.0f, -1.0, 10.0, 0},
      {"a press before the time-out", true, 3.0f, 1.0, 5.0, 1},
      {"the time-out alone", true, 3.0f, -1.0, 3.1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    BusinessTaskUIProvider::InitializeBusinessTaskUI();
    Core::TaskSystem::BusinessTaskData data;
    BusinessTaskUIProvider::ShowBusinessTaskUI(&data);
    auto wait = Listed<WaitBusinessTaskNotifyTask>();
    wait->isCompleteByTime = c.byTime;
    wait->timeInSeconds = c.seconds;
    Run();
    EXPECT_EQ(NextStarts(), 0);
    if (c.pressAt >= 0.0) {
      Advance(c.pressAt);
      EXPECT_EQ(NextStarts(), 0);
      Press();
      EXPECT_EQ(NextStarts(), 1);
    }
    Advance(c.run);
    // Counts the starts instead of asking whether Next started, because a time-out firing after
    // the press would otherwise go unnoticed.
    EXPECT_EQ(NextStarts(), c.starts) << "never a second completion";
    // Checked for completed waits only; a step still waiting rightly keeps its listener.
    if (c.starts) {
      EXPECT_EQ(BusinessTaskUIProvider::OnBusinessTaskUIShowButtonClicked.Count(), 0u);
    }
  }
  // Real time: a stopped game clock does not hold the time-out.
  FreshStart();
  auto wait = Listed<WaitBusinessTaskNotifyTask>();
  wait->isCompleteByTime = true;
  wait->timeInSeconds = 1.0f;
  Run();
  // The game clock stops after the wait has begun, and the 1-second limit still passes within the
  // next 1.1 seconds.
  Engine::Time::SetTimeScale(0.0f);
  Advance(1.1);
  EXPECT_TRUE(NextStarted());
  Engine::Time::SetTimeScale(1.0f);

  // Destroyed while waiting: no listener, and the time-out never fires.
  FreshStart();
  wait = Listed<WaitBusinessTaskNotifyTask>();
  wait->isCompleteByTime = true;
  wait->timeInSeconds = 1.0f;
  Run();
  DestroyList();
  EXPECT_EQ(BusinessTaskUIProvider::OnBusinessTaskUIShowButtonClicked.Count(), 0u);
  // Emptied after the destruction, so any line found later would have to come from a time-out that
  // survived it.
  journal.clear();
  Advance(2.0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PanelTasksTest, TheBubbleHangsOverTheActorOrThePlayerAndAfterHideWaitsForItsEnd) {
  using Type = ShowDialogueBubbleTask::TaskCompleteType;
  for (bool withActor : {false, true}) {
    SCOPED_TRACE(withActor ? "over the customer" : "over the player");
    FreshStart();
    // Made in both rounds, but handed to the step in one. With _actor left unset the bubble goes
    // to the player, even though a customer exists.
    auto customer = GameObject::Create("Customer")->AddComponent<Core::Characters::Actors::Actor>();
    auto say = Listed<ShowDialogueBubbleTask>();
    if (withActor) say->_actor = customer;
    Run();
    EXPECT_TRUE(NextStarted()) << "after the show by default";
    ASSERT_TRUE(tutorial->spawnedDialogueBubbleUI);
    EXPECT_EQ(tutorial->spawnedDialogueBubbleUI->Target(), withActor ? customer->transform() : Player().transform());
    // Longer than the bubble's whole life of 1 + 2 + 0.5 = 3.5 seconds.
    Advance(4.0);
    EXPECT_FALSE(tutorial->spawnedDialogueBubbleUI) << "the bubble goes by itself";
  }

  // After the hide: typed for 1 s, shown for 2 s, shrunk in 0.5 s, then destroyed.
  FreshStart();
  int hides = 0;
  // The test's own listener counts the hides, and it is also why one listener is expected to
  // remain after the step has let go.
  auto id = TutorialUIProvider::OnDialogueBubbleHide.Add([&] { ++hides; });
  Listed<ShowDialogueBubbleTask>()->completeType = Type::AfterHide;
  Run();
  EXPECT_FALSE(NextStarted());
  // Just short of the 3.5 seconds, so the bubble is still there; the further 0.2 brings the total
  // to 3.6, past its end.
  Advance(3.4);
  EXPECT_FALSE(NextStarted());
  EXPECT_TRUE(tutorial->spawnedDialogueBubbleUI);
  Advance(0.2);
  EXPECT_TRUE(NextStarted());
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(tutorial->spawnedDialogueBubbleUI);
  EXPECT_EQ(TutorialUIProvider::OnDialogueBubbleHide.Count(), 1u) << "the step let go; the test's own listener stays";
  // The event is static and the listener refers to a local counter, so it must go before the test
  // ends. It would also spoil the count of 0 expected below.
  TutorialUIProvider::OnDialogueBubbleHide.Remove(id);

  // Destroyed while the bubble shows: no listener left.
  FreshStart();
  Listed<ShowDialogueBubbleTask>()->completeType = Type::AfterHide;
  Run();
  DestroyList();
  EXPECT_EQ(TutorialUIProvider::OnDialogueBubbleHide.Count(), 0u);
}

TEST_F(PanelTasksTest, TheNoAdsStepShowsTheButtonOnlyWhileTheProductIsNotOwned) {
  Core::IAP::IAPProductData product("no_ads");
  // bought puts the product's id in the saved purchases, while sdkFlag switches adverts off in the
  // SDK; either one alone keeps the button hidden. active is the value given to the step.
  struct Case {
    const char* name;
    bool active, bought, sdkFlag;
    bool shown;
  };
  const Case cases[] = {
      {"show", true, false, false, true},
      {"show, bought", true, true, false, false},
      {"show, adverts already off", true, false, true, false},
      {"hide", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    Orvanta::ResetForNewRun();
    // Lives on the stack and is registered by address, so the world that can look it up is ended
    // at the bottom of the loop, before the offer goes out of scope.
    Core::Offers::NoAdsOffer offer;
    offer.productData = Engine::Ptr<Core::IAP::IAPProductData>(&product);
    locator->Register(&offer);
    if (c.bought) Saves().purchasedIAPProducts.SetValue({"no_ads"});
    if (c.sdkFlag) Orvanta::NoAds();
    // The hide case starts from a visible button, so that a hidden one afterwards is the step's
    // doing.
    if (!c.active) offer.ShowButton();
    Listed<NoAdsButtonUIActiveTask>()->isActive = c.active;
    Run();
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(offer.IsButtonShowed(), c.shown);
    // The availability flag is compared only when the step was asked to show the button.
    if (c.active) {
      EXPECT_EQ(Core::Offers::NoAdsOffer::IsAvailable, c.shown);
    }
    world.reset();
  }
  Orvanta::ResetForNewRun();
  // Without the service the step changes nothing and says why.
  FreshStart();
  // No offer is registered in this world, so the step finds none, logs that and still completes.
  Listed<NoAdsButtonUIActiveTask>();
  Run();
  EXPECT_TRUE(NextStarted());
  EXPECT_TRUE(log.Contains("no no-ads offer service"));
}

TEST_F(PanelTasksTest, TheCommunityPopupIsOfferedOncePerPlayerAfterItsGameTimeDelay) {
  int popups = 0;
  // Listens for the whole test, so popups has to be zeroed at the start of each case.
  auto id = DiscordService::OnPopupShowRequest.Add([&] { ++popups; });
  struct Case {
    const char* name;
    std::string saved;  // stored before the run
    bool remoteOn;
    bool offered;
  };
  // The record in "offered before" is the same text that a successful offer writes. That is how
  // one offer blocks later ones: the next load finds the record and asks for no popup.
  const Case cases[] = {
      {"a new player", "", true, true},
      {"offered before", R"({"isFollowed":false,"isButtonEnabled":true})", true, false},
      {"followed", R"({"isFollowed":true,"isButtonEnabled":false})", true, false},
      {"switched off remotely", "", false, false},
      {"an unreadable save starts anew", "{not json", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    popups = 0;
    if (!c.saved.empty()) Engine::PlayerPrefs::SetString("discord_provider", c.saved);
    DiscordService discord;
    discord.remoteData.isDiscordPopUpEnabled = c.remoteOn;
    // Runs after the stored text and the remote switch are in place, since both belong to the
    // state the case describes.
    discord.Load();
    Listed<ShowDiscordPopupTask>();
    Run();
    EXPECT_TRUE(NextStarted()) << "completes at start";
    // The delay is 20 seconds of game time: nothing at 19.9, the request by 20.1. Next has long
    // started by then, because the step only sets the popup going.
    Advance(19.9);
    EXPECT_EQ(popups, 0);
    Advance(0.2);
    EXPECT_EQ(popups, c.offered ? 1 : 0);
    if (c.offered) {
      EXPECT_EQ(Engine::PlayerPrefs::GetString("discord_provider"), R"({"isFollowed":false,"isButtonEnabled":true})");
    }
  }
  // The delay is game time: it stands still while the game is paused.
  FreshStart();
  popups = 0;
  {
    // The inner scope ends this service before the last part, which needs a world without one.
    // ShowPopup() is called directly here, with no step in between.
    DiscordService discord;
    discord.Load();
    discord.ShowPopup();
    Engine::Time::SetTimeScale(0.0f);
    // These 30 seconds are longer than the delay but count for nothing at time scale 0; the 20.1
    // seconds after the clock resumes are what bring the popup.
    Advance(30.0);
    EXPECT_EQ(popups, 0);
    Engine::Time::SetTimeScale(1.0f);
    Advance(20.1);
    EXPECT_EQ(popups, 1);
    discord.ShowPopup();
    // More than a full delay, so a second request would have arrived by now.
    Advance(25.0);
    EXPECT_EQ(popups, 1) << "once per player";
  }
  // Without the service the step only says so.
  FreshStart();
  Listed<ShowDiscordPopupTask>();
  Run();
  EXPECT_TRUE(NextStarted());
  // The event is static and the listener holds a reference to the local counter, so it is removed
  // before that counter goes out of scope.
  DiscordService::OnPopupShowRequest.Remove(id);
}

}  // namespace
