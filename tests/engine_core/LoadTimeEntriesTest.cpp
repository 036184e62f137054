/*
 * Exercises the load-time registry through its static calls: callbacks are registered under a
 * phase and a name, then a phase is run and the order of the calls is checked. The registry is
 * shared static state, so the fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LoadTimeEntries.h"
#include "engine/core/Log.h"

using namespace Engine;
using LoadTimeEntries::When;

class LoadTimeEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadTimeEntries::ClearForTests(); }
  // The callbacks capture the fixture's calls by reference, so an entry left registered would
  // point at a destroyed vector.
  void TearDown() override { LoadTimeEntries::ClearForTests(); }
  std::vector<std::string> calls;
};

TEST_F(LoadTimeEntriesTest, EachListRunsInRegistrationOrderAndARenamedEntryKeepsItsPlace) {
  LoadTimeEntries::Register(When::BeforeSceneLoad, "a", [&] { calls.push_back("a"); });
  LoadTimeEntries::Register(When::AfterSceneLoad, "late", [&] { calls.push_back("late"); });
  LoadTimeEntries::Register(When::BeforeSceneLoad, "b", [&] { calls.push_back("b"); });
  // Registering "a" again swaps its callback but not its slot, giving a2, b rather than b, a2.
  LoadTimeEntries::Register(When::BeforeSceneLoad, "a", [&] { calls.push_back("a2"); });
  LoadTimeEntries::Run(When::BeforeSceneLoad);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));
  calls.clear();
  LoadTimeEntries::Run(When::AfterSceneLoad);
  EXPECT_EQ(calls, std::vector<std::string>{"late"});
  EXPECT_TRUE(LoadTimeEntries::IsRegistered(When::AfterSceneLoad, "late"));
  EXPECT_FALSE(LoadTimeEntries::IsRegistered(When::BeforeSceneLoad, "late"));
}

TEST_F(LoadTimeEntriesTest, AThrowingEntryIsLoggedAndTheNextStillRuns) {
  LogCapture log;
  LoadTimeEntries::Register(When::BeforeSceneLoad, "broken", [] { throw std::runtime_error("no plugin"); });
  LoadTimeEntries::Register(When::BeforeSceneLoad, "fine", [&] { calls.push_back("fine"); });
  LoadTimeEntries::Run(When::BeforeSceneLoad);
  EXPECT_EQ(calls, std::vector<std::string>{"fine"});
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "Load-time entry broken failed: no plugin"));
}
