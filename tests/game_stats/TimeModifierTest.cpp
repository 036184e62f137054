/*
 * Checks modifiers that change a stat's value for a limited number of seconds, in two kinds: one
 * counts the seconds the game runs and saves that count, the other saves an end time and so also
 * loses the time spent away. A test makes a stat on a save key, adds a modifier or lets the stat
 * load one, moves the clock with Advance, then compares the value, the active entries and the
 * saved JSON. Reopen stands for closing the game and coming back after the given seconds, so the
 * stat has to be made again after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StatsFixture.h"

namespace GameStatsTests {
namespace {

// The modifier's own state is a JSON text held as a string inside the outer JSON, hence the
// escaped quotes. The tests compare whole strings, so key order and spacing count. The end goes in
// as ticks.
std::string OfflineSave(const std::string& id, DateTime end) {
  return R"({"modifierData":[{"uniqueID":")" + id + R"(","saveJson":"{\"currentModifierTimeLeft\":0,\"endTime\":)" +
         std::to_string(end.Ticks()) + R"(}"}]})";
}

TEST_F(StatsTest, ATenSecondModifierCountsEachSecondSavesItAndEnds) {
  StatBase* stat = MakeStat(1, 0, 10, "boost");
  auto* boost = MakeTimed<TimeFloatModifier>("boost10", 10, 2);
  stat->AddModifier(boost, true);
  // The stat holds an entry of its own, so the running count is read from this entry and not from
  // boost.
  ITimeModifier* entry = Timed(stat, 0);
  std::vector<int> counts;
  // Attached after the modifier was added, when second 1 had already been counted, so the first
  // number heard is 2.
  entry->OnModifierTimeChange().Add([&](ITimeModifier*, int n) { counts.push_back(n); });
  EXPECT_FLOAT_EQ(stat->StatValue(), 3);
  EXPECT_EQ(entry->CurrentTimeSettings().modifierWorkTimeInSeconds, 1) << "the first second counts at once";
  EXPECT_EQ(boost->currentTimeSettings.modifierWorkTimeInSeconds, 0) << "the asset itself does not count";

  Advance(3.0);
  // One second counted at the start plus three passed makes 4; the saved field holds the seconds
  // counted so far.
  EXPECT_EQ(Saved("boost"), R"({"modifierData":[{"uniqueID":"boost10","saveJson":"{\"currentModifierTimeLeft\":4}"}]})");
  Advance(6.0);
  EXPECT_EQ(stat->activeModifiers->size(), 1u) << "still on with 10 of 10 counted";
  Advance(1.0);
  EXPECT_EQ(counts, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(stat->activeModifiers->empty()) << "ended at the 11th step, 10 s after the start";
  EXPECT_FLOAT_EQ(stat->StatValue(), 1);
  EXPECT_EQ(Saved("boost"), R"({"modifierData":[]})");
}

TEST_F(StatsTest, ATimeModifierResumesFromItsSavedCountAfterARestart) {
  auto* boost = MakeTimed<TimeFloatModifier>("boost10", 10, 2);
  MakeStat(1, 0, 10, "boost")->AddModifier(boost, true);
  Advance(3.0);  // 4 counted
  Reopen(3600);  // the game was closed: an online timer does not count
  StatBase* stat = MakeStat(1, 0, 10, "boost");
  ASSERT_EQ(stat->activeModifiers->size(), 1u);
  // The saved 4 plus the second that is counted as soon as the entry resumes.
  EXPECT_EQ(Timed(stat, 0)->CurrentTimeSettings().modifierWorkTimeInSeconds, 5);
  EXPECT_FLOAT_EQ(stat->StatValue(), 3);
  // 5 + 5 = 10 counted, which still keeps the entry; the step after that ends it.
  Advance(5.0);
  EXPECT_EQ(stat->activeModifiers->size(), 1u);
  Advance(1.0);
  EXPECT_TRUE(stat->activeModifiers->empty());
}

TEST_F(StatsTest, AFreshOfflineModifierEndsAtNowPlusItsDuration) {
  StatBase* stat = MakeStat(1, 0, 10, "offline");
  const DateTime start = Now();
  stat->AddModifier(MakeTimed<OfflineTimeFloatModifier>("off60", 60), true);
  auto* entry = dynamic_cast<OfflineTimeFloatModifier*>((*stat->activeModifiers)[0].get());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->endTime, start + TimeSpan::FromSeconds(60));
  Advance(1.0);
  EXPECT_EQ(Saved("offline"), OfflineSave("off60", start + TimeSpan::FromSeconds(60)));
}

TEST_F(StatsTest, AnOfflineModifierResumesFromItsSavedEnd) {
  // A saved entry carries an id and its state but no duration, so the 60 seconds must come from
  // this asset.
  MakeModifier<OfflineTimeFloatModifier>("off60", 1)->timeSettings.modifierWorkTimeInSeconds = 60;
  const struct {
    const char* what;
    double endAhead;  // seconds from the load to the saved end
    size_t entries;
    int counted;
  } cases[] = {
      {"end 20 s ahead: 40 counted, then the first second", 20, 1, 41},
      {"end just passed", -0.5, 0, 0},
      {"end passed long ago", -86400.0 * 30, 0, 0},
  };
  for (const auto& c : cases) {
    Reopen(1);
    // Taken after Reopen has moved the clock, so that endAhead is measured from the load.
    const DateTime end = Now() + TimeSpan::FromSeconds(c.endAhead);
    store->SetString("offline", OfflineSave("off60", end));
    StatBase* stat = MakeStat(1, 0, 10, "offline");
    ASSERT_EQ(stat->activeModifiers->size(), c.entries) << c.what;
    if (c.entries == 0) {
      EXPECT_FLOAT_EQ(stat->StatValue(), 1) << c.what;
      EXPECT_EQ(Saved("offline"), R"({"modifierData":[]})") << c.what << ": removed right after the load";
      continue;
    }
    EXPECT_EQ(Timed(stat, 0)->CurrentTimeSettings().modifierWorkTimeInSeconds, c.counted) << c.what;
    EXPECT_FLOAT_EQ(stat->StatValue(), 2) << c.what;
    // 41 + 19 = 60 counted and still on; one more second reaches the saved end, 20 s after the
    // load.
    Advance(19.0);
    EXPECT_EQ(stat->activeModifiers->size(), 1u) << c.what;
    Advance(1.0);
    EXPECT_TRUE(stat->activeModifiers->empty()) << c.what << ": ends at the saved end";
  }
}

TEST_F(StatsTest, RestartsDoNotStretchAnOfflineModifier) {
  auto* off = MakeTimed<OfflineTimeFloatModifier>("off60", 60);
  const DateTime end = Now() + TimeSpan::FromSeconds(60);
  MakeStat(1, 0, 10, "offline")->AddModifier(off, true);
  for (double away : {10.0, 20.0}) {
    // The first round reopens with no Advance after the add, so the entry must reach the save
    // without a second passing.
    Reopen(away);
    StatBase* stat = MakeStat(1, 0, 10, "offline");
    ASSERT_EQ(stat->activeModifiers->size(), 1u);
    EXPECT_EQ(dynamic_cast<OfflineTimeFloatModifier*>((*stat->activeModifiers)[0].get())->endTime, end);
    Advance(1.0);
    EXPECT_EQ(Saved("offline"), OfflineSave("off60", end)) << "later saves keep the first end";
  }
  // 10 + 1 + 20 + 1 s have passed: 28 s remain, and the count is one ahead (it counts a second
  // as it starts).
  StatBase* stat = stats.back().get();
  EXPECT_EQ(Timed(stat, 0)->LeftTimeInSeconds(), 27);
  // 33 counted plus 27 makes the full 60, at which the entry is still held; the next second
  // removes it.
  Advance(27.0);
  EXPECT_EQ(stat->activeModifiers->size(), 1u);
  Advance(1.0);
  EXPECT_TRUE(stat->activeModifiers->empty());
}

TEST_F(StatsTest, AZeroLengthOfflineModifierEndsAtOnceAndLeavesOthers) {
  StatBase* stat = MakeStat(1, 0, 10, "zero");
  auto* off = MakeTimed<OfflineTimeFloatModifier>("off", 60);
  stat->AddModifier(off, true);
  auto* zero = MakeTimed<OfflineTimeFloatModifier>("off", 0);  // equal to the first: same id and kind
  stat->AddModifier(zero, true);
  ASSERT_EQ(stat->activeModifiers->size(), 1u) << "the ended entry removed itself, not the equal earlier one";
  // Both modifiers have the same id and kind, so the duration is what tells which one stayed.
  EXPECT_EQ(Timed(stat, 0)->TimeSettings().modifierWorkTimeInSeconds, 60);
}

}  // namespace
}  // namespace GameStatsTests
