/*
 * Checks that GameStateMachine switches states in the right order, using small states that write
 * their Enter and Exit calls into one shared list. The machine finds states by type, so the test
 * puts its own into the map under their typeid and then enters them by template argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Infrastructure/GameStates/GameCharacterSelectionState.h"
#include "game/Infrastructure/GameStates/GameLoadingState.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/GameStates/GameStateMachine.h"

namespace StartupTest {
namespace {

using namespace Infrastructure::GameStates;

// Holds a reference to the test's list, so that list must outlive the state. In the test it is
// declared before the machine and is therefore destroyed after it.
struct Recorded : IState<> {
  Recorded(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void Enter() override { log.push_back(name + ".Enter"); }
  void Exit() override { log.push_back(name + ".Exit"); }
  std::vector<std::string>& log;
  std::string name;
};
// A separate type is needed for each state: two plain Recorded objects would share one typeid and
// so one place in the map.
struct StateA : Recorded {
  using Recorded::Recorded;
};
struct StateB : Recorded {
  using Recorded::Recorded;
};
// A state whose Enter takes a value, to show that the argument of machine.Enter reaches it.
struct StateWithNumber : IState<int> {
  explicit StateWithNumber(std::vector<std::string>& log) : log(log) {}
  void Enter(int attachment) override { log.push_back("Number.Enter " + std::to_string(attachment)); }
  void Exit() override { log.push_back("Number.Exit"); }
  std::vector<std::string>& log;
};

TEST(GameStateMachineTest, HoldsExactlyTheThreeGameStatesAndStartsInNone) {
  GameStateMachine machine({}, {});
  EXPECT_EQ(machine.states.size(), 3u);
  EXPECT_NE(machine.GetState<GameLoadingState>(), nullptr);
  EXPECT_NE(machine.GetState<GameLoopState>(), nullptr);
  EXPECT_NE(machine.GetState<GameCharacterSelectionState>(), nullptr);
  EXPECT_EQ(machine.CurrentState(), nullptr);
}

TEST(GameStateMachineTest, TheOldStateExitsBeforeTheNewOneEnters) {
  std::vector<std::string> log;
  GameStateMachine machine({}, {});
  machine.states[typeid(StateA)] = std::make_unique<StateA>(log, "A");
  machine.states[typeid(StateB)] = std::make_unique<StateB>(log, "B");
  machine.states[typeid(StateWithNumber)] = std::make_unique<StateWithNumber>(log);

  machine.Enter<StateA>();
  machine.Enter<StateB>();
  machine.Enter<StateWithNumber>(7);
  machine.Enter<StateA>();
  // The first Enter has no earlier state to exit, and the last A has no Exit because the machine
  // is still in it.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "A.Exit", "B.Enter", "B.Exit", "Number.Enter 7", "Number.Exit",
                                           "A.Enter"}));
  EXPECT_TRUE(machine.IsIn<StateA>());
}

}  // namespace
}  // namespace StartupTest
