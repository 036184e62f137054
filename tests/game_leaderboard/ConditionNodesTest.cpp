/*
 * Checks the nodes of a condition tree one kind at a time: the logical operators over stub leaves,
 * then the real leaves for values, timers and spend areas, and at the end the starters that
 * announce when something may begin. Asking is often not passive here, since a check can arm a
 * timer, begin listening to an event or use up an allowance, so the order and number of
 * CheckCondition calls in a test are part of what it tests. ResetCondition takes such state back.
 * The area tests work on saved records and on one static completion event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LeaderboardFixture.h"
#include "engine/core/GameObject.h"
#include "game/Features/Conditions/Nodes/ConditionRoot.h"
#include "game/Features/Conditions/Nodes/Conditions/EqualsConditionNodeBase.h"
#include "game/Features/Conditions/Nodes/Conditions/HasSavableTimerCondition.h"
#include "game/Features/Conditions/Nodes/Conditions/IsStartedConditional.h"
#include "game/Features/Conditions/Nodes/Conditions/IsTimerWorkCondition.h"
#include "game/Features/Conditions/Nodes/Conditions/LogCondition.h"
#include "game/Features/Conditions/Nodes/Conditions/SpendAreaOpenedCondition.h"
#include "game/Features/Conditions/Nodes/Conditions/SpendAreaOpenedEventCondition.h"
#include "game/Features/Conditions/Nodes/LogicalOperators/AndNode.h"
#include "game/Features/Conditions/Nodes/LogicalOperators/CheckNTimesNode.h"
#include "game/Features/Conditions/Nodes/LogicalOperators/ElseNode.h"
#include "game/Features/Conditions/Nodes/LogicalOperators/OrNode.h"
#include "game/Features/Conditions/Nodes/LogicalOperators/UntilTrue.h"
#include "game/Features/LeaderBoard/Foundation/Starters/SpendAreaCompleteStarter.h"
#include "game/Features/LeaderBoard/Foundation/Starters/TimerCompleteStarter.h"

namespace LeaderboardTests {
namespace {

using namespace ::Core;

// A leaf with a set answer that counts how often it is checked and reset.
struct Fixed : ConditionNodeBase {
  explicit Fixed(bool a) : answer(a) {}
  // Open to change between checks; the node under test shares the leaf, so a new answer reaches it
  // at the next check.
  bool answer;
  int checks = 0, resets = 0;
  bool CheckCondition() override {
    ++checks;
    return answer;
  }
  // Counts and nothing more: the answer survives a reset, so a parent that changes its answer
  // afterwards does so through its own state.
  void ResetCondition() override { ++resets; }
};

// Keeps the concrete type, so a test can still read the counters after the node has been given the
// leaves.
std::vector<std::shared_ptr<Fixed>> Leaves(const std::vector<bool>& answers) {
  std::vector<std::shared_ptr<Fixed>> out;
  for (bool a : answers) out.push_back(std::make_shared<Fixed>(a));
  return out;
}
// Converts the pointers to the base type. The leaves are shared, not cloned, so counts made
// through the node show up in the test's own list.
ConditionNodes Nodes(const std::vector<std::shared_ptr<Fixed>>& leaves) { return {leaves.begin(), leaves.end()}; }

using ConditionNodesTest = LeaderboardTest;

TEST_F(ConditionNodesTest, LogicalNodesAnswerAndStopOnceKnown) {
  struct Case {
    const char* name;
    std::shared_ptr<LogicalOperatorBase> node;
    std::vector<bool> children;
    bool expected;
    int lastChecks;  // checks of the last child: 0 when evaluation stopped before it
  };
  // The check type exists on ElseNode alone, so it has to be set before the node goes into the
  // table as a LogicalOperatorBase.
  auto elseNode = [](CheckType type) {
    auto n = std::make_shared<ElseNode>();
    n->checkType = type;
    return n;
  };
  // An empty "and" is true because no child denies it, and an empty "or" is false because no child
  // confirms it. The value 7 is neither All nor Or: the node then answers false without asking its
  // child, although that child would say true.
  const std::vector<Case> cases = {
      {"empty and", std::make_shared<AndNode>(), {}, true, 0},
      {"empty or", std::make_shared<OrNode>(), {}, false, 0},
      {"and stops at a false", std::make_shared<AndNode>(), {false, true}, false, 0},
      {"or stops at a true", std::make_shared<OrNode>(), {true, false}, true, 0},
      {"or looks at all", std::make_shared<OrNode>(), {false, true}, true, 1},
      {"empty else all", elseNode(CheckType::All), {}, true, 0},
      {"empty else or", elseNode(CheckType::Or), {}, false, 0},
      {"else of another kind", elseNode(static_cast<CheckType>(7)), {true}, false, 0},
  };
  for (const auto& c : cases) {
    auto leaves = Leaves(c.children);
    c.node->nodesToCheck = Nodes(leaves);
    EXPECT_EQ(c.node->CheckCondition(), c.expected) << c.name;
    // An empty list has no last element to look at.
    if (!leaves.empty()) {
      EXPECT_EQ(leaves.back()->checks, c.lastChecks) << c.name;
    }
  }
}

TEST_F(ConditionNodesTest, ElseNodeFallsBackToItsElseListAndResetsOnlyTheFirst) {
  struct Case {
    CheckType type;
    std::vector<bool> first, otherwise;
    bool expected;
    int elseChecks;
  };
  // The same check type joins both lists. All over true, false fails, so the else list decides:
  // true, true gives true and true, false gives false. When the first list already holds, the else
  // list is not asked, which its first leaf shows with a count of 0.
  const std::vector<Case> cases = {
      {CheckType::All, {true, false}, {true, true}, true, 1},
      {CheckType::All, {true, false}, {true, false}, false, 1},
      {CheckType::All, {true, true}, {false}, true, 0},
      {CheckType::Or, {false, false}, {false, true}, true, 1},
      {CheckType::Or, {false, true}, {false}, true, 0},
      {CheckType::Or, {false}, {false}, false, 1},
  };
  for (const auto& c : cases) {
    ElseNode node;
    node.checkType = c.type;
    auto first = Leaves(c.first), otherwise = Leaves(c.otherwise);
    node.nodesToCheck = Nodes(first);
    node.elseNodesToCheck = Nodes(otherwise);
    EXPECT_EQ(node.CheckCondition(), c.expected);
    EXPECT_EQ(otherwise.front()->checks, c.elseChecks);
    node.ResetCondition();
    EXPECT_EQ(first.front()->resets, 1);
    EXPECT_EQ(otherwise.front()->resets, 0) << "the else list is left alone";
  }
}

TEST_F(ConditionNodesTest, UntilTrueAnswersTrueOnceUntilReset) {
  // The node remembers that it has answered true and then says false, even though its leaf still
  // says true. The reset clears that memory and is passed on to the leaf.
  UntilTrue node;
  auto leaves = Leaves({true});
  node.nodesToCheck = Nodes(leaves);
  EXPECT_TRUE(node.CheckCondition());
  EXPECT_FALSE(node.CheckCondition());
  EXPECT_FALSE(node.CheckCondition()) << "children still true";
  node.ResetCondition();
  EXPECT_EQ(leaves[0]->resets, 1);
  EXPECT_TRUE(node.CheckCondition());
}

TEST_F(ConditionNodesTest, CheckNTimesCountsTrueAnswersOnly) {
  CheckNTimesNode node;
  // Two false answers leave the count at 0, the next two true ones use up the allowance of 2, and
  // the fifth check is false although the leaf is true. A reset gives the full allowance back.
  node.checkCount = 2;
  auto leaves = Leaves({false});
  node.nodesToCheck = Nodes(leaves);
  EXPECT_FALSE(node.CheckCondition());
  EXPECT_FALSE(node.CheckCondition());
  EXPECT_EQ(node.currenctCheckCount, 0) << "false answers do not use the allowance";
  leaves[0]->answer = true;
  EXPECT_TRUE(node.CheckCondition());
  EXPECT_TRUE(node.CheckCondition());
  EXPECT_FALSE(node.CheckCondition());
  node.ResetCondition();
  EXPECT_EQ(node.currenctCheckCount, 0);
  EXPECT_TRUE(node.CheckCondition());

  // An allowance of zero is used up from the start, so even the first check fails.
  CheckNTimesNode never;
  never.checkCount = 0;
  EXPECT_FALSE(never.CheckCondition());
}

TEST_F(ConditionNodesTest, ValueLeavesCompareWithTheirEqualityValue) {
  // Stands in for whatever can be started. The leaves keep a plain pointer to it, so it is
  // declared before them and outlives them.
  struct Owner : IIsStartedOwner {
    bool started = false;
    bool IsStarted() const override { return started; }
  } owner;
  IsStartedConditional started;
  started.isStartedOwner = &owner;
  // The copy points to the same owner, so one change of started turns both answers. With an
  // equality value of false the leaf is true exactly while the owner has not started.
  IsStartedConditional notStarted = started;
  notStarted.equalityValue = false;
  EXPECT_FALSE(started.CheckCondition());
  EXPECT_TRUE(notStarted.CheckCondition());
  owner.started = true;
  EXPECT_TRUE(started.CheckCondition());
  EXPECT_FALSE(notStarted.CheckCondition());

  IntEqualsConditionNode equals;
  equals.checkValue = 3;
  equals.targetValue = 3;
  EXPECT_TRUE(equals.CheckCondition());
  equals.targetValue = 4;
  EXPECT_FALSE(equals.CheckCondition());

  // Answers true, so it can sit among other conditions of an "and" without blocking them; the
  // message is written by the check.
  LogCondition logged;
  logged.logMessage = "tree passed here";
  EXPECT_TRUE(logged.CheckCondition());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "tree passed here"));

  // A root without a node is false, whereas one holding an empty "and" is true, so an unset tree
  // does not pass by accident.
  ConditionRoot root;
  EXPECT_FALSE(root.CheckCondition()) << "a root without a node";
  root.checkNode = std::make_shared<AndNode>();
  EXPECT_TRUE(root.CheckCondition());
}

TEST_F(ConditionNodesTest, TimerLeafArmsAtItsFirstCheckAndHoldsOnceDone) {
  // With a wait of 3 the checks fall at 0, 2.5 and 3.5 s and give false, false, true. With a wait
  // of 0 no time passes before the second check, which is already true, but the first is still
  // false because it merely arms the timer.
  for (int wait : {0, 3}) {
    TimerCompleteCondition leaf;
    leaf.SetWaitSeconds(wait);
    IsTimerWorkCondition working;
    // The leaf lives on the stack, so the pointer gets a deleter that does nothing; the default
    // one would delete an object that was never allocated with new.
    working.timerCompleteCondition = std::shared_ptr<TimerCompleteCondition>(&leaf, [](auto*) {});
    EXPECT_FALSE(working.CheckCondition()) << "no timer before the first check";
    EXPECT_FALSE(leaf.CheckCondition()) << "the first check arms, even for no wait: " << wait;
    Advance(wait - 0.5 > 0 ? wait - 0.5 : 0);
    EXPECT_EQ(leaf.CheckCondition(), wait == 0) << wait;
    // The opposite of the leaf at this moment: true while the timer is still running.
    EXPECT_EQ(working.CheckCondition(), wait != 0);
    Advance(1.0);
    EXPECT_TRUE(leaf.CheckCondition()) << wait;
    leaf.ResetCondition();
    EXPECT_FALSE(leaf.CheckCondition()) << "a reset drops the timer; the next check arms a new one";
  }
}

// The remaining time tells a resumed run from a new one. Of 100 s, 40 pass, and a reset followed
// by a check leaves 60. The 30 s closed take it to 30, and 45 more finish it. After that, a reset
// and a check begin again at 100.
TEST_F(ConditionNodesTest, SavedTimerLeafResumesAnUnfinishedRunAndRestartsAFinishedOne) {
  auto leaf = std::make_shared<SavableTimerCompleteCondition>();
  leaf->timerUniqueID = "leaderboard_delay";
  leaf->SetWaitSeconds(100);
  HasSavableTimerCondition hasRun;
  hasRun.savableTimerCondition = leaf;
  // Asking whether a run exists does not create one; the leaf's own first check does that.
  EXPECT_FALSE(hasRun.CheckCondition());
  EXPECT_FALSE(leaf->CheckCondition());
  EXPECT_TRUE(hasRun.CheckCondition());
  Advance(40);
  leaf->ResetCondition();
  EXPECT_FALSE(leaf->CheckCondition()) << "resumed, not finished";
  EXPECT_NEAR(leaf->savableTimer->RemainTime().TotalSeconds(), 60, 10) << "the reset kept the saved run";

  // Both holders of the leaf let go of it, so no part of the old session is alive when the game
  // reopens.
  leaf.reset();
  hasRun.savableTimerCondition.reset();
  Reopen(30);
  SavableTimerCompleteCondition again;
  // The same id is the link to the earlier run; the leaf object itself is new.
  again.timerUniqueID = "leaderboard_delay";
  again.SetWaitSeconds(100);
  EXPECT_TRUE(again.HasSavedTimer()) << "the earlier run's record is seen before the first check arms";
  EXPECT_FALSE(again.CheckCondition());
  EXPECT_NEAR(again.savableTimer->RemainTime().TotalSeconds(), 30, 10) << "time ran on while closed";
  Advance(45);
  EXPECT_TRUE(again.CheckCondition());
  again.ResetCondition();
  EXPECT_FALSE(again.CheckCondition()) << "a finished run gives way to a new one";
  EXPECT_NEAR(again.savableTimer->RemainTime().TotalSeconds(), 100, 1);
  Advance(50);
  // Half of the run has passed, so resuming would show about 50. A full 100 proves that the
  // unfinished run was discarded.
  again.StartNewRun();
  EXPECT_NEAR(again.savableTimer->RemainTime().TotalSeconds(), 100, 1) << "a new run replaces an unfinished one";
}

TEST_F(ConditionNodesTest, AreaOpensByItsSavedRecord) {
  struct Case {
    const char* name;
    bool saved, isEnabled;
    uint64_t spent;
    bool open;
  };
  // An enabled area is open once the money spent reaches the cost of 1000: 400 is too little, 1000
  // and 1500 are enough. A disabled one is open as soon as anything was paid, even 1, but not with
  // 0. Without a record the area is closed.
  const std::vector<Case> cases = {
      {"no record", false, false, 0, false},
      {"paid in part and enabled", true, true, 400, false},
      {"fully paid and enabled", true, true, 1000, true},
      {"paid beyond the cost", true, true, 1500, true},
      {"disabled with some money paid", true, false, 1, true},
      {"disabled with nothing paid", true, false, 0, false},
  };
  AddArea("A_1", 1000);
  for (const auto& c : cases) {
    // Removes the record of the row before; the first row in particular needs there to be none.
    Engine::PlayerPrefs::DeleteKey("A_1");
    if (c.saved) SaveArea("A_1", c.isEnabled, c.spent);
    SpendAreaOpenedCondition leaf;
    leaf.SetShowAfterAreaUniqueID("A_1");
    EXPECT_EQ(leaf.CheckCondition(), c.open) << c.name;
  }
}

TEST_F(ConditionNodesTest, AreaLeafWithAnUnknownIdAnswersFalseAndLogsOnce) {
  SpendAreaOpenedCondition leaf;
  leaf.SetShowAfterAreaUniqueID("nowhere");
  // The failed lookup is remembered, so three checks leave one error in the log instead of three.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(leaf.CheckCondition());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  AddArea("B_1", 10);
  SaveArea("B_1", true, 10);
  // Setting an id has to discard the remembered failure, or this leaf would stay false for a valid
  // area.
  leaf.SetShowAfterAreaUniqueID("B_1");
  EXPECT_TRUE(leaf.CheckCondition()) << "a new id is looked up again";
}

TEST_F(ConditionNodesTest, AreaEventLeafHearsOnlyItsAreaWhileListening) {
  auto data = AddArea("A_2", 10);
  auto other = AddArea("A_3", 10);
  // Builds an area that stays inactive: the leaf needs just an object with area data to recognize
  // in the event.
  auto area = [](Core::Businesses::SpendAreaData* d) {
    auto go = Engine::GameObject::Create("area");
    go->SetActive(false);
    auto a = go->AddComponent<Core::Businesses::SpendArea>();
    a->areaData = Engine::Ptr<Core::Businesses::SpendAreaData>(d);
    return a;
  };
  auto mine = area(data), theirs = area(other);
  SpendAreaOpenedEventCondition leaf;
  leaf.SetShowAfterAreaUniqueID("A_2");
  // The event is static and may have other listeners, so the test compares against this starting
  // count instead of fixed numbers.
  const size_t listeners = Core::Businesses::SpendArea::OnComplete_static.Count();
  Core::Businesses::SpendArea::OnComplete_static.Invoke(mine.get());
  // This first check is also what subscribes the leaf, which is why the completion raised just
  // before it is lost.
  EXPECT_FALSE(leaf.CheckCondition()) << "a completion before the first check is not seen";
  EXPECT_EQ(Core::Businesses::SpendArea::OnComplete_static.Count(), listeners + 1);
  Core::Businesses::SpendArea::OnComplete_static.Invoke(theirs.get());
  // The event may carry no area, and the leaf has to pass over that without matching.
  Core::Businesses::SpendArea::OnComplete_static.Invoke(nullptr);
  EXPECT_FALSE(leaf.CheckCondition());
  Core::Businesses::SpendArea::OnComplete_static.Invoke(mine.get());
  EXPECT_TRUE(leaf.CheckCondition());
  EXPECT_EQ(Core::Businesses::SpendArea::OnComplete_static.Count(), listeners) << "heard once, then stops listening";
  leaf.CheckCondition();
  // Clears the received flag, so the completion heard earlier no longer counts and the next check
  // is false again.
  leaf.ResetCondition();
  EXPECT_FALSE(leaf.isEventReceived);
  EXPECT_FALSE(leaf.CheckCondition());
  // A reset while still waiting has to unsubscribe as well, since the static event outlives the
  // leaf and would go on calling it.
  leaf.ResetCondition();
  EXPECT_EQ(Core::Businesses::SpendArea::OnComplete_static.Count(), listeners);
}

TEST_F(ConditionNodesTest, StartersAnnounceOnce) {
  auto data = AddArea("S_1", 50);
  SpendAreaCompleteStarter open;
  open.showAfterAreaUniqueID = "S_1";
  int opened = 0;
  open.OnCanStart.Add([&] { ++opened; });
  // Nothing is saved for the area yet, so the awake pass announces nothing and the starter waits
  // for the completion event.
  open.ManualAwake();
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(open.IsCanStart());
  auto go = Engine::GameObject::Create("area");
  go->SetActive(false);
  auto area = go->AddComponent<Core::Businesses::SpendArea>();
  area->areaData = Engine::Ptr<Core::Businesses::SpendAreaData>(data);
  Core::Businesses::SpendArea::OnComplete_static.Invoke(area.get());
  // The second completion of the same area must not announce again, so the count stays at 1.
  Core::Businesses::SpendArea::OnComplete_static.Invoke(area.get());
  EXPECT_EQ(opened, 1);
  // Raising the event by hand writes no record, so one is saved here: disabled with money paid,
  // which counts as open.
  SaveArea("S_1", false, 50);
  EXPECT_TRUE(open.IsCanStart());
  SpendAreaCompleteStarter already;
  already.showAfterAreaUniqueID = "S_1";
  already.OnCanStart.Add([&] { ++opened; });
  already.ManualAwake();
  EXPECT_EQ(opened, 2) << "an open area announces at the awake pass";

  TimerCompleteStarter wait;
  wait.waitSeconds = 2;
  int waited = 0;
  wait.OnCanStart.Add([&] { ++waited; });
  // No ManualAwake is called here; the starter is driven by asking. Against a wait of 2 s it is
  // asked at 0, 1 and 2.5 s, and by the last it has announced exactly once.
  EXPECT_FALSE(wait.IsCanStart());
  Advance(1);
  EXPECT_FALSE(wait.IsCanStart());
  Advance(1.5);
  EXPECT_TRUE(wait.IsCanStart());
  EXPECT_EQ(waited, 1);
}

}  // namespace
}  // namespace LeaderboardTests
