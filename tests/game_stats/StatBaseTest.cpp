/*
 * Pins down how a stat turns its ordered modifier list into a value, and how that list is matched,
 * saved, reloaded and shared. A modifier made by the fixture acts as an asset; adding it puts a
 * private copy into the stat's active list, and later lookups compare fields rather than
 * addresses. Two values come out of the list, a real one and a visible one that leaves hidden
 * modifiers out. Save tests compare the exact JSON under the stat's id, so they also fix the
 * stored format.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "StatsFixture.h"

namespace GameStatsTests {
namespace {

using MVT = ModifierValueType;

struct Mod {
  float value;
  MVT type;
  bool visible = true;
};
// One row of the calculation table: the stat's default and bounds, the modifiers in the order they
// are added, and both expected results.
struct RecalcCase {
  const char* what;
  float defaultValue, min, max;
  std::vector<Mod> mods;
  float real, visible;
};

TEST_F(StatsTest, ModifiersApplyInListOrderThenClamp) {
  // Each modifier works on the result of the one before, except that a percent of the default
  // always uses the default. For 50 percent of default, times 2, plus 0.25: 1 + 0.5 = 1.5, then 3,
  // then 3.25. With 50 percent of the current value, 2 + 1 = 3 grows by 1.5 to 4.5. With the
  // hidden +1, the real value is (1 + 1) * 2 = 4 and the visible one 1 * 2 = 2.
  const RecalcCase cases[] = {
      {"no modifiers: the default", 1, 0, 10, {}, 1, 1},
      {"no modifiers: the default, clamped", 5, 0, 2, {}, 2, 2},
      {"multiply then add", 1, 0, 10, {{2, MVT::Multiply}, {1, MVT::Value}}, 3, 3},
      {"add then multiply", 1, 0, 10, {{1, MVT::Value}, {2, MVT::Multiply}}, 4, 4},
      {"percent of default, multiply, add", 1, 0, 10,
       {{50, MVT::PercentFromDefault}, {2, MVT::Multiply}, {0.25f, MVT::Value}}, 3.25f, 3.25f},
      {"percent of the value so far", 2, 0, 10, {{1, MVT::Value}, {50, MVT::PercentFromCurrent}}, 4.5f, 4.5f},
      {"percent of default stays on the default", 2, 0, 10, {{2, MVT::Multiply}, {50, MVT::PercentFromDefault}}, 5, 5},
      {"hidden modifier counts only in the real value", 1, 0, 10, {{1, MVT::Value, false}, {2, MVT::Multiply}}, 4, 2},
      {"above the bounds", 1, 0, 2, {{5, MVT::Multiply}}, 2, 2},
      {"below the bounds", 1, 0.5f, 2, {{0.1f, MVT::Multiply}}, 0.5f, 0.5f},
      {"unknown kind leaves the value", 1, 0, 10, {{7, static_cast<MVT>(9)}}, 1, 1},
  };
  // Shared by stats and modifiers so that no id repeats. A stat's id is also its save key, so a
  // repeated one could mix up the rows.
  int n = 0;
  for (const auto& c : cases) {
    StatBase* stat = MakeStat(c.defaultValue, c.min, c.max, "recalc" + std::to_string(n++));
    for (const auto& m : c.mods) {
      auto* mod = MakeModifier("m" + std::to_string(n++), m.value, m.type);
      // Must be set before AddModifier, which copies the asset; a later change would not reach the
      // entry.
      mod->isVisbleModifier = m.visible;
      stat->AddModifier(mod, false);
    }
    EXPECT_FLOAT_EQ(stat->StatValue(), c.real) << c.what;
    EXPECT_FLOAT_EQ(stat->VisibleStatValue(), c.visible) << c.what;
  }
}

TEST_F(StatsTest, BeforeInitTheDefaultStandsAndChangesAreIgnored) {
  StatBase* stat = MakeStat(1.5f, 0, 10, "late", /*init=*/false);
  stat->statValue = 50;  // authored out of bounds: clamped at Init
  auto* plus = MakeModifier("plus", 1);
  stat->AddModifier(plus, true);
  stat->RemoveModifier(plus);
  EXPECT_FLOAT_EQ(stat->StatValue(), 1.5f);
  EXPECT_FLOAT_EQ(stat->VisibleStatValue(), 1.5f);
  EXPECT_TRUE(stat->activeModifiers->empty());
  // Nothing was written although the add above asked for a save.
  EXPECT_FALSE(store->HasKey("late"));
  int updates = 0;
  // Counts a call only when the event hands over this very stat.
  stat->OnStatUpdate.Add([&](StatBase* s) { updates += s == stat; });
  stat->Init();
  stat->Init();
  EXPECT_EQ(updates, 1) << "Init runs once";
  EXPECT_FLOAT_EQ(stat->StatValue(), 1.5f);
  EXPECT_TRUE(stat->IsDefaultValue());
}

TEST_F(StatsTest, AddingAnAssetTwiceGivesTwoEntriesAndOneRemoveTakesOnlyTheFirst) {
  StatBase* stat = MakeStat(1, 0, 10, "twice");
  auto* plus = MakeModifier("plus", 1);
  int updates = 0;
  stat->OnStatUpdate.Add([&](StatBase*) { ++updates; });
  stat->AddModifier(plus, true);
  stat->AddModifier(plus, true);
  EXPECT_EQ(stat->activeModifiers->size(), 2u);
  EXPECT_NE((*stat->activeModifiers)[0].get(), plus) << "entries are private copies";
  EXPECT_EQ((*stat->activeModifiers)[0]->statModifierOwner, stat);
  EXPECT_FLOAT_EQ(stat->StatValue(), 3);
  // These addresses tell two otherwise equal entries apart. The removal destroys the first, so
  // afterwards only the second is compared.
  ModifierBase* first = (*stat->activeModifiers)[0].get();
  ModifierBase* second = (*stat->activeModifiers)[1].get();
  ModifierBase* found = nullptr;
  ASSERT_TRUE(stat->TryGetModifier(plus, found));
  EXPECT_EQ(found, first);

  stat->RemoveModifier(plus);
  ASSERT_EQ(stat->activeModifiers->size(), 1u);
  EXPECT_EQ((*stat->activeModifiers)[0].get(), second);
  EXPECT_FLOAT_EQ(stat->StatValue(), 2);
  // Two adds and one removal, one event each.
  EXPECT_EQ(updates, 3);

  // Removing what is not active changes nothing, and does not even recalculate.
  stat->RemoveModifier(MakeModifier("other", 1));
  EXPECT_EQ(stat->activeModifiers->size(), 1u);
  EXPECT_EQ(updates, 3);
}

// A match needs the same id, value, value kind and save flag; visibility and duration do not
// count. The rule is not symmetric between classes: a plain entry accepts a timed probe, but a
// timed entry accepts only a timed one.
TEST_F(StatsTest, EntriesAreFoundByIdFlagsAndKind) {
  StatBase* stat = MakeStat(1, 0, 10, "equal");
  auto* plain = MakeModifier("a", 1);
  stat->AddModifier(plain, false);
  auto* timed = MakeTimed<TimeFloatModifier>("t", 30, 1);
  stat->AddModifier(timed, false);

  auto* sameFields = MakeModifier("a", 1);
  auto* otherValue = MakeModifier("a", 2);
  auto* otherKind = MakeModifier("a", 1, MVT::Multiply);
  auto* notSaved = MakeModifier("a", 1);
  notSaved->isSaveable = false;
  auto* hiddenOnly = MakeModifier("a", 1);
  hiddenOnly->isVisbleModifier = false;
  auto* timedLikePlain = MakeTimed<TimeFloatModifier>("a", 99, 1);
  auto* plainLikeTimed = MakeModifier("t", 1);
  auto* timedOtherDuration = MakeTimed<TimeFloatModifier>("t", 5, 1);
  const struct {
    const char* what;
    ModifierBase* probe;
    bool found;
  } cases[] = {
      {"the asset itself", plain, true},
      {"another asset with the same fields", sameFields, true},
      {"another value", otherValue, false},
      {"another value kind", otherKind, false},
      {"another save flag", notSaved, false},
      {"the visibility flag is not compared", hiddenOnly, true},
      {"a timed probe matches a plain entry's fields", timedLikePlain, true},
      {"a plain probe does not match a timed entry", plainLikeTimed, false},
      {"durations are not compared", timedOtherDuration, true},
  };
  for (const auto& c : cases) EXPECT_EQ(stat->HasModifier(c.probe), c.found) << c.what;
  // Starts out non-null so that the check below proves a failed lookup clears the pointer instead
  // of leaving it alone.
  ModifierBase* out = plain;
  EXPECT_FALSE(stat->TryGetModifier(otherValue, out));
  EXPECT_EQ(out, nullptr);
}

TEST_F(StatsTest, SavedModifiersComeBackOnTheNextStart) {
  StatBase* stat = MakeStat(1, 0, 10, "speed");
  auto* kept = MakeModifier("kept", 1);
  auto* lost = MakeModifier("lost", 2, MVT::Multiply);
  lost->isSaveable = false;
  auto* gone = MakeModifier("gone", 5);
  stat->AddModifier(kept, true);
  stat->AddModifier(lost, true);
  stat->AddModifier(gone, true);
  // The modifier that is not saveable is missing from the save, yet it still counts in the live
  // value: (1 + 1) * 2 + 5 = 9.
  EXPECT_EQ(Saved("speed"),
            R"({"modifierData":[{"uniqueID":"kept","saveJson":""},{"uniqueID":"gone","saveJson":""}]})");
  EXPECT_FLOAT_EQ(stat->StatValue(), 9);

  // "gone" was dropped from the game since: it is skipped silently.
  std::erase_if(modifiers, [&](const auto& m) { return m.get() == gone; });
  // Destroys every stat, so the old stat pointer must not be used after this. The kept asset
  // survives, and Boot refills the modifier list from the remaining assets, so the id "gone" no
  // longer leads to one.
  Reopen(5);
  StatBase* again = MakeStat(1, 0, 10, "speed");
  ASSERT_EQ(again->activeModifiers->size(), 1u);
  EXPECT_EQ((*again->activeModifiers)[0]->uniqueID, "kept");
  EXPECT_FLOAT_EQ(again->StatValue(), 2);
  EXPECT_EQ(Saved("speed"), R"({"modifierData":[{"uniqueID":"kept","saveJson":""},{"uniqueID":"gone","saveJson":""}]})")
      << "loading writes nothing";
  // The save is rewritten from the active list, so the leftover "gone" record disappears together
  // with "kept".
  again->RemoveModifier(kept);
  EXPECT_EQ(Saved("speed"), R"({"modifierData":[]})") << "a removal always saves";
}

TEST_F(StatsTest, ADamagedSaveGivesTheDefault) {
  // Has to be stored before MakeStat, because Init is what reads the save.
  store->SetString("broken", "{not json");
  StatBase* stat = MakeStat(1.25f, 0, 10, "broken");
  EXPECT_FLOAT_EQ(stat->StatValue(), 1.25f);
  EXPECT_TRUE(stat->activeModifiers->empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"broken\""));
}

TEST_F(StatsTest, CopyFromSharesTheListButNotTheKeyOrListeners) {
  StatBase* stat = MakeStat(1, 0, 10, "live");
  stat->AddModifier(MakeModifier("a", 1), false);
  // Left uninitialised on purpose: CopyFrom brings over the initialised state along with the
  // bounds and the list.
  StatBase* preview = MakeStat(0, 0, 1, "preview", /*init=*/false);
  int heard = 0;
  stat->OnStatUpdate.Add([&](StatBase*) { ++heard; });
  preview->CopyFrom(*stat);
  // Compares the pointers, so it demands one shared list object and not merely equal contents.
  EXPECT_EQ(preview->activeModifiers, stat->activeModifiers);
  EXPECT_EQ(preview->uniqueId, "preview");
  EXPECT_TRUE(preview->isInited);
  EXPECT_FLOAT_EQ(preview->maxValue, 10);
  preview->AddModifier(MakeModifier("b", 2), false);
  EXPECT_EQ(stat->activeModifiers->size(), 2u) << "the preview writes into the shared list";
  // 1 + 1 + 2 = 4 is reachable only with the copied maximum of 10; the preview's own limit was 1.
  EXPECT_FLOAT_EQ(preview->StatValue(), 4);
  EXPECT_EQ(heard, 0);
}

TEST_F(StatsTest, TheShortestTimerIsTheFirstWithTheLeastTimeLeft) {
  StatBase* stat = MakeStat(1, 0, 100, "timers");
  EXPECT_EQ(stat->GetMinTimeModifier(), nullptr);
  stat->AddModifier(MakeModifier("plain", 1), false);
  EXPECT_EQ(stat->GetMinTimeModifier(), nullptr) << "plain entries are not timers";
  stat->AddModifier(MakeTimed<TimeFloatModifier>("long", 50), false);
  stat->AddModifier(MakeTimed<TimeFloatModifier>("short", 10), false);
  stat->AddModifier(MakeTimed<TimeFloatModifier>("short2", 10), false);
  ITimeModifier* min = stat->GetMinTimeModifier();
  ASSERT_NE(min, nullptr);
  // The list holds plain, long, short and short2 at 0 to 3. The last two tie at 10 s, and the
  // earlier one wins.
  EXPECT_EQ(min, Timed(stat, 2));
  EXPECT_EQ(min->LeftTimeInSeconds(), 9) << "the first second counts at once";
}

TEST_F(StatsTest, DurationsShowAsDaysHoursMinutesSeconds) {
  EXPECT_EQ(TimeFloatModifier::FormatDuration(0), "00d:00h:00m:00s");
  // 86400 + 3600 + 60 + 1 seconds: one of each unit. The next case is 86399, the last second
  // before the day count changes.
  EXPECT_EQ(TimeFloatModifier::FormatDuration(90061), "01d:01h:01m:01s");
  EXPECT_EQ(TimeFloatModifier::FormatDuration(59 + 60 * 59 + 3600 * 23), "00d:23h:59m:59s");
}

}  // namespace
}  // namespace GameStatsTests
