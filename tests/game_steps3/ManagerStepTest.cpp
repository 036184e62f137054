/*
 * Tests the step that offers a manager for hire at a location's spot and completes when its wait
 * runs out or the manager is gone. The fixture makes the spot first, links the step to it before
 * Init and counts starts and completions through the step's events. Tests then walk the player
 * into the manager, use the offer window or freeze time, and check whether the wait runs, pauses
 * or is given up. A hire made before the start, through static calls on the spawner, decides how a
 * run begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "../game_managers/ManagerFixture.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Text.h"
#include "game/Core/Interactable/InteractionBehavior/ManagerSpawner_InteractionBehavior.h"

using namespace Engine;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::Interactable::InteractionBehavior::ManagerSpawner_InteractionBehavior;
using ManagerTesting::ManagerSpawner;
using ManagerTesting::ManagerType;
using ManagerTesting::ManagerUIProvider;

namespace Steps3 {
namespace {

// The manager step beside a location's manager spot that spawns only when asked, with a two-second
// wait, its countdown text and counters of its events.
class ManagerStepTest : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    MakeSpot(/*disableSpawnOnTimer=*/true);
    step = GameObject::Create("Hire")->AddComponent<ManagerSpawner_InteractionBehavior>();
    step->_managerSpawner = spot;
    step->interactionTime = 2.0f;
    step->useProgressBar = false;
    step->useTimer = true;
    step->timerUI = UI::CreateUIObject("Countdown")->AddComponent<UI::Text>();
    step->Init();
    step->OnStartInteraction.Add([this](InteractionBehaviorBase*) { ++starts; });
    step->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) {
      ++completions;
      completedAt = Time::timeAsDouble();
    });
  }
  // Tests freeze time, and one that stops early at a failed ASSERT would otherwise leave the clock
  // frozen for the next.
  void TearDown() override {
    Time::SetTimeScale(1.0f);
    ManagerTest::TearDown();
  }
  bool ManagerOut() const { return ManagerSpawner::HasManagerInLocation(); }
  bool CountdownShown() const { return step->timerUI->gameObject()->activeSelf(); }
  // The player walks into the manager once it stands idle and offers itself.
  void OpenOffer() {
    ASSERT_TRUE(RunUntil([&] { return Offerable(); }, 3.0));
    WalkIn();
    ASSERT_TRUE(Window() && Window()->IsShown());
  }
  int Logged(const std::string& part) const {
    int n = 0;
    for (const auto& e : log.entries()) n += e.text.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

  Ptr<ManagerSpawner_InteractionBehavior> step;
  int starts = 0;
  int completions = 0;
  double completedAt = -1.0;
};

// What the spot's record at the start makes of a run.
struct RecordCase {
  const char* name;
  bool temporaryLeft;  // a temporary hire from an earlier run is still on the record
  bool permanent;
  int starts;
  bool unlocked;
  bool managerAtOnce;
  bool completesAfterTheWait;
};

class ManagerStepRecordTest : public ManagerStepTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(ManagerStepRecordTest, TheSpotsRecordDecidesBetweenAnOfferAndAManagerForGood) {
  const RecordCase c = GetParam();
  if (c.temporaryLeft) ManagerSpawner::TimeActivateManager(300.0f);
  if (c.permanent) ManagerSpawner::PermanentActivateManager();
  Time::SetTimeScale(0.0f);  // the manager's own delay runs in real time
  const double start = Time::timeAsDouble();
  step->DoNeedInteraction();
  EXPECT_EQ(c.starts, starts);
  EXPECT_EQ(c.unlocked, step->IsManagerUnlock());
  EXPECT_EQ(c.managerAtOnce, ManagerOut());
  EXPECT_EQ(0, spot->localSaveData.endTime) << "a temporary hire left over is reset";
  if (!c.completesAfterTheWait) {
    Step();  // one frame of 1/60 s passes the 0.01 s
    EXPECT_TRUE(ManagerOut());
  }
  if (c.starts) {
    EXPECT_EQ("2", step->timerUI->text());
  }
  EXPECT_EQ(c.starts == 1, CountdownShown());
  Time::SetTimeScale(1.0f);
  Advance(2.5);
  EXPECT_EQ(c.completesAfterTheWait ? 1 : 0, completions);
  if (c.completesAfterTheWait) {
    // Game time stood still from the start until the scale was restored, so the whole 2 s fall
    // into the run after it, and 120 frames of 1/60 s reach it without overshoot.
    EXPECT_NEAR(2.0, completedAt - start, 1e-4);
    EXPECT_FALSE(ManagerOut()) << "the unhired manager is sent away";
  } else {
    EXPECT_TRUE(ManagerOut());
    Advance(10.0);
    EXPECT_EQ(0, completions) << "a permanent manager holds the step for good";
  }
}

// Without a hire, or with a temporary one left over, the manager comes inside the start and leaves
// when the wait ends. A permanent hire raises no start event, brings the manager one frame later
// and never completes.
INSTANTIATE_TEST_SUITE_P(Records, ManagerStepRecordTest,
                         ::testing::Values(RecordCase{"NoHire", false, false, 1, false, true, true},
                                           RecordCase{"TemporaryLeftOver", true, false, 1, false, true, true},
                                           RecordCase{"Permanent", false, true, 0, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerStepTest, TheOfferWindowPausesTheWaitAndItsClosingResumesItOncePerRun) {
  // Long enough for the player to reach the manager and open the window before the wait runs out;
  // the usual 2 s could end first.
  step->interactionTime = 10.0f;
  step->DoNeedInteraction();
  OpenOffer();
  const float shownAt = step->interactionTimePassed;
  Advance(3.0);
  EXPECT_FLOAT_EQ(shownAt, step->interactionTimePassed) << "paused while the window is up";
  Window()->closeButton->Press();
  Advance(0.5);
  const float resumed = step->interactionTimePassed;
  EXPECT_GT(resumed, shownAt);

  // A second look at the window in the same run pauses nothing.
  OpenOffer();
  const float secondShow = step->interactionTimePassed;
  Advance(1.0);
  // The window is open for 1 s here, so a gain of more than 0.5 s shows the wait kept running this
  // time.
  EXPECT_GT(step->interactionTimePassed, secondShow + 0.5f);
  Window()->closeButton->Press();
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 10.0));
  EXPECT_EQ(1, completions);
  EXPECT_FALSE(ManagerOut());
}

TEST_F(ManagerStepTest, ATemporaryHireHoldsTheStepUntilItsWorkTimeIsOver) {
  step->interactionTime = 10.0f;
  step->DoNeedInteraction();
  OpenOffer();
  PressGet();
  EXPECT_FALSE(Window()->IsShown());
  EXPECT_FALSE(CountdownShown()) << "the step's countdown gives way to the hire's";
  const float hiredAt = step->interactionTimePassed;
  Advance(5.0);
  EXPECT_EQ(0, completions) << "the wait is paused for good";
  EXPECT_FLOAT_EQ(hiredAt, step->interactionTimePassed);

  double hireOverAt = -1.0;
  // Added before the hire ends, so the callback notes its time. Exact equality with the completion
  // time is meant: both have to fall in the same frame.
  spot->OnTimerComplete.Add([&] { hireOverAt = Time::timeAsDouble(); });
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 130.0));
  EXPECT_EQ(hireOverAt, completedAt) << "completes in the frame the hire ends";
  EXPECT_FALSE(ManagerOut());
  EXPECT_FALSE(step->IsManagerUnlock());
  Advance(5.0);
  EXPECT_EQ(1, completions);
}

TEST_F(ManagerStepTest, APermanentHireFromTheOfferNeverCompletes) {
  step->interactionTime = 10.0f;
  step->DoNeedInteraction();
  OpenOffer();
  // What the window's purchase does once the store has answered.
  spot->OnManagerSelected(ManagerType::Permanently, nullptr, false);
  ManagerUIProvider::Hide();
  EXPECT_TRUE(step->IsManagerUnlock());
  // Longer than the 130 s limit in which a temporary hire is over, so a hire wrongly taken as
  // temporary would have completed by now.
  Advance(200.0);
  EXPECT_EQ(0, completions);
  EXPECT_TRUE(ManagerOut());
}

TEST_F(ManagerStepTest, ADespawnedManagerCompletesTheStepOnceAfterAShortRealTimeDelay) {
  step->DoNeedInteraction();
  // Leaves 1.5 s of the 2 s wait open when the manager goes. The 3 s at the end run past that
  // point and show that the old wait does not complete the step a second time.
  Advance(0.5);
  Time::SetTimeScale(0.0f);
  spot->DespawnManager();
  EXPECT_EQ(0, completions) << "not inside the despawn";
  Step();
  EXPECT_EQ(1, completions) << "0.01 s on, although game time stands still";
  Time::SetTimeScale(1.0f);
  Advance(3.0);
  EXPECT_EQ(1, completions) << "the wait that ran meanwhile is over too";
}

TEST_F(ManagerStepTest, WithoutASpotTheStepOnlyWaitsItsTime) {
  // The spot is taken away after Init, so the step has to check for it at its start; it logs the
  // lack and its 2 s wait runs as usual.
  step->_managerSpawner = nullptr;
  const double start = Time::timeAsDouble();
  step->DoNeedInteraction();
  EXPECT_EQ(1, Logged("no manager spot"));
  EXPECT_FALSE(step->IsManagerUnlock());
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 3.0));
  EXPECT_NEAR(2.0, completedAt - start, 1e-4);
}

}  // namespace
}  // namespace Steps3
