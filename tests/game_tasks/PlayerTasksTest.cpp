/*
 * Runs the task steps that act on the player or wait for the player's level, stars or money,
 * mostly as tables of cases over one shared procedure. A case starts from a fresh world, puts the
 * step in front of a plain step Next and runs the list; whether Next has started shows whether the
 * step completed. The waits are then driven by raising events or changing balances by hand, and
 * the subscriber counts show that a finished or destroyed step has let go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PlayerTasksKit.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/HidePlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/PlayerBounceTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/ShowHelicopterPlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/ShowPlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/Progression_Task/WaitMoneyReachedTask.h"
#include "game/Core/TaskSystem/Tasks/Progression_Task/WaitPlayerLevelTask.h"
#include "game/Core/TaskSystem/Tasks/Progression_Task/WaitStarsTask.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Infrastructure::Currencies::CurrencyType;

class PlayerTasksTest : public TaskKit::PlayerTaskTest {
 protected:
  // Two pads in the scene's pad service; the tutorial leads to "pad_B".
  Engine::Transform* Pads() {
    auto service = Engine::GameObject::Create("Pads")->AddComponent<Core::TrafficSystem::HelicopterSpotsController>();
    Engine::Transform* boardingB = nullptr;
    // The loop overwrites boardingB each time round, so what is returned is the area of the last
    // id, "pad_B". That id has to stay last for the result to match the pad the step is told to
    // find.
    for (const char* id : {"pad_A", "pad_B"}) {
      auto spot = Engine::GameObject::Create(id)->AddComponent<Core::TrafficSystem::HelicopterMountSpot>();
      spot->uniqueID = id;
      auto area = Engine::GameObject::Create(std::string(id) + "_area");
      area->transform()->SetParent(spot->transform(), false);
      spot->helicopterMountArea = area->AddComponent<Core::Interactions::InteractableArea>();
      service->helicopterSpots.emplace_back(spot);
      boardingB = area->transform();
    }
    locator->Register(service.get());
    return boardingB;
  }
  Engine::Transform* Target() { return Engine::GameObject::Create("Target")->transform(); }
};

// The steps that act at once: what each does when run, and that a list resumed past it does
// nothing (no line, no bounce) and still goes on.
TEST_F(PlayerTasksTest, TheActAtOnceStepsActWhenRunAndLeaveNothingOnAResumedList) {
  struct Case {
    const char* name;
    // The callback builds the list but does not run it; the loop calls Run afterwards and then
    // evaluates acted, which has to be true for a fresh list and false for a resumed one.
    std::function<void(bool done)> list;
    std::function<bool()> acted;
  };
  // Shared by reference between the cases: the path cases write it while building their list, and
  // leadsToTheEnd compares against it after the run.
  Engine::Transform* expectedEnd = nullptr;
  auto leadsToTheEnd = [&] { return paths->IsPathShowing() && paths->EndTarget() == expectedEnd; };
  const Case cases[] = {
      {"path to a target", [&](bool done) { Listed<ShowPlayerPathTask>(done)->target = expectedEnd = Target(); }, leadsToTheEnd},
      {"path to a pad",
       [&](bool done) {
         expectedEnd = Pads();
         Listed<ShowHelicopterPlayerPathTask>(done)->targetSpotID = "pad_B";
       },
       leadsToTheEnd},
      {"hide another's path",
       [&](bool done) {
         // The line is put up under another owner's name before the list exists. The step has to
         // take it down anyway, while a resumed list has to leave it showing.
         paths->ShowPath(Player().transform(), Target(), "someone_else");
         Listed<HidePlayerPathTask>(done);
       },
       [&] { return !paths->IsPathShowing(); }},
      {"bounce", [&](bool done) { Listed<PlayerBounceTask>(done); },
       [&] { return Player().transform()->localScale() == Engine::Vector3(0.5f); }},
  };
  for (const Case& c : cases) {
    for (bool done : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (done ? " resumed" : " run"));
      FreshStart();
      c.list(done);
      Run();
      EXPECT_TRUE(NextStarted()) << "completes inside its start";
      EXPECT_EQ(c.acted(), !done);
      Engine::Object::Destroy(controller->gameObject());
      Step();
    }
  }
}

TEST_F(PlayerTasksTest, TheBounceSpringsBackToExactlyFullSizeWhileTheListGoesOn) {
  Listed<PlayerBounceTask>();
  Run();
  EXPECT_TRUE(NextStarted());
  auto* body = Player().transform();
  float largest = 0.0f;
  // The peak is tracked over the frames because the overshoot is gone by the end: the body starts
  // at 0.5, passes 1 and has to stand at exactly 1 after 36 steps.
  for (int frame = 0; frame < 36; ++frame) {
    Step();
    largest = std::max(largest, body->localScale().x);
  }
  EXPECT_GT(largest, 1.0f) << "the ease overshoots";
  EXPECT_EQ(body->localScale(), Engine::Vector3(1.0f));
}

// Level and star waits: a threshold reached at start completes there; otherwise lower values
// are ignored and the first event reaching it completes, after which nothing is heard.
TEST_F(PlayerTasksTest, LevelAndStarWaitsCompleteOnTheFirstValueThatReachesTheirThreshold) {
  struct Case {
    const char* name;
    bool stars;
    int threshold;  // -1: the kind's default
    int progress;
    std::vector<int> events;
    int completesAt;  // index into events, -1 at start
  };
  // In the last case the threshold is 10 and 4 stars are held, so the wait starts open; 8 is
  // ignored and 12, at index 1, completes it. Where completesAt is -1 there are no events, because
  // Next has to be running straight after Run.
  const Case cases[] = {
      {"level default waits for 999", false, -1, 0, {2, 998, 999}, 2},
      {"level at the current one", false, 1, 0, {}, -1},
      {"stars default 0", true, -1, 0, {}, -1},
      {"stars already earned", true, 5, 7, {}, -1},
      {"stars earned later", true, 10, 4, {8, 12}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    Levels().SetCurrentProgress(c.progress);
    Engine::Event<int>& watched = c.stars ? Levels().OnProgressChanged : Levels().OnLevelChanged;
    if (c.stars) {
      auto step = Listed<WaitStarsTask>();
      if (c.threshold >= 0) step->requiredStars = c.threshold;
    } else {
      auto step = Listed<WaitPlayerLevelTask>();
      EXPECT_EQ(step->requiredLevel, 999);
      if (c.threshold >= 0) step->requiredLevel = c.threshold;
    }
    Run();
    EXPECT_EQ(NextStarted(), c.completesAt == -1);
    for (size_t i = 0; i < c.events.size(); ++i) {
      // The event is raised directly and the controller's own value stays as it was, so the step
      // has to judge the number it is handed: progress remains 4 while the event says 12.
      watched.Invoke(c.events[i]);
      EXPECT_EQ(NextStarted(), static_cast<int>(i) >= c.completesAt) << "after " << c.events[i];
    }
    EXPECT_EQ(watched.Count(), 0u);
  }
}

TEST_F(PlayerTasksTest, TheMoneyWaitReadsItsBalanceAfterEveryCurrencyChange) {
  Listed<WaitMoneyReachedTask>();
  Run();
  EXPECT_TRUE(NextStarted()) << "nothing required";

  FreshStart();
  currency->Add(CurrencyType::BlueMoney, 250, "test");  // 450 with the starting 200
  auto step = Listed<WaitMoneyReachedTask>();
  step->currencyValue = 500;
  Run();
  EXPECT_FALSE(NextStarted());
  // The balance falls from 450 to 350, and the 1000 gems that follow must not count towards the
  // 500 asked for. Adding 200 then gives 550, which completes the wait.
  currency->Remove(CurrencyType::BlueMoney, 100, "elsewhere");
  currency->Add(CurrencyType::Gem, 1000, "test");
  EXPECT_FALSE(NextStarted());
  currency->Add(CurrencyType::BlueMoney, 200, "test");
  EXPECT_TRUE(NextStarted());
  EXPECT_EQ(currency->OnCurrencyValueChanged.Count(), 0u);
}

// A list destroyed while its wait listens leaves no subscriber behind.
TEST_F(PlayerTasksTest, DestroyingAListReleasesAWaitingProgressionStep) {
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    FreshStart();
    if (kind == 0) Listed<WaitPlayerLevelTask>();
    if (kind == 1) Listed<WaitStarsTask>()->requiredStars = 3;
    if (kind == 2) Listed<WaitMoneyReachedTask>()->currencyValue = 1000;
    Run();
    // A wait that had already completed would have no subscribers either, so the count below
    // proves something only if the step is still waiting here. The thresholds see to that: the
    // default level of 999, 3 stars, and 1000 money against a starting 200.
    ASSERT_FALSE(NextStarted());
    Engine::Object::Destroy(controller->gameObject());
    Step();
    EXPECT_EQ(Levels().OnLevelChanged.Count() + Levels().OnProgressChanged.Count() + currency->OnCurrencyValueChanged.Count(), 0u);
  }
}

}  // namespace
