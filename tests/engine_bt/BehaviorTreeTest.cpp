#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/bt/BehaviorTree.h"

namespace Engine::Bt {

void PrintTo(TaskStatus s, std::ostream* os) { *os << ToString(s); }

namespace {

using S = TaskStatus;

// Answers its scripted statuses one update at a time (the last one repeats for ever) and records its calls.
struct Scripted : Action {
  Scripted(std::string n, std::vector<S> script, std::vector<std::string>* log)
      : script(std::move(script)), log(log) {
    friendlyName = std::move(n);
  }
  void OnAwake() override { ++awakes; }
  void OnStart() override { log->push_back(friendlyName + ":start"); }
  S OnUpdate() override {
    S s = script[std::min(next, script.size() - 1)];
    ++next;
    log->push_back(friendlyName + ":" + ToString(s));
    return s;
  }
  void OnEnd() override { log->push_back(friendlyName + ":end"); }
  std::vector<S> script;
  std::vector<std::string>* log;
  size_t next = 0;
  int awakes = 0;
};

std::vector<S> TickN(BehaviorTree& tree, int n) {
  std::vector<S> out;
  for (int i = 0; i < n; ++i) out.push_back(tree.Tick());
  return out;
}

TEST(BehaviorTree, StatusNumbersAreFixed) {
  EXPECT_EQ(static_cast<int>(S::Failure), 1);
  EXPECT_EQ(static_cast<int>(S::Success), 2);
  EXPECT_EQ(static_cast<int>(S::Running), 3);
}

TEST(BehaviorTree, SequenceAndSelectorThroughTheirChildren) {
  struct Case {
    bool sequence;
    std::vector<S> first, second;
    std::vector<S> ticks;  // the tree's status on each of three ticks (it restarts when done)
  };
  const Case cases[] = {
      // A sequence waits on a running child, then goes on in the same tick.
      {true, {S::Running, S::Success}, {S::Success}, {S::Running, S::Success, S::Success}},
      {true, {S::Failure}, {S::Success}, {S::Failure, S::Failure, S::Failure}},
      {true, {S::Success}, {S::Running, S::Failure}, {S::Running, S::Failure, S::Failure}},
      // A selector stops at the first success and tries the next child after a failure.
      {false, {S::Success}, {S::Failure}, {S::Success, S::Success, S::Success}},
      {false, {S::Failure}, {S::Running, S::Success}, {S::Running, S::Success, S::Success}},
      {false, {S::Failure}, {S::Failure}, {S::Failure, S::Failure, S::Failure}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    std::vector<std::string> log;
    BehaviorTree tree;
    Composite& root = c.sequence ? static_cast<Composite&>(tree.SetRoot<Sequence>())
                                 : static_cast<Composite&>(tree.SetRoot<Selector>());
    root.AddChild<Scripted>("a", c.first, &log);
    root.AddChild<Scripted>("b", c.second, &log);
    tree.EnableBehavior();
    EXPECT_EQ(TickN(tree, 3), c.ticks) << "case " << i;
  }
}

TEST(BehaviorTree, ARunningChildResumesWithoutRestarting) {
  std::vector<std::string> log;
  BehaviorTree tree;
  auto& seq = tree.SetRoot<Sequence>();
  seq.AddChild<Scripted>("a", std::vector<S>{S::Success}, &log);
  seq.AddChild<Scripted>("b", std::vector<S>{S::Running, S::Success}, &log);
  tree.EnableBehavior();
  TickN(tree, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:Success", "a:end", "b:start", "b:Running", "b:Success",
                                           "b:end"}));
}

TEST(BehaviorTree, ParallelFailsAtTheFirstFailureAndAbortsTheRest) {
  std::vector<std::string> log;
  BehaviorTree tree;
  auto& par = tree.SetRoot<Parallel>();
  auto& slow = par.AddChild<Scripted>("slow", std::vector<S>{S::Running}, &log);
  par.AddChild<Scripted>("quick", std::vector<S>{S::Success}, &log);
  par.AddChild<Scripted>("late", std::vector<S>{S::Running, S::Failure}, &log);
  tree.EnableBehavior();
  EXPECT_EQ(tree.Tick(), S::Running);
  log.clear();
  EXPECT_EQ(tree.Tick(), S::Failure);
  // "quick" finished in the first tick and is not run again; "slow" is aborted.
  EXPECT_EQ(log, (std::vector<std::string>{"slow:Running", "late:Failure", "late:end", "slow:end"}));
  EXPECT_EQ(slow.status(), S::Inactive);
}

TEST(BehaviorTree, Decorators) {
  std::vector<std::string> log;
  {
    BehaviorTree tree;
    tree.SetRoot<Inverter>().SetChild<Scripted>("a", std::vector<S>{S::Running, S::Success, S::Failure}, &log);
    tree.EnableBehavior();
    EXPECT_EQ(TickN(tree, 3), (std::vector<S>{S::Running, S::Failure, S::Success}));
  }
  {
    BehaviorTree tree;
    auto& rep = tree.SetRoot<Repeater>();
    rep.count = 3;
    auto& child = rep.SetChild<Scripted>("a", std::vector<S>{S::Success}, &log);
    tree.EnableBehavior();
    EXPECT_EQ(TickN(tree, 3), (std::vector<S>{S::Running, S::Running, S::Success}));
    EXPECT_EQ(child.next, 3u);
  }
  {
    BehaviorTree tree;
    auto& rep = tree.SetRoot<Repeater>();
    rep.repeatForever = true;
    rep.endOnFailure = true;
    rep.SetChild<Scripted>("a", std::vector<S>{S::Success, S::Success, S::Failure}, &log);
    tree.EnableBehavior();
    EXPECT_EQ(TickN(tree, 3), (std::vector<S>{S::Running, S::Running, S::Failure}));
  }
  {
    BehaviorTree tree;
    tree.SetRoot<UntilFailure>().SetChild<Scripted>("a", std::vector<S>{S::Success, S::Running, S::Failure}, &log);
    tree.EnableBehavior();
    EXPECT_EQ(TickN(tree, 3), (std::vector<S>{S::Running, S::Running, S::Success}));
  }
  {
    BehaviorTree tree;
    tree.SetRoot<Inverter>();  // no child: fails
    tree.EnableBehavior();
    EXPECT_EQ(tree.Tick(), S::Failure);
  }
}

struct Flag : Conditional {
  explicit Flag(bool* value) : value(value) {}
  S OnUpdate() override { return *value ? S::Success : S::Failure; }
  bool* value;
};

TEST(BehaviorTree, SelfAbortGivesUpARunningChildWhenItsConditionChanges) {
  for (bool sequence : {true, false}) {
    std::vector<std::string> log;
    bool condition = sequence;  // a sequence needs it true to go on, a selector false
    BehaviorTree tree;
    Composite& root = sequence ? static_cast<Composite&>(tree.SetRoot<Sequence>())
                               : static_cast<Composite&>(tree.SetRoot<Selector>());
    root.abortType = AbortType::Self;
    root.AddChild<Flag>(&condition);
    auto& work = root.AddChild<Scripted>("work", std::vector<S>{S::Running}, &log);
    tree.EnableBehavior();
    EXPECT_EQ(TickN(tree, 2), (std::vector<S>{S::Running, S::Running}));
    condition = !condition;
    EXPECT_EQ(tree.Tick(), sequence ? S::Failure : S::Success) << sequence;
    EXPECT_EQ(work.status(), S::Inactive);
    EXPECT_EQ(log.back(), "work:end");
    EXPECT_EQ(work.next, 2u);  // not updated in the tick that aborted it

    root.abortType = AbortType::None;  // without it the running child goes on
    condition = !condition;
    tree.Tick();
    condition = !condition;
    EXPECT_EQ(tree.Tick(), S::Running);
  }
}

struct WriteTarget : Action {
  WriteTarget() { RegisterShared(target); }
  S OnUpdate() override {
    target.SetValue(target.Value() + 1);
    return S::Success;
  }
  SharedRef<int> target = SharedRef<int>::Named("target");
};

struct ReadTarget : Conditional {
  ReadTarget() { RegisterShared(target); }
  S OnUpdate() override {
    seen = target.Value();
    return seen > 0 ? S::Success : S::Failure;
  }
  SharedRef<int> target = SharedRef<int>::Named("target");
  int seen = -1;
};

TEST(BehaviorTree, TasksShareVariablesByName) {
  BehaviorTree tree;
  auto& seq = tree.SetRoot<Sequence>();
  seq.AddChild<WriteTarget>();
  auto& reader = seq.AddChild<ReadTarget>();
  ASSERT_TRUE(tree.SetVariableValue("target", 10));
  tree.EnableBehavior();
  EXPECT_EQ(tree.Tick(), S::Success);
  EXPECT_EQ(reader.seen, 11);

  // Setting the variable later reaches the bound tasks; another type is refused.
  EXPECT_TRUE(tree.SetVariableValue("target", -5));
  EXPECT_FALSE(tree.SetVariableValue("target", std::string("x")));
  EXPECT_EQ(tree.Tick(), S::Failure);
  EXPECT_EQ(reader.seen, -4);
  int value = 0;
  EXPECT_TRUE(tree.TryGetVariableValue("target", value));
  EXPECT_EQ(value, -4);
  std::string text;
  EXPECT_FALSE(tree.TryGetVariableValue("target", text));
}

TEST(BehaviorTree, AVariableNamedOnlyByATaskIsCreatedAtStart) {
  BehaviorTree tree;
  tree.SetRoot<ReadTarget>();
  tree.EnableBehavior();
  ASSERT_NE(tree.GetVariable("target"), nullptr);
  EXPECT_EQ(tree.Tick(), S::Failure);
  tree.SetVariableValue("target", 2);
  EXPECT_EQ(tree.Tick(), S::Success);
}

TEST(BehaviorTree, DisableAbortsAndCompletionStopsWithoutRestart) {
  std::vector<std::string> log;
  BehaviorTree tree;
  auto& task = tree.SetRoot<Scripted>("a", std::vector<S>{S::Running}, &log);
  EXPECT_EQ(tree.Tick(), S::Inactive);  // not enabled
  tree.EnableBehavior();
  tree.Tick();
  tree.DisableBehavior();
  EXPECT_EQ(log.back(), "a:end");
  EXPECT_EQ(task.status(), S::Inactive);
  EXPECT_EQ(tree.Tick(), S::Inactive);
  tree.EnableBehavior();
  EXPECT_EQ(task.awakes, 1);

  task.script = {S::Success};
  tree.restartWhenComplete = false;
  std::vector<S> ends;
  tree.onBehaviorEnd = [&](S s) { ends.push_back(s); };
  EXPECT_EQ(tree.Tick(), S::Success);
  EXPECT_EQ(tree.Tick(), S::Inactive);
  EXPECT_EQ(ends, (std::vector<S>{S::Success}));
}

}  // namespace
}  // namespace Engine::Bt
