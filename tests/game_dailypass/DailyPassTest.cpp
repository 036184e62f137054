#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DailyPassFixture.h"
#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/Businesses/SpendArea.h"

namespace DailyPassTests {
namespace {

using Strings = std::vector<std::string>;

std::vector<uint64_t> Targets(const DailyPassController::LocalPassSaveData& record) {
  std::vector<uint64_t> targets;
  for (const auto& level : record.generatedData->generatedLevels) targets.push_back(level.targetCurrencyValue);
  return targets;
}

// From a store with the area already paid: 5 s after creation the attempt finds the area complete,
// 80 s later the pass is generated and its introduction queued.
TEST_F(DailyPassTest, APassIsGeneratedEightyFiveSecondsAfterStartWhenItsAreaIsComplete) {
  CompleteArea();
  Reopen();
  Advance(84.5);
  EXPECT_FALSE(Record().isGeneratedData);
  RunToGeneratedPass();
  EXPECT_EQ(Record().generatedData->dataID, "pass_A");
  EXPECT_EQ(Targets(Record()), (std::vector<uint64_t>{200, 400, 600})) << "the next area's price 200 times 1, 2, 3";
  EXPECT_EQ(SentWith("daily_pass_started", R"("numID": 1, "uniqueID": pass_A, "currentTileID": CT_SA_building_H1)"), 1u);
  EXPECT_TRUE(Shown(Intro()));
  EXPECT_TRUE(controller->IsCounting());
  EXPECT_EQ(controller->savableTimer->saveData.fixedEndDateTimeTicks, Record().startTime + 1800 * Engine::TicksPerSecond);
}

TEST_F(DailyPassTest, AnAreaCompletedDuringPlayOpensThePassEightySecondsLater) {
  Advance(6.0);
  Core::Businesses::SpendAreaData otherData;
  otherData.uniqueID = "H1_SA_Table_1";
  auto other = Engine::GameObject::Create("Other")->AddComponent<Core::Businesses::SpendArea>();
  other->areaData = &otherData;
  auto target = Engine::GameObject::Create("Target")->AddComponent<Core::Businesses::SpendArea>();
  target->areaData = &area;
  Core::Businesses::SpendArea::OnComplete_static.Invoke(other.get());
  Advance(100.0);
  EXPECT_FALSE(Record().isGeneratedData) << "another area";
  Core::Businesses::SpendArea::OnComplete_static.Invoke(target.get());
  Advance(78.0);
  EXPECT_FALSE(Record().isGeneratedData);
  EXPECT_TRUE(RunUntil([&] { return Record().isGeneratedData; }, 4.0));
}

// Play opens the steps tutorial first, then the main window's first presentation; closing it
// brings the panel and the button, and the button opens the main window directly.
TEST_F(DailyPassTest, TheFirstOpeningShowsTheStepsTutorialAndLaterOpeningsTheMainWindow) {
  CompleteArea();
  Reopen();
  RunToGeneratedPass();
  Press(Intro()->playButton.get());
  Step();
  EXPECT_FALSE(Shown(Intro()));
  EXPECT_TRUE(Record().isShowFirstTutorial);
  ASSERT_TRUE(steps->spawnedStepsTutorialUI);
  EXPECT_FALSE(Shown(Main()));
  Core::UI::Providers::StepsTutorialUIProvider::Hide();
  ASSERT_TRUE(RunUntil([&] { return Shown(Main()); }, 3.0));
  EXPECT_TRUE(Main()->isFirstShow);
  EXPECT_EQ(Sent("daily_pass_showed"), 1u);
  Press(Main()->hideButton.get());
  Step();
  EXPECT_EQ(SentWith("daily_pass_hided", R"("numID": 1, "uniqueID": pass_A, "currentTileID": CT_SA_building_H1)"), 1u);
  EXPECT_TRUE(Shown(Panel()));
  EXPECT_TRUE(Shown(HudButton()));
  EXPECT_EQ(Panel()->collectedValueText->text(), "0/200");

  Press(HudButton()->openUIButton.get());
  ASSERT_TRUE(RunUntil([&] { return Shown(Main()); }, 3.0));
  EXPECT_TRUE(Shown(Main()));
  EXPECT_FALSE(Main()->isFirstShow);
  EXPECT_FALSE(Shown(Panel()));
  EXPECT_FALSE(Shown(HudButton()));
  EXPECT_EQ(Sent("daily_pass_showed"), 2u);
}

// The introduction's close button opens the pass as its play button does.
TEST_F(DailyPassTest, EitherButtonOfTheIntroductionOpensThePass) {
  for (auto button : {&Core::UI::DailyPass::DailyPass_IntroductionUI::playButton, &Core::UI::DailyPass::DailyPass_IntroductionUI::hideButton}) {
    // A fresh store for each button.
    Close();
    Engine::PlayerPrefs::DeleteAll();
    NewWorld();
    Boot();
    CompleteArea();
    Reopen();
    RunToGeneratedPass();
    Press((Intro()->*button).get());
    Step();
    EXPECT_FALSE(Shown(Intro()));
    EXPECT_TRUE(Record().isShowFirstTutorial) << "the steps tutorial of the first opening";
    EXPECT_TRUE(steps->spawnedStepsTutorialUI);
    EXPECT_FALSE(Shown(Panel()));
  }
}

// N fills for N levels: the first unlocks level 0 without moving the level, each later one moves
// up; each pays its level's reward; the fill that reaches the last level completes the pass.
TEST_F(DailyPassTest, EachFillPaysItsLevelsRewardAndTheLastCompletesThePass) {
  CompleteArea();
  Reopen();
  RunToGeneratedPass();
  struct Fill {
    uint64_t amount;
    int level;
    uint64_t collected;
    Strings used;
  };
  for (const Fill& f : {Fill{150, 0, 150, {}}, Fill{50, 0, 0, {"reward_1"}}, Fill{200, 1, 0, {"reward_1", "reward_2"}},
                        Fill{399, 1, 399, {"reward_1", "reward_2"}}, Fill{1, 2, 0, {"reward_1", "reward_2", "reward_3"}}}) {
    SCOPED_TRACE(f.amount);
    Earn(f.amount);
    EXPECT_EQ(Record().currentLevel, f.level);
    EXPECT_EQ(Record().collectedCurrency, f.collected);
    EXPECT_EQ(used, f.used);
  }
  EXPECT_TRUE(controller->IsPassComplete());
  EXPECT_FALSE(controller->IsCounting());
  EXPECT_FALSE(Shown(Panel()));
  EXPECT_EQ(consumables->Count(items[0].get()), 0u) << "added, used and removed again";
  Earn(10000);
  EXPECT_EQ(Record().collectedCurrency, 0u) << "no longer counted";
  EXPECT_EQ(Sent("daily_pass_reward_collected"), 3u);
}

TEST_F(DailyPassTest, OneLargeAdditionPassesEveryLevelWithOneRewardWindowAndTheFinalLevelInEachEvent) {
  CompleteArea();
  Reopen();
  RunToGeneratedPass();
  Press(Intro()->playButton.get());
  Core::UI::Providers::StepsTutorialUIProvider::Hide();
  Advance(30.0);
  Earn(5000);
  EXPECT_EQ(used, (Strings{"reward_1", "reward_2", "reward_3"}));
  Step(2);
  ASSERT_TRUE(Shown(Rewards()));
  Strings queued;
  for (const auto& part : Rewards()->rewardsToShow) queued.push_back(part.nameText);
  EXPECT_EQ(queued, (Strings{"Level 1", "Level 2", "Level 3"})) << "presented one after another";
  EXPECT_EQ(Rewards()->rewardNameText->text(), "Level 1");
  // One event per reward, each with the final level; the seconds follow the game clock.
  std::vector<std::string> contexts;
  for (const auto& [name, context] : sent)
    if (name == "daily_pass_reward_collected") contexts.push_back(context);
  ASSERT_EQ(contexts.size(), 3u);
  for (int i = 1; i <= 3; ++i) {
    const std::string head = R"("numID": )" + std::to_string(i) +
                             R"(, "uniqueID": pass_A, "currentTileID": CT_SA_building_H1, "passLevel": 2, "secondsFromStart": )";
    const std::string& context = contexts[static_cast<size_t>(i - 1)];
    ASSERT_EQ(context.substr(0, head.size()), head);
    EXPECT_NEAR(std::stoi(context.substr(head.size())), 30, 1);
  }
  EXPECT_TRUE(controller->IsPassComplete());
}

TEST_F(DailyPassTest, OnlyMainMoneyEarnedCounts) {
  CompleteArea();
  Reopen();
  RunToGeneratedPass();
  currency->Add(CurrencyType::Gem, 500, "test");
  currency->Add(CurrencyType::Bill, 500, "test");
  currency->Remove(CurrencyType::BlueMoney, 100, "spend");
  EXPECT_EQ(Record().collectedCurrency, 0u);
  Earn(120);
  EXPECT_EQ(Record().collectedCurrency, 120u);
}

// A level's target is recomputed from the price at the moment it becomes current.
TEST_F(DailyPassTest, TargetsFollowTheNextAreasPriceWhenALevelBecomesCurrent) {
  CompleteArea();
  Reopen();
  RunToGeneratedPass();
  globalData->saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 1000});
  Earn(200);  // level 0's generated target still holds until it is unlocked
  EXPECT_EQ(Targets(Record())[0], 1000u);
  Earn(1000);
  EXPECT_EQ(Record().currentLevel, 1);
  EXPECT_EQ(Targets(Record()), (std::vector<uint64_t>{1000, 2000, 600}));
}

TEST_F(DailyPassTest, ThePassClosesWhenItsTimeIsUpAndResumesOtherwiseAcrossARestart) {
  CompleteArea();
  Reopen();
  RunToGeneratedPass();
  Earn(250);
  Reopen();
  EXPECT_TRUE(Record().isGeneratedData);
  EXPECT_EQ(Record().collectedCurrency, 50u);
  EXPECT_TRUE(controller->savableTimer->IsWork());
  Advance(6.0);
  EXPECT_TRUE(Shown(Intro())) << "each start presents the running pass again";
  Earn(100);
  EXPECT_EQ(Record().collectedCurrency, 150u);

  // The reopened clock starts where the first run's did, so the pass has its whole time left.
  ASSERT_TRUE(RunUntil([&] { return !Record().isGeneratedData; }, 1900.0));
  EXPECT_EQ(SentWith("daily_pass_finished", R"("numID": 1, "uniqueID": pass_A, "passLevel": 0)"), 1u);
  EXPECT_EQ(Sent("daily_pass_hided"), 0u) << "its window was never opened, so never closed";
  EXPECT_FALSE(Shown(Intro()));
  EXPECT_FALSE(Shown(Panel()));
  EXPECT_FALSE(Shown(HudButton()));
  EXPECT_FALSE(controller->IsCounting());
  EXPECT_NEAR(static_cast<double>(Record().nextShowTime - clock->CurrentDateTime().Ticks()) / Engine::TicksPerSecond, 1800.0, 1.0);
  EXPECT_FALSE(Record().generatedData);
}

TEST_F(DailyPassTest, APassWhoseTimeRanOutWhileClosedIsClosedAtCreation) {
  CompleteArea();
  Reopen();
  RunToGeneratedPass();
  Close();
  NewWorld([] {
    auto s = TestSupport::TestWorldSettings();
    s.utcStartTicks = *s.utcStartTicks + 3600 * Engine::TicksPerSecond;
    return s;
  }());
  Boot();
  EXPECT_FALSE(Record().isGeneratedData);
  EXPECT_EQ(Sent("daily_pass_finished"), 1u);
  EXPECT_EQ(Sent("daily_pass_hided"), 0u);
}

// Bad remote data or saves: the pass stays off or closes, with a log line, never a crash.
TEST_F(DailyPassTest, WithoutAKnownAreaOrWithUnknownSavedContentThePassStaysOffOrCloses) {
  for (const char* json : {"", R"({"isEnable":true})", R"({"isEnable":true,"firstShowAfterArea":"no_such_area"})", "{oops"}) {
    SCOPED_TRACE(json);
    remoteJson = json;
    CompleteArea();
    Reopen();
    Advance(100.0);
    EXPECT_FALSE(Record().isGeneratedData);
  }
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the daily pass stays off"));

  remoteJson = kEnabled;
  Engine::PlayerPrefs::SetString("DailyPassData", R"({"isGeneratedData":true,"generatedData":{"dataID":"gone","generatedLevels":[{"targetCurrencyValue":10}]}})");
  Reopen();
  EXPECT_FALSE(Record().isGeneratedData);
  EXPECT_EQ(Sent("daily_pass_finished"), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "has no matching content"));
}

// A saved level outside the pass (tampered, or written by a fault) is replaced by the last level
// collected, with a line naming the key: nothing is indexed past the pass, nothing collected is
// paid again, and the pass goes on from there.
TEST_F(DailyPassTest, ASavedLevelOutsideThePassGoesOnFromTheLastCollectedLevel) {
  for (const char* level : {"-1", "3", "2147483647", "-2147483648"}) {
    SCOPED_TRACE(level);
    Engine::PlayerPrefs::DeleteAll();
    used.clear();
    CompleteArea();
    Reopen();
    RunToGeneratedPass();
    Earn(150);
    Earn(50);
    Earn(200);
    ASSERT_EQ(Record().currentLevel, 1);
    ASSERT_EQ(used, (Strings{"reward_1", "reward_2"}));
    auto saved = Engine::Json::Parse(Engine::PlayerPrefs::GetString("DailyPassData"), "test");
    ASSERT_TRUE(saved);
    (*saved)["currentLevel"] = std::stoll(level);
    Engine::PlayerPrefs::SetString("DailyPassData", Engine::Json::Dump(*saved));
    log.Clear();
    Reopen();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("Saved \"DailyPassData\": currentLevel ") + level +
                                                            " is out of range (0 to 2); 1 is used."));
    EXPECT_EQ(Record().currentLevel, 1);
    Advance(6.0);
    Earn(400);
    EXPECT_EQ(used, (Strings{"reward_1", "reward_2", "reward_3"})) << "the last level paid once, nothing again";
    EXPECT_TRUE(controller->IsPassComplete());
  }
}

TEST_F(DailyPassTest, SwitchedOffRemotelyNoPassIsGenerated) {
  remoteJson = R"({"isEnable":false,"firstShowAfterArea":"H1_SA_Table_2"})";
  CompleteArea();
  Reopen();
  Advance(100.0);
  EXPECT_FALSE(Record().isGeneratedData);
}

TEST_F(DailyPassTest, AZeroTargetReadsAsAFullLevel) {
  CompleteArea();
  Reopen();
  globalData->saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 0});
  RunToGeneratedPass();
  EXPECT_EQ(controller->GetNormalizedLevelProgress(), 1.0f);
}

}  // namespace
}  // namespace DailyPassTests
