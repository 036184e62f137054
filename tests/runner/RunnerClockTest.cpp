#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/runner/RunnerClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/PreferenceStore.h"
#include "engine/dotnet/DateTime.h"
#include "test_support/DataFolder.h"

namespace {

constexpr int64_t kSecond = Engine::TicksPerSecond;
// 2026-01-01T00:00:00Z and a little, as the wall clock reads it.
constexpr int64_t kWall = Engine::kUnixEpochTicks + 1'767'225'600LL * kSecond + 2'500'000;

struct RunnerClockTest : ::testing::Test {
  TestSupport::DataFolder folder{"runner_clock"};
  std::shared_ptr<Engine::MemoryPreferenceStore> store = Engine::PlayerPrefs::UseMemoryStore();
  Engine::LogCapture log;
  void TearDown() override { Engine::PlayerPrefs::Reset(); }
};

// A run starts at the latest clock it knows of, on a whole second: the publisher's first answer
// (whole seconds) can then not set the clock back behind where the killed run saved it.
TEST_F(RunnerClockTest, ARunStartsOnAWholeSecondNoEarlierThanTheSavedClocks) {
  const int64_t killedRunSaved = kWall + 90 * kSecond + 7'000'000;  // a fast run got 90.7 s ahead
  const struct {
    const char* what;
    std::string tracker, runner;
    int64_t start;
  } cases[] = {
      {"nothing saved: the wall clock's next second", "", "", kWall - 2'500'000 + kSecond},
      {"the game clock of a killed fast run", R"({"DateTimeTicks":)" + std::to_string(killedRunSaved) + "}", "",
       kWall - 2'500'000 + 91 * kSecond},
      {"the end of a clean run", "", std::to_string(kWall + 30 * kSecond), kWall - 2'500'000 + 31 * kSecond},
  };
  for (const auto& c : cases) {
    store->DeleteAll();
    if (!c.tracker.empty()) store->SetString("user_time_tracker", c.tracker);
    if (!c.runner.empty()) store->SetString(App::kRunnerClockKey, c.runner);
    const int64_t start = App::RunnerStartTicks(kWall);
    EXPECT_EQ(start, c.start) << c.what;
    EXPECT_EQ(start % kSecond, 0) << c.what;
  }
  // The publisher's whole-second time at that start is not before the killed run's clock.
  store->SetString("user_time_tracker", R"({"DateTimeTicks":)" + std::to_string(killedRunSaved) + "}");
  EXPECT_GE(App::RunnerStartTicks(kWall) / kSecond * kSecond, killedRunSaved);
}

// A saved clock no date can hold is refused by name; the wall clock is used. The calendar's last
// tick is what a clock past the calendar was clamped to: kept, it would hold every later run there.
TEST_F(RunnerClockTest, ASavedClockOutOfRangeIsRefusedByName) {
  const std::string last = std::to_string(Engine::DateTime::MaxTicks);
  const struct {
    const char* key;
    std::string value;
  } cases[] = {
      {"user_time_tracker", R"({"DateTimeTicks":9223372036854775807})"},
      {"user_time_tracker", R"({"DateTimeTicks":-5})"},
      {"user_time_tracker", R"({"DateTimeTicks":)" + last + "}"},
      {"runner_clock", "9223372036854775807"},
      {"runner_clock", "99999999999999999999"},
      {"runner_clock", last},
  };
  for (const auto& c : cases) {
    store->DeleteAll();
    log.Clear();
    store->SetString(c.key, c.value);
    EXPECT_EQ(App::RunnerStartTicks(kWall), kWall - 2'500'000 + kSecond) << c.key << " " << c.value;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("Saved clock \"") + c.key + "\" holds"))
        << c.key << " " << c.value;
  }
}

// A wall clock past the calendar (a phone set thousands of years ahead) is refused with a line:
// the run goes on from the saved clocks, or with none hands the reading on for the game to refuse.
TEST_F(RunnerClockTest, AWallClockPastTheCalendarIsRefused) {
  const int64_t ahead = kWall + 9000LL * 31'556'952LL * kSecond;  // 9,000 mean years ahead
  const int64_t saved = kWall - 2'500'000 + 40 * kSecond;  // on a whole second, as a start is
  const struct {
    const char* what;
    int64_t wall;
    bool withSave;
    int64_t start;
  } cases[] = {
      {"past the calendar, a saved clock", ahead, true, saved},
      {"past the calendar, nothing saved", ahead, false, ahead},
      {"before the calendar, a saved clock", -kSecond, true, saved},
  };
  for (const auto& c : cases) {
    store->DeleteAll();
    log.Clear();
    if (c.withSave) store->SetString(App::kRunnerClockKey, std::to_string(saved));
    EXPECT_EQ(App::RunnerStartTicks(c.wall), c.start) << c.what;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The wall clock reads " + std::to_string(c.wall) + " ticks"))
        << c.what;
  }
}

}  // namespace
