/*
 * Runs the interaction steps that create, swap, take and spawn items, and checks both where the
 * items end up and when each step reports completion. A test builds a step on the fixture, sets
 * its public fields, starts it with Run (or with Init and a direct call) and reads the result from
 * the holder, the customer's hands, the log and completedAt. An entry of 0.0 in completedAt means
 * the step completed inside its own start. Timing is table-driven; the other tests trace item
 * counts through one step kind each. A step that is run again is first closed with
 * DoCompleteInteraction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/core/Time.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/InvalidOperationException.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorToItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ChangeItemInActor_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/DisabletemProvider_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/EnableItemProvider_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/InteractableItemBehavior_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ItemAssemblyEnd_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ItemSpawn_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SpawnAndAddItem_InteractionBehavior.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "ServedCustomerFixture.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::Items::Item;

namespace {

// The table's factories are plain lambdas that take this type, so the fixture members they use
// must stay public.
class ItemCreationStepTest : public StepKit::ServedCustomerFixture {};

// ---- completion timings

struct TimingCase {
  // Becomes the last part of the test name, as in
  // Table/CreationTimingTest.CompletesAsItsKindSays/SpawnAndAdd, so it must be unique and limited
  // to letters, digits and underscores.
  const char* name;
  // A factory and not a finished step, because the table is built before a fixture object exists.
  std::function<Ptr<InteractionBehaviorBase>(ItemCreationStepTest&)> make;
  // Seconds after the start; 0 means inside the start.
  double completesAfter;
};

class CreationTimingTest : public ItemCreationStepTest, public ::testing::WithParamInterface<TimingCase> {};

// A non-zero completesAfter just selects the branch: the completion must then be missing when Run
// returns and present within the next 0.2 s. The exact delay is not measured.
TEST_P(CreationTimingTest, CompletesAsItsKindSays) {
  auto step = GetParam().make(*this);
  Time::SetTimeScale(0.0f);  // the delayed ones run on real time
  Run(*step);
  if (GetParam().completesAfter == 0.0) {
    EXPECT_EQ(completedAt, std::vector<double>{0.0});
  } else {
    EXPECT_TRUE(completedAt.empty());
  }
  // Twenty times the 0.01 s in the table, so delayed steps finish; for the immediate ones it would
  // expose a second completion.
  Advance(0.2);
  // The scale is set through a static call, so it is put back here; the checks above are non-fatal
  // and cannot skip this line.
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(completedAt.size(), 1u);
}

// Gives the factories one common return type, whatever step class they build.
Ptr<InteractionBehaviorBase> Base(InteractionBehaviorBase* step) { return Ptr<InteractionBehaviorBase>(step); }

// The last three rows set no fields on their steps, so they cover timing alone.
INSTANTIATE_TEST_SUITE_P(
    Table, CreationTimingTest,
    ::testing::Values(
        TimingCase{"SpawnAndAdd",
                   [](ItemCreationStepTest& f) {
                     auto s = f.NewStep<SpawnAndAddItem_InteractionBehavior>("Spawn");
                     s->itemsHolderBase = f.holder;
                     s->isUseGenerateItemBehavior = false;
                     s->itemDataToSpawn = &f.soda;
                     return Base(s.get());
                   },
                   0.0},
        TimingCase{"InteractableItem",
                   [](ItemCreationStepTest& f) {
                     auto s = f.NewStep<InteractableItemBehavior_InteractionBehavior>("Take");
                     // No item is put into the holder, so this row completes with nothing to take.
                     s->itemsHolder = f.holder;
                     return Base(s.get());
                   },
                   0.0},
        TimingCase{"ChangeItemInActor",
                   [](ItemCreationStepTest& f) { return Base(f.NewStep<ChangeItemInActor_InteractionBehavior>("Change").get()); },
                   0.01},
        TimingCase{"EnableProvider",
                   [](ItemCreationStepTest& f) { return Base(f.NewStep<EnableItemProvider_InteractionBehavior>("On").get()); },
                   0.01},
        TimingCase{"DisableProvider",
                   [](ItemCreationStepTest& f) { return Base(f.NewStep<DisabletemProvider_InteractionBehavior>("Off").get()); },
                   0.01}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

// ---- spawning into holders

TEST_F(ItemCreationStepTest, SpawnAndAddLaysALandedItemAndAFullHolderGetsNone) {
  // The holder starts empty and has two cells, so three runs give counts of 1, 2 and 2.
  auto step = NewStep<SpawnAndAddItem_InteractionBehavior>("Spawn");
  step->itemsHolderBase = holder;
  // With this off, the kind comes from itemDataToSpawn and no generator step is needed.
  step->isUseGenerateItemBehavior = false;
  step->itemDataToSpawn = &soda;
  Run(*step);
  // Fatal on purpose: the next line dereferences the first filled slot.
  ASSERT_EQ(holder->ItemCount(), 1);
  EXPECT_TRUE(holder->GetFirstSlotWithItem()->IsItemAvailable());
  step->DoCompleteInteraction();
  Run(*step);
  EXPECT_EQ(holder->ItemCount(), 2);
  step->DoCompleteInteraction();
  Run(*step);
  EXPECT_EQ(holder->ItemCount(), 2) << "no third item in two cells";
  // A full holder does not stall the step: the third run completes too. DoCompleteInteraction adds
  // no entries of its own, so three runs leave three.
  EXPECT_EQ(completedAt.size(), 3u);
  EXPECT_TRUE(log.Contains("has no free cell"));
}

TEST_F(ItemCreationStepTest, SpawnAndAddIntoTheCustomersHandsSkipsFullHandsSilently) {
  TestSupport::DropItem(*hands, bun);
  TestSupport::DropItem(*hands, bun);
  auto step = NewStep<SpawnAndAddItem_InteractionBehavior>("Spawn");
  // Targets the customer's hands, so itemsHolderBase stays unset.
  step->addMode = SpawnAndAddItem_InteractionBehavior::AddMode::Actor;
  step->isUseGenerateItemBehavior = false;
  step->itemDataToSpawn = &soda;
  Run(*step);
  // The soda test data is of type HotDog and the bun of type Bread; the counts in these tests go
  // by that type.
  EXPECT_EQ(hands->GetItemCount(ItemType::HotDog), 0);
  EXPECT_EQ(completedAt.size(), 1u);
  EXPECT_FALSE(log.Contains("has no free cell"));
}

TEST_F(ItemCreationStepTest, RestoringAPositionStillCreatesTheItemAndCompletesOnce) {
  auto step = NewStep<SpawnAndAddItem_InteractionBehavior>("Spawn");
  step->itemsHolderBase = holder;
  step->isUseGenerateItemBehavior = false;
  step->itemDataToSpawn = &soda;
  step->Init();
  // Called without a start before it, so this call alone must both create the item and report the
  // completion.
  step->CompleteImmediately();
  EXPECT_EQ(holder->ItemCount(), 1);
  EXPECT_EQ(completedAt.size(), 1u);
}

// ---- changing what the customer carries

TEST_F(ItemCreationStepTest, ChangeReplacesOneItemAndTheReplacedOneLeavesTheScene) {
  // Both handles are kept because the counts cannot tell which of the two equal buns was swapped;
  // the pool checks below show it was the first.
  auto first = TestSupport::DropItem(*hands, bun);
  auto second = TestSupport::DropItem(*hands, bun);
  auto step = NewStep<ChangeItemInActor_InteractionBehavior>("Change");
  // Each pair reads as carried kind, then replacement.
  step->changeItemData = {{&bun, &soda}};
  Run(*step);
  EXPECT_EQ(hands->GetItemCount(ItemType::HotDog), 1);
  EXPECT_EQ(hands->GetItemCount(ItemType::Bread), 1) << "one swap without isChangeAllItems";
  EXPECT_FALSE(Pool::IsSpawned(first->gameObject())) << "the replaced item went back to its pool";
  EXPECT_TRUE(Pool::IsSpawned(second->gameObject()));
}

// Pairs are applied in order and each changes one item. If a pair changed every match, bun and
// soda would become two sodas and then two buns, instead of one of each.
TEST_F(ItemCreationStepTest, ChangeAllSwapsOncePerPair) {
  TestSupport::DropItem(*hands, bun);
  TestSupport::DropItem(*hands, soda);
  auto step = NewStep<ChangeItemInActor_InteractionBehavior>("Change");
  step->changeItemData = {{&bun, &soda}, {&soda, &bun}};
  step->isChangeAllItems = true;
  Run(*step);
  // The bun becomes a soda; then the first soda (the one carried from the start) becomes a bun.
  EXPECT_EQ(hands->GetItemCount(ItemType::HotDog), 1);
  EXPECT_EQ(hands->GetItemCount(ItemType::Bread), 1);
  EXPECT_EQ(hands->ItemCount(), 2);
}

// ---- taking and using

TEST_F(ItemCreationStepTest, TakingWithoutALandedItemIsLoggedAndCompletes) {
  // The false leaves the item in the holder without landing it, so there is an item but none the
  // step may take.
  TestSupport::DropItem(*holder, soda, false);
  auto step = NewStep<InteractableItemBehavior_InteractionBehavior>("Take");
  step->itemsHolder = holder;
  Run(*step);
  EXPECT_EQ(completedAt, std::vector<double>{0.0});
  EXPECT_TRUE(log.Contains("finds no landed item"));
}

// ---- customer into item

TEST_F(ItemCreationStepTest, ActorToItemFromAnEmptyHolderFailsTheStart) {
  auto step = NewStep<ActorToItem_InteractionBehavior>("ToItem");
  step->translateMode = ActorToItem_InteractionBehavior::TranslateMode::FromHolder;
  step->fromHolder = holder;
  step->itemType = &soda;
  step->Init();
  EXPECT_THROW(step->DoNeedInteraction(), Core::Interactable::InvalidOperationException);
  EXPECT_TRUE(completedAt.empty());
  // EXPECT_THROW discards the exception, so the step is started again to read its message. This
  // relies on a failed start leaving the step able to fail the same way again.
  try {
    step->DoNeedInteraction();
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Holder Desk Items hasn't any items");
  }
}

TEST_F(ItemCreationStepTest, ActorToItemNeedsTheCarriedItemParts) {
  auto step = NewStep<ActorToItem_InteractionBehavior>("ToItem");
  step->itemType = &soda;
  step->itemsHolder = holder;
  step->Init();
  try {
    step->DoNeedInteraction();
    // Without this, a start that returns normally would skip the catch block and the test would
    // pass.
    ADD_FAILURE() << "expected the start to fail";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Actor Customer isn't TransferableCharacter!");
  }
}

}  // namespace

namespace {

// ---- spawners

TEST_F(ItemCreationStepTest, ItemSpawnHasTheSpawnerMakeOneItemAndCompletesInsideItsStart) {
  auto spawner = TestSupport::BuildSpawner(holder, &soda);
  auto step = NewStep<ItemSpawn_InteractionBehavior>("Spawn");
  step->itemSpawner = spawner;
  // Differs from the soda the spawner was built with, so the Bread count below proves that the
  // step's own kind is the one made.
  step->itemData = &bun;
  Run(*step);
  EXPECT_EQ(completedAt, std::vector<double>{0.0});
  EXPECT_EQ(holder->GetItemCount(ItemType::Bread), 1);
}

// The start makes the item and hides the listed parts, but time alone does not complete the step;
// taking the item out of the holder does, inside the RemoveItem call.
TEST_F(ItemCreationStepTest, AssemblyEndCompletesOnlyWhenTheFinishedItemIsTaken) {
  auto spawner = TestSupport::BuildSpawner(holder, &soda);
  auto shownPart = GameObject::Create("Shown part");
  auto step = NewStep<ItemAssemblyEnd_InteractionBehavior>("End");
  step->itemSpawner = spawner;
  step->itemData = &bun;
  step->referenceModel = desk.root->transform();
  step->hideOnComplete = {shownPart};
  Run(*step);
  // The part is already hidden when Run returns, well before the completion.
  EXPECT_FALSE(shownPart->activeSelf());
  Advance(1.0);
  EXPECT_TRUE(completedAt.empty());
  ASSERT_EQ(holder->ItemCount(), 1);
  holder->RemoveItem(holder->GetFirstItem().get());
  EXPECT_EQ(completedAt.size(), 1u);
}

}  // namespace
