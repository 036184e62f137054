/*
 * Drives the introduction steps of the pass one at a time, without the task list that would
 * normally order them. RunWithAreas() saves the state of the spend area, brings the services up
 * and creates the object that holds the steps. Step() then adds a step to it and records its
 * completion in a shared list, which Done() and SecondsUntil() read. The tests start, complete or
 * replay steps and watch the pass service, the spawned buttons and windows, and the recorded
 * completions. Tests that go through several rounds call ShutDown() between them, and the step
 * pointers of a round are not to be used after it.
 */
#include "BattlePassFixture.h"
#include "game/Core/BattlePass/Introduction/BattlePass_IntroductionTasks.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendArea.h"
#include "engine/ui/Canvas.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialDownInfo.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialUI.h"
#include "game/Core/UI/UIProvider/StepsTutorialUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace BattlePassTesting {

using namespace Core::BattlePass::Introduction;
using Core::Businesses::AllSpendAreaData;
using Core::Businesses::SpendAreaData;

namespace {
// The introduction's steps on one object, run by hand in list order; the pass opens after "C1_SA_room_6".
class BattlePassIntroductionTest : public BattlePassTest {
 protected:
  // The map key, the uniqueID and the save key in RunWithAreas() must be the same string, or the
  // area, its data and its saved state would not be matched. The map points at a member of the
  // fixture, which therefore has to outlive the services.
  void SetUp() override {
    BattlePassTest::SetUp();
    area.uniqueID = "C1_SA_room_6";
    area.openCost = 300;
    areas.allSpendAreaDataMap["C1_SA_room_6"] = Ptr<SpendAreaData>(&area);
  }
  // Saves the area's state before Run(), so the services come up with it already stored. The area
  // data is registered before the step object exists, so a step can find it from its Init() on.
  void RunWithAreas(uint64_t spent, bool enabled = true) {
    Core::Businesses::SpendArea::SaveData save;
    save.spentValue = spent;
    save.isEnabled = enabled;
    Core::Infrastructure::Saves::SaveLoadSystem::Save("C1_SA_room_6", save);
    Run();
    locator->Register(&areas);
    steps = Engine::GameObject::Create("Introduction");
  }
  // Destroys the steps while the services they use are still up, then lets the base take those
  // down. Clearing the handle makes a second call skip the destruction.
  void ShutDown() override {
    if (steps) Engine::Object::Destroy(steps.get());
    steps = {};
    BattlePassTest::ShutDown();
  }
  // Adds a step of the given kind and returns a raw pointer that the steps object owns, so it
  // dangles after ShutDown(). The listener goes on before Init(), so a completion raised there
  // would be recorded as well.
  template <class Kind>
  Kind* Step() {
    auto* step = steps->AddComponent<Kind>().get();
    step->OnComplete().Add([this, step](Core::TaskSystem::TaskBase*) { completed.push_back(step); });
    step->Init();
    return step;
  }
  // Compares addresses only and does not touch the recorded steps, so entries of destroyed steps
  // do no harm by themselves. A later step could get the same address, though, which is why the
  // loops clear the list after each round.
  bool Done(const Core::TaskSystem::TaskBase* step) const {
    return std::find(completed.begin(), completed.end(), step) != completed.end();
  }
  // Seconds until `step` completes, counted in whole seconds.
  int SecondsUntil(const Core::TaskSystem::TaskBase* step, int limit) {
    // The check comes before the advance, so a step that is already done gives 0. A step that is
    // not done at the limit gives -1, which fails the lower bound the caller sets.
    for (int s = 0; s <= limit; ++s) {
      if (Done(step)) return s;
      Advance(1.0);
    }
    return -1;
  }

  SpendAreaData area;
  AllSpendAreaData areas;
  Ptr<Engine::GameObject> steps;
  std::vector<const Core::TaskSystem::TaskBase*> completed;
};
}  // namespace

TEST_F(BattlePassIntroductionTest, TheDelayIs160SecondsForAnAreaCompleteAtStartAnd60ForOneCompletedInPlay) {
  // Measured against the open cost of 300: an area with 300 spent is complete, one with 50 spent
  // but disabled also counts as complete, and one with 100 spent and enabled is still to be
  // completed in play.
  const struct {
    uint64_t spent;
    bool enabled;
    bool completeAtStart;
    int delay;
  } cases[] = {{300, true, true, 160}, {50, false, true, 160}, {100, true, false, 60}};
  for (const auto& c : cases) {
    RunWithAreas(c.spent, c.enabled);
    auto* wait = Step<BattlePass_WaitSpendAreaCompleteTask>();
    auto* delay = Step<BattlePass_WaitShowDelayTask>();
    wait->StartTask();
    EXPECT_EQ(Done(wait), c.completeAtStart) << c.spent;
    if (!c.completeAtStart) {
      // The static event reaches the step for any area, so the step must pass over a null one and
      // finish only for an area whose data is the one it waits for.
      Core::Businesses::SpendArea::OnComplete_static.Invoke(nullptr);
      EXPECT_FALSE(Done(wait));
      auto other = Engine::GameObject::Create("Area")->AddComponent<Core::Businesses::SpendArea>();
      other->areaData = Ptr<SpendAreaData>(&area);
      Core::Businesses::SpendArea::OnComplete_static.Invoke(other.get());
      EXPECT_TRUE(Done(wait));
    }
    EXPECT_EQ(pass->FirstShowDelay(), c.delay) << c.spent;
    delay->StartTask();
    // The limit of 200 lies above both delays. Time is counted in whole seconds, hence the slack
    // of two: a delay of 160 may read 160 to 162.
    const int waited = SecondsUntil(delay, 200);
    EXPECT_GE(waited, c.delay) << c.spent;
    EXPECT_LE(waited, c.delay + 2) << c.spent;
    completed.clear();
    ShutDown();
  }
}

TEST_F(BattlePassIntroductionTest, AnAreaIdTheGameLacksIsLoggedAndWaitedFor) {
  // Set before RunWithAreas(), so the pass service comes up with this area id, which is not a key
  // of the area map.
  Orvanta::remoteConfig().BattlePassData = R"({"firstShowAfterSpendArea": "C9_SA_nowhere"})";
  RunWithAreas(0);
  auto* wait = Step<BattlePass_WaitSpendAreaCompleteTask>();
  wait->StartTask();
  EXPECT_FALSE(Done(wait));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "C9_SA_nowhere"));
  EXPECT_EQ(pass->FirstShowDelay(), 60);
  // Completing the step directly, with no area involved, moves the delay from 60 to 160, the same
  // value as for an area that was complete at the start.
  wait->CompleteTaskImmediately();
  EXPECT_EQ(pass->FirstShowDelay(), 160);
}

TEST_F(BattlePassIntroductionTest, TheSeasonStartsOnlyWhileThePassIsEnabledRemotely) {
  Orvanta::remoteConfig().BattlePassData = R"({"isBattlePassEnabled": false})";
  RunWithAreas(0);
  auto* start = Step<BattlePass_StartEventTask>();
  start->StartTask();
  EXPECT_FALSE(Done(start));
  EXPECT_FALSE(pass->IsAvailable());
  ShutDown();
  // With the entry cleared, the pass counts as enabled. The services are shut down first and
  // brought up again, so the second round does not run on the old setting.
  Orvanta::remoteConfig().BattlePassData.reset();
  RunWithAreas(0);
  start = Step<BattlePass_StartEventTask>();
  start->StartTask();
  EXPECT_TRUE(Done(start));
  EXPECT_TRUE(pass->IsAvailable());
}

TEST_F(BattlePassIntroductionTest, ThePassOpensItselfAfter120SecondsUnlessThePlayerOpensItFirst) {
  for (bool playerOpens : {false, true}) {
    RunWithAreas(0);
    pass->StartEvent();
    auto* button = Step<BattlePass_ShowButtonTask>();
    auto* first = Step<BattlePass_ShowContentFirstTimeTask>();
    auto* hide = Step<BattlePass_WaitHideContentTask>();
    // The hide step needs this link to tell a presentation finished in an earlier run, which it
    // lets pass, from one shown now, whose closing it waits for.
    hide->showContentFirstTimeTask = Ptr<BattlePass_ShowContentFirstTimeTask>(first);
    button->StartTask();
    ASSERT_NE(provider->spawnedBattlePassOpenButton, nullptr);
    EXPECT_TRUE(provider->spawnedBattlePassOpenButton->alert->activeSelf());
    first->StartTask();
    if (playerOpens) {
      Advance(30.0);
      Tap(provider->spawnedBattlePassOpenButton->button.get());
      EXPECT_TRUE(Done(first));
    } else {
      // Nothing may open by 118 seconds, and the opening must come within 4 more, which brackets
      // the 120 seconds without relying on an exact frame.
      Advance(118.0);
      EXPECT_FALSE(Done(first));
      EXPECT_TRUE(RunUntil([&] { return Done(first); }, 4.0));
    }
    EXPECT_TRUE(PassWindow()->IsShown()) << playerOpens;
    // The first showing starts the list at the last level, on its way back to the current one.
    EXPECT_GE(PassWindow()->scrollRect->content->anchoredPosition().y, 299.0f) << playerOpens;
    EXPECT_TRUE(PassWindow()->autoScroll->scrollTween.IsActive()) << playerOpens;
    EXPECT_EQ(Sent("battle_pass_showed").size(), 1u) << "one opening either way";
    // The window is open at this point, so the step has to wait until the close button is tapped.
    hide->StartTask();
    EXPECT_FALSE(Done(hide));
    Tap(PassWindow()->closeButton.get());
    EXPECT_TRUE(Done(hide));
    completed.clear();
    // The sent events are cleared along with the completions, otherwise the second round would
    // count the first round's opening too and find 2 instead of 1.
    sent.clear();
    ShutDown();
  }
}

TEST_F(BattlePassIntroductionTest, AFirstPresentationDoneInAnEarlierRunLetsTheHideStepPassAtOnce) {
  RunWithAreas(0);
  auto* first = Step<BattlePass_ShowContentFirstTimeTask>();
  auto* hide = Step<BattlePass_WaitHideContentTask>();
  hide->showContentFirstTimeTask = Ptr<BattlePass_ShowContentFirstTimeTask>(first);
  EXPECT_FALSE(first->IsCompletedOnStart());
  // Stands for a replay of a step done earlier: no window was shown, so the hide step would wait
  // forever for a closing if it did not look at IsCompletedOnStart().
  first->CompleteTaskImmediately();
  EXPECT_TRUE(first->IsCompletedOnStart());
  hide->StartTask();
  EXPECT_TRUE(Done(hide));
}

TEST_F(BattlePassIntroductionTest, ReplayedButtonStepsShowTheButtonsOnlyWhileASeasonRuns) {
  for (bool running : {false, true}) {
    RunWithAreas(0);
    // Without StartEvent() the same replayed steps must complete without spawning a button.
    if (running) pass->StartEvent();
    Step<BattlePass_ShowButtonTask>()->CompleteTaskImmediately();
    Step<BattlePass_ShowTasksButtonTask>()->CompleteTaskImmediately();
    EXPECT_EQ(provider->spawnedBattlePassOpenButton != nullptr, running);
    EXPECT_EQ(provider->spawnedBattlePassTasksOpenButton != nullptr, running);
    if (running) {
      Step<BattlePass_HideButtonTask>()->CompleteTaskImmediately();
      Step<BattlePass_HideTasksButtonTask>()->CompleteTaskImmediately();
      EXPECT_EQ(provider->spawnedBattlePassOpenButton, nullptr) << "a hidden button goes";
      EXPECT_EQ(provider->spawnedBattlePassTasksOpenButton, nullptr);
    }
    ShutDown();
  }
}

TEST_F(BattlePassIntroductionTest, TheSeasonsStepsTutorialIsShownAndItsHideEndsTheWait) {
  // This local hides the fixture's member of the same name inside the test. RunWithAreas() and
  // Step() still work on the member.
  Core::UI::Providers::StepsTutorialUIProvider steps;
  steps.stepsTutorialUIProviderPrefab = Engine::Template("test_steps_window", [](Engine::GameObject& root) {
    auto window = root.AddComponent<Core::UI::StepsTutorialUI>();
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    window->content = content->AddComponent<Engine::UI::CanvasGroup>();
    window->cardParrent = Engine::UI::CreateUIObject("Cards", content->transform())->transform();
    window->downInfoParrent = Engine::UI::CreateUIObject("DownInfo", content->transform())->transform();
  });
  steps.ManualAwake();
  int queued = 0;
  // Counts the requests to queue the window in the UI chain; one showing must make exactly one.
  steps.AddToChain().Add([&](const Core::UI::Providers::IUIChainProvider::AddToChainData&) { ++queued; });
  // The season data gets its down info before the season starts and the show step runs, so the
  // window has it to spawn.
  season.stepsTutorialData.downInfo = Engine::Template("test_down_info", [](Engine::GameObject& root) {
    auto info = root.AddComponent<Core::UI::StepsTutorialDownInfo>();
    info->closeButton = Engine::UI::CreateUIObject("Close", root.transform())->AddComponent<Engine::UI::Button>();
  });
  RunWithAreas(0);
  pass->StartEvent();
  auto* show = Step<BattlePass_ShowStepsTutorialTask>();
  auto* wait = Step<BattlePass_WaitStepsTutorialHideTask>();
  show->StartTask();
  EXPECT_TRUE(Done(show));
  EXPECT_NE(steps.spawnedStepsTutorialUI, nullptr);
  EXPECT_EQ(queued, 1);
  wait->StartTask();
  EXPECT_FALSE(Done(wait));
  // The wait ends on this static event alone; the window itself is not closed here.
  Core::UI::Providers::StepsTutorialUIProvider::StepsTutorial_Hide.Invoke();
  EXPECT_TRUE(Done(wait));
  ShutDown();
  // The provider is a local object, so the static pointer has to be cleared before it goes out of
  // scope, or later tests would find a dangling one.
  Core::UI::Providers::StepsTutorialUIProvider::Instance = nullptr;
}

}  // namespace BattlePassTesting
