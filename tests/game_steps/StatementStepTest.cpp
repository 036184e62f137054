/*
 * Tests steps that choose between two branch steps by a condition: generic statements, which
 * decide by an item count or a drawn item, and an older one, which looks for kinds of item in a
 * holder or on the customer. Branches and statement write to one journal, so comparing it checks
 * both the choice and the order of start, completion and follow-up. The tests call Init before the
 * first start and finish with DoCompleteInteraction where the follow-up matters. A generic
 * statement passes that last call on to its branch; the older one does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StepKit.h"
#include "engine/core/Core.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/Interactable/InteractionBehavior/If_ItemsHolderHasItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/If_MatchGeneratedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/If_MoreEqualItemsCount_InteractionBehavior.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;
using Core::Characters::Assistants::ItemsCarrierTask;
using StepKit::LoggedStep;

namespace {

// A branch step that asks for one item while it runs.
class AskingStep : public LoggedStep, public Core::Interactions::INeedInteraction_Item {
 public:
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return need; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return done; }
  // Replaces whatever the list held, so a caller who asks this step gets exactly one task.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    tasks = {Task()};
    return true;
  }
  Engine::Transform* AssistantPoint() const override { return transform(); }
  void DoNeedInteraction() override {
    // Raised ahead of the base start, so the request is out before the branch logs its start or,
    // with completeOnStart, completes.
    need.Invoke(Task());
    LoggedStep::DoNeedInteraction();
  }
  ItemsCarrierTask Task() { return {Engine::Ptr<Core::Interactions::INeedInteraction_Item>(this), nullptr, ItemType::HotDog}; }
  Engine::Event<ItemsCarrierTask> need, done;
};

class StatementStepTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::DefineItemKind(soda, {.type = ItemType::HotDog, .key = "test_soda"});
    TestSupport::DefineItemKind(bun, {.type = ItemType::Bread, .key = "test_bun"});
    yes = Branch<LoggedStep>("Yes");
    no = Branch<LoggedStep>("No");
  }
  template <class T>
  Ptr<T> Branch(const std::string& name) {
    auto step = GameObject::Create(name)->AddComponent<T>();
    step->journal = &journal;
    return step;
  }
  template <class T>
  Ptr<T> Statement(ConditionType type = ConditionType::IF_ELSE) {
    auto step = GameObject::Create("If")->AddComponent<T>();
    step->conditionType = type;
    step->trueAction.interactionBehavior = yes.get();
    step->falseAction.interactionBehavior = no.get();
    // The position of this entry shows when the statement completed: between "start Yes" and
    // "after Yes" means after the branch began but before its follow-up.
    step->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { journal.push_back("statement complete"); });
    return step;
  }

  ItemData soda, bun;
  Ptr<LoggedStep> yes, no;
  std::vector<std::string> journal;
};

// ---- Generic statements --------------------------------------------------------------------

struct BranchCase {
  ConditionType type;
  bool holds;
  std::vector<std::string> journal;  // up to the owner's follow-up
};

class BranchTableTest : public StatementStepTest, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(BranchTableTest, RunsTheBranchOfTheConditionAndCompletesWithIt) {
  const BranchCase c = GetParam();
  auto holder = TestSupport::BuildItemHolder("Tray", 3);
  holder->SetItemsFilter(ItemType::Any);
  auto statement = Statement<If_MoreEqualItemsCount_InteractionBehavior>(c.type);
  statement->itemsHolder = holder;
  // The holder has one item and the condition asks for at most the expected count: 1 against 1
  // holds, 1 against 0 does not.
  statement->expectedCount = c.holds ? 1 : 0;
  TestSupport::DropItem(*holder, soda);
  statement->Init();
  // Both branches are initialised once, whichever runs later, because the condition is not decided
  // until the statement starts.
  EXPECT_EQ(1, yes->inits);
  EXPECT_EQ(1, no->inits);
  statement->DoNeedInteraction();
  // With IF and a false condition no branch is chosen, and the statement has already completed
  // during its own start. Otherwise it waits, and completing the branch is what completes it.
  if (statement->CurrentAction()) statement->CurrentAction()->GetObject()->CompleteInteraction();
  // Lets the chosen branch do its follow-up, the "after" entry, and then drops it, so that
  // CurrentAction is null before another start.
  statement->DoCompleteInteraction();
  EXPECT_EQ(c.journal, journal);
  EXPECT_EQ(nullptr, statement->CurrentAction());
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, BranchTableTest,
    ::testing::Values(BranchCase{ConditionType::IF_ELSE, true, {"start Yes", "statement complete", "after Yes"}},
                      BranchCase{ConditionType::IF_ELSE, false, {"start No", "statement complete", "after No"}},
                      BranchCase{ConditionType::IF, true, {"start Yes", "statement complete", "after Yes"}},
                      BranchCase{ConditionType::IF, false, {"statement complete"}}));

TEST_F(StatementStepTest, ABranchCompletingAtOnceCompletesTheStatementInsideItsStart) {
  // The completion now arrives while the statement is still inside its own start, so it has to be
  // listening to the branch before it starts it.
  yes->completeOnStart = true;
  Core::Generation::ItemData_WeightedGenerator generator;
  // The only entry in the generator, so the draw can give nothing but soda and the test does not
  // depend on chance.
  generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&soda), 1.0f);
  auto generate = GameObject::Create("Draw")->AddComponent<GenerateItem_InteractionBehavior>();
  generate->itemType_WeightedGenerator = &generator;
  generate->Init();
  auto statement = Statement<If_MatchGeneratedItem_InteractionBehavior>();
  statement->generatedItem = generate;
  statement->expectedItemData = &soda;
  statement->Init();
  statement->DoNeedInteraction();
  EXPECT_EQ((std::vector<std::string>{"start Yes", "statement complete"}), journal);
  EXPECT_TRUE(statement->IsComplete());

  journal.clear();
  statement->DoCompleteInteraction();
  // The condition is decided anew at each start: soda does not match bun, so No runs this time. No
  // does not complete by itself, hence no "statement complete" follows its start.
  statement->expectedItemData = &bun;
  statement->DoNeedInteraction();
  EXPECT_EQ((std::vector<std::string>{"after Yes", "start No"}), journal);
}

struct CountCase {
  int items;
  // Replaces the count test instead of adding to it. With an expected count of 2 and room for 3,
  // two items fail although 2 is within the count, and three pass although 3 is above it.
  bool isFull;
  bool holds;
};

class CountTableTest : public StatementStepTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountTableTest, HoldsForAtMostTheExpectedCountOrAFullHolder) {
  const CountCase c = GetParam();
  auto holder = TestSupport::BuildItemHolder("Tray", 3);
  holder->SetItemsFilter(ItemType::Any);
  for (int i = 0; i < c.items; ++i) TestSupport::DropItem(*holder, soda);
  auto statement = Statement<If_MoreEqualItemsCount_InteractionBehavior>();
  statement->itemsHolder = holder;
  statement->expectedCount = 2;
  statement->isFull = c.isFull;
  statement->Init();
  statement->DoNeedInteraction();
  EXPECT_EQ(c.holds ? "start Yes" : "start No", journal.at(0));
}

INSTANTIATE_TEST_SUITE_P(Counts, CountTableTest,
                         ::testing::Values(CountCase{0, false, true}, CountCase{1, false, true}, CountCase{2, false, true},
                                           CountCase{3, false, false}, CountCase{2, true, false},
                                           CountCase{3, true, true}));

TEST_F(StatementStepTest, TheBranchesRequestsAreRaisedAsTheStatementsOwn) {
  auto asking = Branch<AskingStep>("Ask");
  auto statement = GameObject::Create("If")->AddComponent<If_MatchGeneratedItem_InteractionBehavior>();
  statement->trueAction.interactionBehavior = yes.get();
  statement->falseAction.interactionBehavior = asking.get();
  statement->Init();
  // Only the branch that implements the item request interface is gathered; Yes is a plain
  // LoggedStep and is left out.
  ASSERT_EQ(1u, statement->needItemBehaviors.size());
  int relayed = 0;
  statement->OnInteractionNeed_Item().Add([&](ItemsCarrierTask) { ++relayed; });
  statement->DoNeedInteraction();  // no generator: false
  EXPECT_EQ(1, relayed);
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_TRUE(statement->TryGetNeedItem(tasks));
  EXPECT_EQ(1u, tasks.size());
  // The task comes from the asking branch, but the point is the statement's own transform, so
  // whoever serves the request is led to the statement and not to the branch.
  EXPECT_EQ(statement->transform(), statement->AssistantPoint());
}

// ---- The older statement -------------------------------------------------------------------

struct OlderCase {
  std::string name;
  If_ItemsHolderHasItem_InteractionBehavior::EItemsSource source;
  // The answer that is wanted: true holds when one of the kinds is found, false when none is. With
  // one soda, the kind Any and false here, the soda is found and the No branch runs.
  bool hasItem;
  ItemType expected;
  int sodas;        // in the holder (scene or customer)
  bool customerIsItem;
  bool holds;
};

class OlderStatementTest : public StatementStepTest, public ::testing::WithParamInterface<OlderCase> {};

TEST_P(OlderStatementTest, AnswersWhetherOneOfTheKindsIsPresent) {
  const OlderCase c = GetParam();
  using Source = If_ItemsHolderHasItem_InteractionBehavior::EItemsSource;
  auto place = TestSupport::BuildPlace<Core::Interactable::InteractablePlace>({.name = "Desk", .slots = 1, .areaAndPile = false});
  auto customer = TestSupport::NewCustomer("Customer", place.slots[0]->transform()->position() + Vector3(0, 0, -0.5f));
  auto holder = TestSupport::BuildCharacterItemHolder("Tray", 3);
  holder->SetItemsFilter(ItemType::Any);
  // One holder serves as the scene's and as the customer's, so itemsSource alone decides by which
  // way the statement gets to it.
  customer->itemsHolder = holder;
  // Makes the customer himself an item, which is what the ItemActor cases look for: as a HotDog he
  // matches Any but not Bread.
  if (c.customerIsItem) customer->gameObject()->AddComponent<Core::InteractableItems::Items::Item>()->SetType(ItemType::HotDog);
  TestSupport::SendTo(*customer, place.slots[0].get());
  Step(2);
  // Fatal, since the Actor and ItemActor sources have nothing to look at until the customer is the
  // desk's current one.
  ASSERT_EQ(customer.get(), place.place->CurrentActor());
  for (int i = 0; i < c.sodas; ++i) TestSupport::DropItem(*holder, soda);

  auto go = GameObject::Create("If");
  // Standing under the desk's root ties the statement to that desk, and through it to the customer
  // being served.
  go->transform()->SetParent(place.root->transform(), false);
  auto statement = go->AddComponent<If_ItemsHolderHasItem_InteractionBehavior>();
  statement->itemsSource = c.source;
  statement->itemsHolder = holder;
  statement->hasItem = c.hasItem;
  statement->expectedItem = c.expected;
  statement->trueAction = yes.get();
  statement->falseAction = no.get();
  EXPECT_EQ(c.source == Source::Scene, statement->IsSceneItemsSource());
  statement->Init();
  statement->DoNeedInteraction();
  EXPECT_EQ(c.holds ? "start Yes" : "start No", journal.at(0)) << c.name;
}

using Src = If_ItemsHolderHasItem_InteractionBehavior::EItemsSource;
INSTANTIATE_TEST_SUITE_P(
    Sources, OlderStatementTest,
    ::testing::Values(OlderCase{"EmptySceneHolderHasNoAny", Src::Scene, false, ItemType::Any, 0, false, true},
                      OlderCase{"FilledSceneHolderHasAny", Src::Scene, false, ItemType::Any, 1, false, false},
                      OlderCase{"SceneHolderWithTheKind", Src::Scene, true, ItemType::HotDog, 1, false, true},
                      OlderCase{"SceneHolderWithoutTheKind", Src::Scene, true, ItemType::Bread, 1, false, false},
                      OlderCase{"CustomersHolderWithTheKind", Src::Actor, true, ItemType::HotDog, 2, false, true},
                      OlderCase{"CustomerAsAnyItem", Src::ItemActor, true, ItemType::Any, 0, true, true},
                      OlderCase{"CustomerAsAnotherItem", Src::ItemActor, true, ItemType::Bread, 0, true, false},
                      OlderCase{"CustomerNotAnItem", Src::ItemActor, true, ItemType::Any, 0, false, false},
                      OlderCase{"CustomerNotAnItemWithoutWanting", Src::ItemActor, false, ItemType::Any, 0, false, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(StatementStepTest, TheOlderStatementCompletesAtOnceOnAnEmptyBranchAndNeverFinishesItsBranch) {
  auto holder = TestSupport::BuildItemHolder("Tray", 1);
  auto statement = GameObject::Create("If")->AddComponent<If_ItemsHolderHasItem_InteractionBehavior>();
  statement->itemsHolder = holder;
  statement->additionalItems = {ItemType::Bread};
  // expectedItem has not been set, so its default Any comes first and the additional kinds follow
  // it.
  EXPECT_EQ((std::vector<ItemType>{ItemType::Any, ItemType::Bread}), statement->ExpectedItems());
  statement->trueAction = yes.get();
  statement->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { journal.push_back("statement complete"); });
  statement->Init();
  statement->DoNeedInteraction();  // empty holder: false, and no false branch
  EXPECT_EQ((std::vector<std::string>{"statement complete"}), journal);

  journal.clear();
  // The holder is still empty, so asking for absence turns the answer from false to true and Yes
  // runs.
  statement->hasItem = false;
  statement->DoNeedInteraction();
  yes->CompleteInteraction();
  // Adds nothing to the journal: a generic statement would produce "after Yes" here, while this
  // one only starts its branch and completes along with it.
  statement->DoCompleteInteraction();
  EXPECT_EQ((std::vector<std::string>{"start Yes", "statement complete"}), journal);
}

}  // namespace
