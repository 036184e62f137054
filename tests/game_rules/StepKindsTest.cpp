/*
 * Exercises three kinds of interaction step: a single transistor, a group of transistors judged by
 * a blueprint graph, and a step that adds a weight rule to a generator. For the group, a started
 * run evaluates the graph, whose nodes read the transistors' gates and write the verdict back into
 * the group; if it is not suitable, the group waits for a member to complete and evaluates again.
 * The rule step needs no waiting: it adds its rule and completes within the call, and destroying
 * it withdraws what it added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graph/Graph.h"
#include "game/BlueprintGraph/Graph/BlueprintGraph.h"
#include "game/BlueprintGraph/Nodes/AndNode.h"
#include "game/BlueprintGraph/Nodes/StartNode.h"
#include "game/BlueprintGraph/Nodes/TransistorBehaviorNode.h"
#include "game/BlueprintGraph/Nodes/TransistorGroupBehaviorNode.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactable/InteractionBehavior/StringRuleAdder_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/TransistorGroup_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"
#include "test_support/WorldFixture.h"

using namespace Core::BlueprintGraphLibrary;
using namespace Core::Interactable::InteractionBehavior;
using namespace Core::Generation;
using Engine::GameObject;
using Engine::Ptr;

namespace {

// A group over two transistors whose graph sets "suitable" to AND of both gates.
class TransistorGroupTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto go = GameObject::Create("Gate");
    t1 = GameObject::Create("T1")->AddComponent<Transistor_InteractionBehavior>();
    t2 = GameObject::Create("T2")->AddComponent<Transistor_InteractionBehavior>();
    // Both transistors are initialised before the group, whose own Init comes last, once the graph
    // and its stored references are in place.
    t1->Init();
    t2->Init();
    group = go->AddComponent<TransistorGroup_InteractionBehavior>();
    bp = go->AddComponent<BlueprintGraph>();
    group->blueprintGraph = bp;

    auto& start = asset.AddNode<StartNode>();
    auto& n1 = asset.AddNode<TransistorBehaviorNode>();
    auto& n2 = asset.AddNode<TransistorBehaviorNode>();
    auto& a1 = asset.AddNode<TransistorBehaviorNode::GetIsActive>();
    auto& a2 = asset.AddNode<TransistorBehaviorNode::GetIsActive>();
    auto& gate = asset.AddNode<AndNode>();
    auto& groupNode = asset.AddNode<TransistorGroupBehaviorNode>();
    auto& set = asset.AddNode<TransistorGroupBehaviorNode::SetSuitable>();
    // The value path is n1 and n2 to their GetIsActive nodes, on to inputs 0 and 1 of the AND, and
    // from there to the Value of SetSuitable; start only triggers that last node. With one gate
    // open the AND gives false.
    ASSERT_TRUE(asset.Connect(n1, "Out", a1, "In"));
    ASSERT_TRUE(asset.Connect(n2, "Out", a2, "In"));
    ASSERT_TRUE(asset.Connect(a1, "Out", gate, "In", {}, "0"));
    ASSERT_TRUE(asset.Connect(a2, "Out", gate, "In", {}, "1"));
    ASSERT_TRUE(asset.Connect(groupNode, "Out", set, "In"));
    ASSERT_TRUE(asset.Connect(gate, "Out", set, "Value"));
    ASSERT_TRUE(asset.Connect(start, "executes", set, "executed"));
    // The scene, not the shared asset, knows which steps the nodes stand for.
    Store(n1.id(), t1.get());
    Store(n2.id(), t2.get());
    Store(groupNode.id(), group.get());
    bp->graph = &asset;

    group->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { ++completions; });
    group->Init();
  }
  // Files an object under a node's id as the value of its Out port, which is where the connections
  // above take the transistor or group from.
  void Store(const std::string& id, Engine::Object* value) {
    auto node = std::make_shared<SerializedNode>();
    node->ObjectFieldSerialize("Out", Ptr<Engine::Object>(value));
    bp->serializedGraph.Set(id, node);
  }

  Engine::Graph::Graph asset;
  Ptr<Transistor_InteractionBehavior> t1, t2;
  Ptr<TransistorGroup_InteractionBehavior> group;
  Ptr<BlueprintGraph> bp;
  int completions = 0;
};

TEST_F(TransistorGroupTest, TakesItsTransistorsFromTheGraphInGraphOrder) {
  ASSERT_EQ(group->transistors.size(), 2u);
  EXPECT_EQ(group->transistors[0], t1);
  EXPECT_EQ(group->transistors[1], t2);
}

TEST_F(TransistorGroupTest, CompletesAtOnceWhenTheGraphSaysSuitable) {
  t1->ChangeActive(true, false);
  t2->ChangeActive(true, false);
  group->DoNeedInteraction();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(group->IsComplete());
  EXPECT_TRUE(group->isAllSuitable);
  group->DoCompleteInteraction();  // the owner's follow-up clears both flags
  EXPECT_FALSE(group->isAllSuitable);
  EXPECT_FALSE(group->isStartedBehavior);
}

TEST_F(TransistorGroupTest, LooksAgainOnlyWhenAMemberCompletesWhileStarted) {
  t1->ChangeActive(true, false);
  // t1 is open and t2 is not, so the AND is false and the group stays started without completing.
  group->DoNeedInteraction();
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(group->isAllSuitable);

  // A gate that merely opens is not seen until its own step completes.
  t2->isActive = true;
  EXPECT_EQ(completions, 0);
  t2->DoNeedInteraction();  // open: completes 0.01 s of real time later
  EXPECT_EQ(completions, 0);
  RunUntil([&] { return completions > 0; }, 1.0);
  EXPECT_EQ(completions, 1);

  // Finished by its owner: a member completing now changes nothing.
  group->DoCompleteInteraction();
  // DoCompleteInteraction has cleared the started flag, so t1's completion no longer makes the
  // group look at the graph. The 0.1 s below covers the 0.01 s an open transistor takes to
  // complete.
  t1->ChangeActive(true, false);
  t1->DoNeedInteraction();
  Advance(0.1);
  EXPECT_EQ(completions, 1);
}

TEST(TransistorTest, OpeningAStartedGateCompletesAtOnceAfterOnChanged) {
  Engine::World world(TestSupport::TestWorldSettings());
  auto t = GameObject::Create("T")->AddComponent<Transistor_InteractionBehavior>();
  t->Init();
  std::vector<std::string> order;
  t->OnChanged.Add([&](bool v) { order.push_back(v ? "changed on" : "changed off"); });
  t->OnCompleteInteraction.Add([&](InteractionBehaviorBase*) { order.push_back("complete"); });
  t->OnComplete.Add([&] { order.push_back("OnComplete"); });
  t->DoNeedInteraction();
  t->ChangeActive(false, true);
  t->ChangeActive(true, true);
  // Comparing the whole list checks the count as well as the order: closing reports a change but
  // completes nothing, and opening raises OnChanged before either completion event, with no time
  // advanced.
  EXPECT_EQ(order, (std::vector<std::string>{"changed off", "changed on", "complete", "OnComplete"}));
}

TEST_F(TransistorGroupTest, ADestroyedOpenTransistorCompletesNothing) {
  int completed = 0;
  t1->OnComplete.Add([&] { ++completed; });
  t1->ChangeActive(true, false);
  t1->DoNeedInteraction();
  // The open transistor is still inside its 0.01 s wait when it goes; the 0.1 s afterwards would
  // let a surviving timer fire.
  Engine::Object::DestroyImmediate(t1->gameObject());
  Advance(0.1);
  EXPECT_EQ(completed, 0);
}

class RuleStepTest : public TestSupport::WorldTest {
 protected:
  using Rule = WeightedGeneratorRuleBase<std::string>;
  void SetUp() override {
    WorldTest::SetUp();
    gen.default_DataToGeneration->emplace_back("a", 20);
    gen.default_DataToGeneration->emplace_back("b", 50);
    step = GameObject::Create("Adder")->AddComponent<StringRuleAdder_InteractionBehavior>();
    step->targetGenerator = &gen;
    step->addRule = plus10;
    step->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { ++completions; });
  }
  float WeightA() { return gen.GetGeneratedValues().at(0).second; }

  String_WeightedGenerator gen;
  std::shared_ptr<Rule> plus10 = std::make_shared<Rule>(Rule::PartList{{"a", 10, GenerationRuleCalculateType::Constant}});
  // Set replaces the weight reached so far, so its effect depends on its place among the added
  // rules.
  std::shared_ptr<Rule> setTo5 = std::make_shared<Rule>(Rule::PartList{{"a", 5, GenerationRuleCalculateType::Set}});
  Ptr<StringRuleAdder_InteractionBehavior> step;
  int completions = 0;
};

TEST_F(RuleStepTest, EveryRunAddsTheRuleAndCompletesAtOnce) {
  step->DoNeedInteraction();
  step->DoNeedInteraction();
  EXPECT_EQ(completions, 2);
  EXPECT_FLOAT_EQ(WeightA(), 40);
  step->ApplyRule();
  EXPECT_FLOAT_EQ(WeightA(), 50);
}

TEST_F(RuleStepTest, ChangedRuleActsFromTheNextRunAndTheOldOneStays) {
  step->DoNeedInteraction();
  step->ChangeRule(setTo5);
  EXPECT_FLOAT_EQ(WeightA(), 30);
  step->DoNeedInteraction();
  EXPECT_FLOAT_EQ(WeightA(), 5);  // 20 + 10, then set to 5
  step->ChangeRule(plus10);
  // Rules act in the order they were added: 20 + 10 = 30, set to 5, then + 10 = 15. Were Set
  // applied last, this would read 5.
  step->DoNeedInteraction();
  EXPECT_FLOAT_EQ(WeightA(), 15);
}

TEST_F(RuleStepTest, DestroyedStepTakesBackEveryAdditionSoReloadsDoNotDrift) {
  // Set masks the two additions before it, so the 5 alone would not reveal leftovers; the 20 after
  // destruction does. By then the current rule is setTo5, so the step has to withdraw the plus10
  // rules it added earlier as well, not just the rule it holds now.
  for (int load = 0; load < 3; ++load) {
    step->DoNeedInteraction();
    step->DoNeedInteraction();
    step->ChangeRule(setTo5);
    step->DoNeedInteraction();
    EXPECT_FLOAT_EQ(WeightA(), 5);
    Engine::Object::DestroyImmediate(step->gameObject());
    EXPECT_FLOAT_EQ(WeightA(), 20) << "load " << load;
    step = GameObject::Create("Adder")->AddComponent<StringRuleAdder_InteractionBehavior>();
    step->targetGenerator = &gen;
    step->addRule = plus10;
  }
}

TEST_F(RuleStepTest, MissingGeneratorIsReportedAndTheStepStillCompletes) {
  step->targetGenerator = nullptr;
  step->DoNeedInteraction();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "has no generator or rule to add"));
}

}  // namespace
