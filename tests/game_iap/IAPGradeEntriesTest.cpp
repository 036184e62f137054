/*
 * Checks how a grade is resolved to an authored entry: an exact match first, then the nearest
 * lower grade, then the first entry, with a log line for each irregular case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Core/IAP/Grades/IAPGradeEntries.h"

namespace {

using Core::IAP::IAPGrade;
using Core::IAP::IAPGradeEntries;

struct Entry {
  std::string name;
  std::vector<IAPGrade> grades;
};

TEST(IAPGradeEntries, AGradeWithoutEntryTakesTheNearestLowerOneElseTheFirstAndAGradeListedTwiceKeepsItsFirst) {
  Engine::LogCapture log;
  // Grade_1 is missing, Grade_3 is listed twice, nothing above Grade_4.
  const std::vector<Entry> entries = {{"low", {IAPGrade::Grade_2, IAPGrade::Grade_3}},
                                      {"high", {IAPGrade::Grade_4, IAPGrade::Grade_3}}};
  IAPGradeEntries<Entry> byGrade;
  // Grade_3 appears in both entries; "low" comes first in the list and keeps it, which is why the
  // lookup below expects "low" and not "high".
  byGrade.Build(entries, "staged");
  EXPECT_TRUE(log.Contains("Offer <staged> lists Grade_3 twice; its first entry is used."));

  const struct {
    IAPGrade grade;
    const char* entry;
    const char* logLine;  // empty: the grade has its own entry
  } cases[] = {
      {IAPGrade::Grade_1, "low", "Offer <staged> has no entry for Grade_1; its first entry is used."},
      {IAPGrade::Grade_2, "low", ""},
      {IAPGrade::Grade_3, "low", ""},
      {IAPGrade::Grade_4, "high", ""},
      {IAPGrade::Grade_6, "high", "Offer <staged> has no entry for Grade_6; the entry of Grade_4 is used."},
  };
  // For Grade_6 there is no entry at 6 or 5, so the search goes down to Grade_4. Grade_1 has
  // nothing below it and takes the first entry.
  for (const auto& c : cases) {
    // Cleared in each pass so that a message from an earlier lookup cannot satisfy this one.
    log.Clear();
    const Entry* e = byGrade.Get(c.grade);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name, c.entry) << static_cast<int>(c.grade);
    if (*c.logLine)
      EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
    else
      EXPECT_FALSE(log.Contains("has no entry")) << static_cast<int>(c.grade);
  }

  IAPGradeEntries<Entry> none;
  none.Build({}, "empty");
  EXPECT_TRUE(none.Empty());
  // With no entries there is no first one to fall back to, so callers have to expect null.
  EXPECT_EQ(none.Get(IAPGrade::Grade_2), nullptr);
}

}  // namespace
