/*
 * Checks interaction steps that add weight rules to a generator, chiefly the one that picks a rule
 * by the kind of item the customer at a place is carrying. The fixture puts a customer with an
 * item stack at a desk and hangs the step under that desk; a test drops items, runs the step and
 * reads the resulting weight of the first generator entry. The generator outlives each step, so
 * whatever a step fails to take back shows up in the next reading. The last test runs the sister
 * steps over item data and item types in a world of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/AddStringRuleByItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ItemDataRuleAdder_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ItemTypeRuleAdder_InteractionBehavior.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Core::Interactable::InteractionBehavior;
using namespace Core::Generation;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

class RuleByItemStepTest : public TestSupport::WorldTest {
 protected:
  using Rule = WeightedGeneratorRuleBase<std::string>;
  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::DefineItemKind(soda, {.type = ItemType::HotDog, .key = "test_soda"});
    TestSupport::DefineItemKind(bun, {.type = ItemType::Bread, .key = "test_bun"});
    gen.default_DataToGeneration->emplace_back("sauna", 20);
    gen.default_DataToGeneration->emplace_back("pool", 50);
    place = TestSupport::BuildPlace<Core::Interactable::InteractablePlace>({.name = "Desk", .slots = 1, .areaAndPile = false});
    customer = TestSupport::NewCustomer("Customer", place.slots[0]->transform()->position() + Vector3(0, 0, -0.5f));
    stack = TestSupport::BuildCharacterItemHolder("Stack", 3, customer->transform());
    stack->SetItemsFilter(ItemType::Any);
    customer->itemsHolder = stack;
    TestSupport::SendTo(*customer, place.slots[0].get());
    Step(2);
    NewStep();
  }
  // Builds the object inactive so that the generator, rules and listener are in place before
  // activation and Init. A test that destroys the step calls this again to get a fresh one on the
  // same generator.
  void NewStep() {
    auto go = GameObject::Create("By Item");
    go->SetActive(false);
    go->transform()->SetParent(place.root->transform(), false);
    step = go->AddComponent<AddStringRuleByItem_InteractionBehavior>();
    step->targetGenerator = &gen;
    // Two entries name soda, and the table built from this list is keyed by item type: HotDog
    // keeps plus10, Bread gets plus5, and the third entry has no effect.
    step->rules = {{&soda, plus10}, {&bun, plus5}, {&soda, plus5}};
    step->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { ++completions; });
    go->SetActive(true);
    step->Init();
  }
  // Index 0 is sauna because SetUp adds it before pool.
  float Sauna() { return gen.GetGeneratedValues().at(0).second; }

  ItemData soda, bun;
  String_WeightedGenerator gen;
  std::shared_ptr<Rule> plus10 = std::make_shared<Rule>(Rule::PartList{{"sauna", 10, GenerationRuleCalculateType::Constant}});
  std::shared_ptr<Rule> plus5 = std::make_shared<Rule>(Rule::PartList{{"sauna", 5, GenerationRuleCalculateType::Constant}});
  TestSupport::PlaceParts place;
  Ptr<Core::Characters::Actors::Actor> customer;
  Ptr<Core::Characters::CharacterItemHolder> stack;
  Ptr<AddStringRuleByItem_InteractionBehavior> step;
  int completions = 0;
};

TEST_F(RuleByItemStepTest, EachCarriedItemAddsItsKindsRuleAndTheStepCompletes0_01sLater) {
  ASSERT_EQ(2u, step->rulesTable.size());
  EXPECT_EQ(plus10, step->rulesTable.at(ItemType::HotDog));  // the first entry of a kind counts
  TestSupport::DropItem(*stack, soda);
  TestSupport::DropItem(*stack, soda);
  TestSupport::DropItem(*stack, bun);
  step->DoNeedInteraction();
  // 20 + 10 + 10 for the two sodas + 5 for the bun = 45.
  EXPECT_FLOAT_EQ(45.0f, Sauna());
  EXPECT_EQ(2, step->AddedCount(plus10));
  EXPECT_EQ(0, completions);
  Advance(0.02);
  EXPECT_EQ(1, completions);
}

TEST_F(RuleByItemStepTest, ACustomerCarryingNothingAddsNothingAndStillCompletes) {
  step->DoNeedInteraction();
  EXPECT_FLOAT_EQ(20.0f, Sauna());
  Advance(0.02);
  EXPECT_EQ(1, completions);
}

TEST_F(RuleByItemStepTest, TheDelayRunsOnGameTime) {
  Engine::Time::SetTimeScale(0.0f);
  step->DoNeedInteraction();
  Advance(0.5);
  EXPECT_EQ(0, completions);
  // The run begun while time stood still is still pending, so it completes without a second call.
  Engine::Time::SetTimeScale(1.0f);
  Advance(0.02);
  EXPECT_EQ(1, completions);
}

// The generator is a shared asset: rules the step leaves behind would pile up over reloads.
TEST_F(RuleByItemStepTest, ADestroyedStepTakesBackEveryRuleItAdded) {
  TestSupport::DropItem(*stack, soda);
  for (int load = 0; load < 3; ++load) {
    step->DoNeedInteraction();
    step->DoNeedInteraction();
    step->AddRule(plus5);
    // Two runs with one soda in the stack give 20 + 10 + 10 = 40, and the direct AddRule brings
    // 45. The soda is dropped only once, so the stack must keep it between runs and loads.
    EXPECT_FLOAT_EQ(45.0f, Sauna());
    GameObject::DestroyImmediate(step->gameObject());
    EXPECT_FLOAT_EQ(20.0f, Sauna()) << "load " << load;
    NewStep();
  }
}

TEST(GenericRuleAdderKindsTest, AddOverItemDataAndItemTypes) {
  Engine::World world(TestSupport::TestWorldSettings());
  ItemData soda;
  soda.type = ItemType::HotDog;
  ItemData_WeightedGenerator byData;
  byData.default_DataToGeneration->emplace_back(Ptr<ItemData>(&soda), 20);
  using DataRule = WeightedGeneratorRuleBase<Ptr<ItemData>>;
  auto dataStep = GameObject::Create("Data")->AddComponent<ItemDataRuleAdder_InteractionBehavior>();
  dataStep->targetGenerator = &byData;
  dataStep->addRule = std::make_shared<DataRule>(DataRule::PartList{{Ptr<ItemData>(&soda), 10, GenerationRuleCalculateType::Constant}});
  for (int i = 0; i < 3; ++i) dataStep->DoNeedInteraction();
  EXPECT_FLOAT_EQ(50.0f, byData.GetGeneratedValues().at(0).second);  // three times the constant
  GameObject::DestroyImmediate(dataStep->gameObject());
  EXPECT_FLOAT_EQ(20.0f, byData.GetGeneratedValues().at(0).second);

  auto typeStep = GameObject::Create("Type")->AddComponent<ItemTypeRuleAdder_InteractionBehavior>();
  int completions = 0;
  typeStep->OnCompleteInteraction.Add([&](InteractionBehaviorBase*) { ++completions; });
  // No Advance follows here: unlike the step by carried item, this one completes within the call.
  typeStep->DoNeedInteraction();  // no generator: reported, completes anyway
  EXPECT_EQ(1, completions);
}

}  // namespace
