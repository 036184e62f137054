/*
 * Tests the weighted choice in two layers. BuildRollTable turns positive weights into cumulative
 * percentages in ascending order of weight, and PickIndex finds the interval a roll from 0 to 100
 * falls in and gives the entry's position in the original list. Above it, the generator tests
 * reseed the engine's random source to prove which choices consume a number and which leave the
 * sequence untouched. The remaining tests cover the generator's working copy of its defaults: when
 * it is made, when it is rebuilt and when it is dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Generation/Helpers/WeightedRoll.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "test_support/WorldFixture.h"

using namespace Core::Generation;

namespace {

// `roll` is a percentage from 0 to 100, and `expected` is the position in `weights` as written,
// not in the sorted table.
struct RollCase {
  std::vector<float> weights;
  float roll;
  int expected;
};

class RollTableTest : public ::testing::TestWithParam<RollCase> {};

TEST_P(RollTableTest, RollPicksOwnerOfItsInterval) {
  const RollCase& c = GetParam();
  WeightedRoll::RollTable table;
  ASSERT_TRUE(WeightedRoll::BuildRollTable(c.weights, table));
  EXPECT_EQ(WeightedRoll::PickIndex(table, c.roll), c.expected);
}

// An upper bound belongs to its own interval, so 10.0 still picks the weight 10. For {60, 10, 30}
// the sorted order is 10, 30, 60, so a roll of 25 lands in (10, 40] and gives list position 2. In
// {-3, 2, 0} only the 2 takes part and owns the whole range.
INSTANTIATE_TEST_SUITE_P(
    Intervals, RollTableTest,
    ::testing::Values(
        // 10, 30, 60 own [0,10], (10,40], (40,100].
        RollCase{{10, 30, 60}, 0.0f, 0}, RollCase{{10, 30, 60}, 10.0f, 0}, RollCase{{10, 30, 60}, 10.001f, 1},
        RollCase{{10, 30, 60}, 40.0f, 1}, RollCase{{10, 30, 60}, 40.001f, 2}, RollCase{{10, 30, 60}, 100.0f, 2},
        // Same intervals in another list order: the index is the list position.
        RollCase{{60, 10, 30}, 5.0f, 1}, RollCase{{60, 10, 30}, 25.0f, 2}, RollCase{{60, 10, 30}, 41.0f, 0},
        // Equal weights keep list order; the last of the greatest takes the top.
        RollCase{{1, 1}, 0.0f, 0}, RollCase{{1, 1}, 50.0f, 0}, RollCase{{1, 1}, 50.001f, 1}, RollCase{{1, 1}, 100.0f, 1},
        // A weight of 0 (or below) takes no part.
        RollCase{{0, 5}, 0.0f, 1}, RollCase{{0, 5}, 100.0f, 1}, RollCase{{-3, 2, 0}, 50.0f, 1}));

// Boundaries computed in single precision differ from double ones: 3, 7, 11 end the middle
// interval at 47.6190453 (not 47.6190491), six weights of 7 end the fifth at 83.3333282 (not
// 83.3333359) and the last at 99.9999924, with rolls above it going to the last entry.
INSTANTIATE_TEST_SUITE_P(
    SinglePrecision, RollTableTest,
    ::testing::Values(RollCase{{11, 3, 7}, 0x1.7cf3cep+5f, 2}, RollCase{{11, 3, 7}, 0x1.7cf3d0p+5f, 0},
                      RollCase{{7, 7, 7, 7, 7, 7}, 0x1.4d5554p+6f, 4}, RollCase{{7, 7, 7, 7, 7, 7}, 0x1.4d5556p+6f, 5},
                      RollCase{{7, 7, 7, 7, 7, 7}, 100.0f, 5}));

// Compared bit for bit, since a difference in the last digit of a bound would change which entry a
// roll on that bound picks. Sorted, the weights are 3, 7 and 11, at list positions 1, 2 and 0; six
// equal shares add up to slightly less than 100.
TEST(RollTable, CumulativeValuesAreSinglePrecision) {
  WeightedRoll::RollTable table;
  ASSERT_TRUE(WeightedRoll::BuildRollTable({11, 3, 7}, table));
  EXPECT_EQ(table.indices, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(table.cumulative, (std::vector<float>{0x1.c92492p+3f, 0x1.7cf3cep+5f, 100.0f}));
  ASSERT_TRUE(WeightedRoll::BuildRollTable({7, 7, 7, 7, 7, 7}, table));
  EXPECT_EQ(table.cumulative.back(), 0x1.8ffffep+6f);
}

TEST(RollTable, CumulativeSharesAndNoPositiveWeight) {
  WeightedRoll::RollTable table;
  ASSERT_TRUE(WeightedRoll::BuildRollTable({60, 10, 30}, table));
  EXPECT_EQ(table.indices, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(table.cumulative, (std::vector<float>{10.0f, 40.0f, 100.0f}));
  // The table still holds the previous result here. A failed build has to empty it, so that no old
  // entry can be picked from it.
  EXPECT_FALSE(WeightedRoll::BuildRollTable({0, -2}, table));
  EXPECT_TRUE(table.indices.empty());
}

using StringGenerator = String_WeightedGenerator;

class GeneratorTest : public TestSupport::WorldTest {
 protected:
  // Appends to the default list and does not replace it. Call it before the first read or choice,
  // because the generator then works on its own set of entries.
  void SetEntries(std::vector<std::pair<std::string, float>> entries) {
    for (auto& [v, w] : entries) gen.default_DataToGeneration->emplace_back(v, w);
  }
  size_t Errors() const { return log.Count(Engine::LogLevel::Error); }
  StringGenerator gen;
};

TEST_F(GeneratorTest, ChoicesFollowEngineRandomRollByRoll) {
  SetEntries({{"a", 10}, {"b", 30}, {"c", 60}});
  // The 40 rolls are recorded first, then the same seed is set again for the generator. Each
  // choice must use exactly one number from the same range, as one draw more or fewer would shift
  // every later comparison.
  Engine::Random::InitState(77);
  std::vector<float> rolls;
  for (int i = 0; i < 40; ++i) rolls.push_back(Engine::Random::Range(0.0f, 100.0f));
  WeightedRoll::RollTable table;
  WeightedRoll::BuildRollTable({10, 30, 60}, table);
  const char* names[] = {"a", "b", "c"};

  Engine::Random::InitState(77);
  for (float roll : rolls) EXPECT_EQ(gen.GetGeneratedValue(), names[WeightedRoll::PickIndex(table, roll)]);
}

TEST_F(GeneratorTest, NoPositiveWeightLogsAndGivesFirst) {
  // With -2 and 0 the second weight is the greater, yet the first entry is given: the fallback
  // goes by position, not by weight.
  for (auto weights : {std::vector<float>{0, 0}, std::vector<float>{-2, 0}}) {
    StringGenerator g;
    g.default_DataToGeneration->emplace_back("first", weights[0]);
    g.default_DataToGeneration->emplace_back("second", weights[1]);
    // Cleared for each round, so the count of one below belongs to this choice alone.
    log.Clear();
    EXPECT_EQ(g.GetGeneratedValue(), "first");
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.entries()[0].text, "All weight <= 0!");
  }
}

// Entries driven to 0 or below, by authoring or by a rule, are never chosen and cost no log line.
TEST_F(GeneratorTest, NonPositiveEntriesAreNeverChosen) {
  StringGenerator authored;
  authored.default_DataToGeneration->emplace_back("zero", 0);
  authored.default_DataToGeneration->emplace_back("five", 5);
  StringGenerator ruled;
  ruled.default_DataToGeneration->emplace_back("a", 20);
  ruled.default_DataToGeneration->emplace_back("b", 50);
  // "a" goes from 20 to 30 and is then set to 0, while "b" keeps its 50 and is the only entry left
  // to draw.
  ruled.AddRule(std::make_shared<StringGenerator::Rule>(StringGenerator::Rule::PartList{
      {"a", 10, GenerationRuleCalculateType::Constant}, {"a", 0, GenerationRuleCalculateType::Set}}));
  Engine::Random::InitState(3);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(authored.GetGeneratedValue(), "five");
    EXPECT_EQ(ruled.GetGeneratedValue(), "b");
  }
  EXPECT_EQ(log.entries().size(), 0u);
}

// Only a real choice draws a number: single entry, no positive weight and no entry leave the
// random sequence as it was.
TEST_F(GeneratorTest, NoRollWithoutAChoice) {
  const std::vector<std::vector<float>> cases = {{0}, {0, -2}, {}};
  for (const auto& weights : cases) {
    StringGenerator g;
    for (float w : weights) g.default_DataToGeneration->emplace_back("v" + std::to_string(w), w);
    Engine::Random::InitState(9);
    // The first number after the seed. If the choice in between drew nothing, the same number must
    // come up again afterwards.
    const float expected = Engine::Random::Range(0.0f, 100.0f);
    Engine::Random::InitState(9);
    g.GetGeneratedValue();
    EXPECT_EQ(Engine::Random::Range(0.0f, 100.0f), expected) << weights.size() << " entries";
  }
}

TEST_F(GeneratorTest, SingleEntryIsReturnedWithoutRollOrLog) {
  // A lone entry is returned even at weight 0, and without the error that several entries of no
  // positive weight would cause.
  SetEntries({{"only", 0}});
  Engine::Random::InitState(5);
  const float first = Engine::Random::Range(0.0f, 100.0f);
  Engine::Random::InitState(5);
  EXPECT_EQ(gen.GetGeneratedValue(), "only");
  EXPECT_EQ(Engine::Random::Range(0.0f, 100.0f), first);
  EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(GeneratorTest, NoEntriesGivesEmptyValueAndError) {
  EXPECT_EQ(gen.GetGeneratedValue(), "");
  EXPECT_EQ(Errors(), 1u);
  EXPECT_TRUE(gen.GetGeneratedValues().empty());
}

// Only the choice passes over entries at 0 or below. This list keeps them, unclamped and in the
// order they were added.
TEST_F(GeneratorTest, GeneratedValuesListEveryWeightAsItIs) {
  SetEntries({{"a", 5}, {"b", 0}, {"c", -1}});
  const auto values = gen.GetGeneratedValues();
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0], (std::pair<std::string, float>{"a", 5}));
  EXPECT_EQ(values[1], (std::pair<std::string, float>{"b", 0}));
  EXPECT_EQ(values[2], (std::pair<std::string, float>{"c", -1}));
}

TEST_F(GeneratorTest, NewDefaultsShowOnlyAtLazySetUpOrNextRuleChange) {
  auto before = std::make_shared<StringGenerator::EntryList>(StringGenerator::EntryList{{"x", 1}});
  gen.SetDefaultData(before);
  // SetDefaultData keeps the list it is given, and no read has happened yet, so this late entry is
  // still included in the first set-up.
  before->emplace_back("y", 2);  // the list object itself is the defaults
  EXPECT_EQ(gen.GetGeneratedValues().size(), 2u);

  gen.SetDefaultData(std::make_shared<StringGenerator::EntryList>(StringGenerator::EntryList{{"z", 3}}));
  // The working entries already exist, so the new defaults do not show: still "x" and "y". The
  // rule removal below forces the rebuild that brings in "z".
  EXPECT_EQ(gen.GetGeneratedValues().size(), 2u);
  gen.RemoveRule(std::make_shared<StringGenerator::Rule>());  // not held, still rebuilds
  const auto values = gen.GetGeneratedValues();
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].first, "z");
}

TEST_F(GeneratorTest, LeavingPlayModeDropsWorkingState) {
  SetEntries({{"a", 1}});
  gen.AddRule(std::make_shared<StringGenerator::Rule>(
      StringGenerator::Rule::PartList{{"a", 4, GenerationRuleCalculateType::Set}}));
  gen.PlayModeStateChanged(PlayModeStateChange_Runtime::EnteredPlayMode);
  EXPECT_EQ(gen.GetGeneratedValues()[0].second, 4);
  gen.PlayModeStateChanged(PlayModeStateChange_Runtime::ExitingPlayMode);
  // Tested before the next read, because reading sets the generator up again. That read gives the
  // default 1 and no longer 4, so the added rule has gone along with the computed weights.
  EXPECT_FALSE(gen.IsInited());
  EXPECT_EQ(gen.GetGeneratedValues()[0].second, 1);
}

// The generator itself offers the authoring tools no keys of its own.
TEST_F(GeneratorTest, GeneratorOffersNoKeysOfItsOwn) {
  SetEntries({{"chain_a", 1}});
  EXPECT_TRUE(gen.GetDefaultGeneratorKeys().empty());
}

}  // namespace
