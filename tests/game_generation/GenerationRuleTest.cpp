/*
 * Pins down how rules change the weights of a generator's entries. A rule is a list of parts, each
 * naming a value, an amount and a kind (percent, constant or set), and the parts act in order on a
 * running weight. At each rule change the generator computes its working weights anew from the
 * default entries, applying its default rules first and then the added ones in order. The later
 * tests cover duplicate values, shared part lists, reading parts from JSON, and the helper that
 * takes back the rules its owner added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/Core/Generation/Helpers/AddedGeneratorRules.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "test_support/WorldFixture.h"

using namespace Core::Generation;

namespace {

using Part = WeightedGenerationRulePartBase<std::string>;
using Rule = WeightedGeneratorRuleBase<std::string>;
using Kind = GenerationRuleCalculateType;

std::shared_ptr<Rule> MakeRule(std::vector<Part> parts) { return std::make_shared<Rule>(std::move(parts)); }

class RuleTest : public TestSupport::WorldTest {
 protected:
  // Most tests below start from these weights: "a" 20 at index 0 and "b" 50 at index 1.
  RuleTest() {
    gen.default_DataToGeneration->emplace_back("a", 20);
    gen.default_DataToGeneration->emplace_back("b", 50);
  }
  float Weight(size_t i) { return gen.GetGeneratedValues().at(i).second; }
  String_WeightedGenerator gen;
};

struct PartsCase {
  const char* what;
  std::vector<Part> parts;
  float expected;  // weight of "a" (default 20)
};

class RuleArithmeticTest : public ::testing::TestWithParam<PartsCase> {};

TEST_P(RuleArithmeticTest, PartsActInOrderOnTheRunningWeight) {
  const PartsCase& c = GetParam();
  Rule rule(c.parts);
  // Running weight and default weight both start at 20, the base for every expected value in the
  // table.
  EXPECT_FLOAT_EQ(rule.AddRuleWeightToValue("a", 20, 20), c.expected) << c.what;
}

// Percent is taken of the default and not of the running weight: 20 + 10 + 10 = 40, where
// compounding would give 45. Set replaces what came before it, so order matters: set 0 then add 10
// gives 10, the reverse gives 0. An amount of -1 in a Set restores the default (20 + 7, then 20),
// while -2 is taken literally. Results are not held at 0: 20 - 30 = -10.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, RuleArithmeticTest,
    ::testing::Values(PartsCase{"percent of the default, twice", {{"a", 50, Kind::Percent}, {"a", 50, Kind::Percent}}, 40},
                      PartsCase{"set then add", {{"a", 0, Kind::Set}, {"a", 10, Kind::Constant}}, 10},
                      PartsCase{"add then set", {{"a", 10, Kind::Constant}, {"a", 0, Kind::Set}}, 0},
                      PartsCase{"set -1 is the default", {{"a", 7, Kind::Constant}, {"a", -1, Kind::Set}}, 20},
                      PartsCase{"set -2 is -2", {{"a", -2, Kind::Set}}, -2},
                      PartsCase{"negative constant", {{"a", -30, Kind::Constant}}, -10},
                      PartsCase{"unknown kind", {{"a", 99, static_cast<Kind>(7)}}, 20},
                      PartsCase{"other value", {{"b", 99, Kind::Set}}, 20}));

TEST_F(RuleTest, EachAddedRuleRecomputesFromTheDefaults) {
  // 20 → 30 → 40 → 20 → 25, and "b" untouched throughout.
  const std::vector<std::pair<Part, float>> steps = {{{"a", 10, Kind::Constant}, 30},
                                                     {{"a", 50, Kind::Percent}, 40},
                                                     {{"a", -1, Kind::Set}, 20},
                                                     {{"a", 5, Kind::Constant}, 25}};
  // The generator keeps the earlier rules, so each pass replays all of them from 20. Starting from
  // the last result instead would count the first rule again at the second step and give 50 in
  // place of 40.
  for (auto& [part, expected] : steps) {
    gen.AddRule(MakeRule({part}));
    EXPECT_FLOAT_EQ(Weight(0), expected);
    EXPECT_FLOAT_EQ(Weight(1), 50);
  }
}

TEST_F(RuleTest, RuleAddedTwiceActsTwiceUntilRemoved) {
  auto rule = MakeRule({{"a", 10, Kind::Constant}});
  gen.AddRule(rule);
  gen.AddRule(rule);
  EXPECT_FLOAT_EQ(Weight(0), 40);
  // RemoveRule takes away one addition, 40 to 30, while RemoveRuleFully below drops both that are
  // held by then and returns to 20.
  gen.RemoveRule(rule);
  EXPECT_FLOAT_EQ(Weight(0), 30);
  gen.AddRule(rule);
  gen.RemoveRuleFully(rule);
  EXPECT_FLOAT_EQ(Weight(0), 20);
}

TEST_F(RuleTest, DefaultRulesActOnlyFromTheFirstRuleChangeAndComeFirst) {
  gen.default_GenerationRules.push_back(MakeRule({{"a", 50, Kind::Set}}));
  // The first read sets up the weights without the default rules. The AddRule below brings them
  // in, set to 50 and then + 5 = 55; with the added rule first, the result would be 50.
  EXPECT_FLOAT_EQ(Weight(0), 20);
  gen.AddRule(MakeRule({{"a", 5, Kind::Constant}}));
  EXPECT_FLOAT_EQ(Weight(0), 55);
}

TEST_F(RuleTest, DriveAllWeightsToZeroLogsOnChoice) {
  // "a" falls to 20 - 30 = -10 and "b" to 0, so no entry can be drawn. The choice then gives the
  // first entry and logs the error.
  gen.AddRule(MakeRule({{"a", -30, Kind::Constant}, {"b", 0, Kind::Set}}));
  EXPECT_EQ(gen.GetGeneratedValue(), "a");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "All weight <= 0!"));
}

TEST_F(RuleTest, DuplicateValuesChainOnTheEarlierEntry) {
  String_WeightedGenerator dup;
  dup.default_DataToGeneration->emplace_back("a", 10);
  dup.default_DataToGeneration->emplace_back("a", 30);
  // The second entry's own default of 30 plays no part: it gets 15 plus 50% of the earlier entry's
  // 10, which is 20.
  dup.AddRule(MakeRule({{"a", 50, Kind::Percent}}));
  const auto values = dup.GetGeneratedValues();
  EXPECT_FLOAT_EQ(values[0].second, 15);  // 10 + 10% x 50
  EXPECT_FLOAT_EQ(values[1].second, 20);  // the earlier entry's 15, with its default 10
}

// With two rules the later duplicate holds only the last rule applied to the earlier entry's
// final weight: 10 → 11 → 13 for the first, then 13 + 2 for the second.
TEST_F(RuleTest, DuplicateValueKeepsOnlyTheLastRuleOverTheEarlierEntry) {
  String_WeightedGenerator dup;
  dup.default_DataToGeneration->emplace_back("a", 10);
  dup.default_DataToGeneration->emplace_back("a", 30);
  dup.AddRule(MakeRule({{"a", 1, Kind::Constant}}));
  dup.AddRule(MakeRule({{"a", 2, Kind::Constant}}));
  const auto values = dup.GetGeneratedValues();
  EXPECT_FLOAT_EQ(values[0].second, 13);
  EXPECT_FLOAT_EQ(values[1].second, 15);
}

TEST_F(RuleTest, SharedPartListShowsAtNextReapplicationAndCopiesAreDeep) {
  auto parts = std::make_shared<Rule::PartList>(Rule::PartList{{"a", 10, Kind::Constant}});
  // Built from the shared pointer, the rule uses the very list held in `parts`, while the copy
  // made next gets a list of its own.
  auto rule = std::make_shared<Rule>(parts);
  auto copy = std::make_shared<Rule>(*rule);
  gen.AddRule(rule);
  parts->at(0).changeWeight = 30;
  // Still 20 + 10, because the weights were computed when the rule was added. The edit to 30 shows
  // only after the next pass, as 20 + 30 = 50.
  EXPECT_FLOAT_EQ(Weight(0), 30);
  gen.RemoveRule(copy);  // not held: only re-applies
  EXPECT_FLOAT_EQ(Weight(0), 50);
  EXPECT_FLOAT_EQ(copy->changeWeightValue->at(0).changeWeight, 10);
}

TEST_F(RuleTest, RemotePartsReadFromJson) {
  auto parts = Engine::SdkJson::Deserialize<Rule::PartList>(
      R"([{"changeValue":"a","changeWeight":50,"changeType":5},{"changeValue":"b","changeWeight":-1,"changeType":10}])");
  ASSERT_TRUE(parts.has_value());
  ASSERT_EQ(parts->size(), 2u);
  EXPECT_EQ((*parts)[0].changeType, Kind::Percent);
  gen.AddRule(std::make_shared<Rule>(std::move(*parts)));
  // 20 + 50% of 20 = 30. For "b" the amount -1 gives back the default 50, as a Set does; a
  // Constant would have made it 49.
  EXPECT_FLOAT_EQ(Weight(0), 30);
  EXPECT_FLOAT_EQ(Weight(1), 50);
}

// Authored data holds the kind as its number; an unknown number is kept and changes nothing.
TEST_F(RuleTest, RecordPartKeepsAnUnknownKindThatChangesNothing) {
  Part part;
  ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(R"({"changeValue":"a","changeWeight":5,"changeType":3})", part));
  EXPECT_EQ(part.changeValue, "a");
  EXPECT_EQ(static_cast<int>(part.changeType), 3);
  // The second part shows that the rest of the rule still acts beside the unknown kind: 50 + 5% of
  // 50 = 52.5.
  gen.AddRule(MakeRule({part, {"b", 5, Kind::Percent}}));
  EXPECT_FLOAT_EQ(Weight(0), 20);
  EXPECT_FLOAT_EQ(Weight(1), 52.5f);
}

TEST_F(RuleTest, OwnerTakesBackEveryAdditionButNotOthers) {
  auto rule = MakeRule({{"a", 10, Kind::Constant}});
  gen.AddRule(rule);  // another owner's
  {
    AddedGeneratorRules<std::string> added;
    for (int i = 0; i < 3; ++i) added.Add(&gen, rule);
    // Four additions are held in total, one foreign and three owned: 20 + 4 x 10 = 60. When
    // `added` goes out of scope it removes its three one by one, leaving 30; removing the rule
    // fully would have left 20.
    EXPECT_FLOAT_EQ(Weight(0), 60);
    EXPECT_EQ(added.Count(&gen, rule), 3);
  }
  EXPECT_FLOAT_EQ(Weight(0), 30);
}

TEST_F(RuleTest, OwnerRemovesOneOfItsOwnAdditionsAndSkipsAGoneGenerator) {
  auto mine = MakeRule({{"a", 10, Kind::Constant}});
  auto other = MakeRule({{"a", 5, Kind::Constant}});
  gen.AddRule(other);
  AddedGeneratorRules<std::string> added;
  added.Add(&gen, mine);
  added.Add(&gen, mine);
  added.Remove(&gen, other);  // not this owner's addition
  // 20 + 5 + 10 + 10 = 45. The removal just above had no effect, because the helper acts only on
  // additions it recorded itself.
  EXPECT_FLOAT_EQ(Weight(0), 45);
  added.Remove(&gen, mine);
  EXPECT_FLOAT_EQ(Weight(0), 35);
  EXPECT_EQ(added.Count(&gen, mine), 1);
  {
    String_WeightedGenerator unloaded;
    unloaded.default_DataToGeneration->emplace_back("a", 1);
    // This generator is destroyed at the end of the block while `added` still has a record of it,
    // so RemoveAll must notice that it is gone before touching it.
    added.Add(&unloaded, mine);
  }
  added.RemoveAll();  // the unloaded asset is left alone
  EXPECT_FLOAT_EQ(Weight(0), 25);
  EXPECT_EQ(added.Count(&gen, mine), 0);
}

using ItemDataGeneratorTest = TestSupport::WorldTest;

TEST_F(ItemDataGeneratorTest, ValuesCompareByIdentity) {
  Core::Generation::ItemData_WeightedGenerator gen;
  ItemData first, second;
  first.type = second.type = ItemType::ToiletPaper;
  gen.default_DataToGeneration->emplace_back(Engine::Ptr<ItemData>(&first), 10);
  gen.default_DataToGeneration->emplace_back(Engine::Ptr<ItemData>(&second), 10);
  // Both items have the same type, but the part names `second` by pointer, so only that entry is
  // set to 0. The first keeps its 10 and is the only one that can be drawn.
  gen.AddRule(std::make_shared<WeightedGeneratorRuleBase<Engine::Ptr<ItemData>>>(
      std::vector<WeightedGenerationRulePartBase<Engine::Ptr<ItemData>>>{{&second, 0, Kind::Set}}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gen.GetGeneratedValue().get(), &first);
}

}  // namespace
