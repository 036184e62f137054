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
  EXPECT_FLOAT_EQ(rule.AddRuleWeightToValue("a", 20, 20), c.expected) << c.what;
}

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
  gen.RemoveRule(rule);
  EXPECT_FLOAT_EQ(Weight(0), 30);
  gen.AddRule(rule);
  gen.RemoveRuleFully(rule);
  EXPECT_FLOAT_EQ(Weight(0), 20);
}

TEST_F(RuleTest, DefaultRulesActOnlyFromTheFirstRuleChangeAndComeFirst) {
  gen.default_GenerationRules.push_back(MakeRule({{"a", 50, Kind::Set}}));
  EXPECT_FLOAT_EQ(Weight(0), 20);
  gen.AddRule(MakeRule({{"a", 5, Kind::Constant}}));
  EXPECT_FLOAT_EQ(Weight(0), 55);
}

TEST_F(RuleTest, DriveAllWeightsToZeroLogsOnChoice) {
  gen.AddRule(MakeRule({{"a", -30, Kind::Constant}, {"b", 0, Kind::Set}}));
  EXPECT_EQ(gen.GetGeneratedValue(), "a");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "All weight <= 0!"));
}

TEST_F(RuleTest, DuplicateValuesChainOnTheEarlierEntry) {
  String_WeightedGenerator dup;
  dup.default_DataToGeneration->emplace_back("a", 10);
  dup.default_DataToGeneration->emplace_back("a", 30);
  dup.AddRule(MakeRule({{"a", 50, Kind::Percent}}));
  const auto values = dup.GetGeneratedValues();
  EXPECT_FLOAT_EQ(values[0].second, 15);  // 10 + 10% x 50
  EXPECT_FLOAT_EQ(values[1].second, 20);  // the earlier entry's 15, with its default 10
}

TEST_F(RuleTest, SharedPartListShowsAtNextReapplicationAndCopiesAreDeep) {
  auto parts = std::make_shared<Rule::PartList>(Rule::PartList{{"a", 10, Kind::Constant}});
  auto rule = std::make_shared<Rule>(parts);
  auto copy = std::make_shared<Rule>(*rule);
  gen.AddRule(rule);
  parts->at(0).changeWeight = 30;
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
  EXPECT_FLOAT_EQ(Weight(0), 30);
  EXPECT_FLOAT_EQ(Weight(1), 50);
}

TEST_F(RuleTest, OwnerTakesBackEveryAdditionButNotOthers) {
  auto rule = MakeRule({{"a", 10, Kind::Constant}});
  gen.AddRule(rule);  // another owner's
  {
    AddedGeneratorRules<std::string> added;
    for (int i = 0; i < 3; ++i) added.Add(&gen, rule);
    EXPECT_FLOAT_EQ(Weight(0), 60);
    EXPECT_EQ(added.Count(&gen, rule), 3);
  }
  EXPECT_FLOAT_EQ(Weight(0), 30);
}

using ItemDataGeneratorTest = TestSupport::WorldTest;

TEST_F(ItemDataGeneratorTest, ValuesCompareByIdentity) {
  Core::Generation::ItemData_WeightedGenerator gen;
  ItemData first, second;
  first.type = second.type = ItemType::ToiletPaper;
  gen.default_DataToGeneration->emplace_back(Engine::Ptr<ItemData>(&first), 10);
  gen.default_DataToGeneration->emplace_back(Engine::Ptr<ItemData>(&second), 10);
  gen.AddRule(std::make_shared<WeightedGeneratorRuleBase<Engine::Ptr<ItemData>>>(
      std::vector<WeightedGenerationRulePartBase<Engine::Ptr<ItemData>>>{{&second, 0, Kind::Set}}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gen.GetGeneratedValue().get(), &first);
}

}  // namespace
