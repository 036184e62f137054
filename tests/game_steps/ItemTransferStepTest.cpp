/*
 * Checks the steps that hand items from a character to a holder, from a holder to a character, or
 * remove them: when each one completes and what the holders contain afterwards. The base fixture
 * has a counter with a two-cell holder and a provider attached, and a hero with a three-cell
 * stack. A test creates a step, fills in its fields and starts it through Run, which stamps the
 * time that completions are measured from. Items are dropped and removed by hand, so the test
 * decides when a step gets what it waits for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StepKit.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/core/Time.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/MoveFakeItemFromCharacterToHolder_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveAllItemsFromHolder_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/TransferAllItemsFromCharacter_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/TransferAllItemsToCharacter_InteractionBehavior.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::Items::Item;
using StepKit::Carrier;

namespace {

class ItemTransferStepTest : public TestSupport::WorldTest {
 public:
  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::DefineItemKind(soda, {.type = ItemType::HotDog, .key = "transfer_soda"});
    place = GameObject::Create("Counter");
    holder = TestSupport::BuildItemHolder("Counter Items", 2, place->transform());
    provider = GameObject::Create("Counter Provider")->AddComponent<ItemProvider>();
    provider->transform()->SetParent(place->transform(), false);
    holder->AddProvider(provider.get());
    hero = GameObject::Create("Hero")->AddComponent<Carrier>();
    hero->stack = TestSupport::BuildItemHolder("Hero Stack", 3, hero->transform());
  }

  // The step comes back without Init, so a test can fill in its fields before Run calls it. The
  // listener records the time since the start, which is exactly 0.0 for a step that completes
  // inside DoNeedInteraction, as game time stands still within a frame.
  template <class T>
  Ptr<T> NewStep(const std::string& name) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(place->transform(), false);
    auto step = go->template AddComponent<T>();
    step->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) {
      completedAt.push_back(Time::timeAsDouble() - startedAt);
    });
    return step;
  }
  // startedAt has to be stamped before DoNeedInteraction: a step may complete inside that call,
  // and its listener subtracts startedAt at once. Stamped later, the time would be measured from
  // the previous run.
  void Run(InteractionBehaviorBase& step, Core::Characters::ICharacter* worker = nullptr) {
    step.Init();
    if (worker) step.SetContext(InteractionBehaviorContext(worker));
    startedAt = Time::timeAsDouble();
    step.DoNeedInteraction();
  }

  ItemData soda;
  Ptr<GameObject> place;
  Ptr<ItemHolder> holder;
  Ptr<ItemProvider> provider;
  Ptr<Carrier> hero;
  double startedAt = 0.0;
  std::vector<double> completedAt;
};

// ---- completion with nothing to move

struct EmptyCase {
  const char* name;
  std::function<Ptr<InteractionBehaviorBase>(ItemTransferStepTest&)> make;
  // Seconds after the start; 0 means inside the start.
  double completesAfter;
};

class EmptyCompletionTest : public ItemTransferStepTest, public ::testing::WithParamInterface<EmptyCase> {};

// A step listed with 0 must have completed when Run returns, and one with a delay must not have.
// The 0.2 s that follow let the delay end and would also expose a second completion.
TEST_P(EmptyCompletionTest, CompletesAsItsKindSays) {
  auto step = GetParam().make(*this);
  Run(*step, hero.get());
  if (GetParam().completesAfter == 0.0) {
    EXPECT_EQ(completedAt, std::vector<double>{0.0});
  } else {
    EXPECT_TRUE(completedAt.empty());
  }
  Advance(0.2);
  ASSERT_EQ(completedAt.size(), 1u);
  // Delays end on a frame, so at 60 frames a second 0.01 s is seen after about 0.0167 s, which the
  // tolerance covers.
  EXPECT_NEAR(completedAt[0], GetParam().completesAfter, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EmptyCompletionTest,
    ::testing::Values(
        EmptyCase{"FromCharacterCarryingNothing",
                  [](ItemTransferStepTest& f) {
                    auto s = f.NewStep<TransferAllItemsFromCharacter_InteractionBehavior>("From");
                    s->workItemsProvider = f.provider;
                    return Ptr<InteractionBehaviorBase>(s.get());
                  },
                  0.01},
        EmptyCase{"ToCharacterFromAnEmptyHolder",
                  [](ItemTransferStepTest& f) {
                    auto s = f.NewStep<TransferAllItemsToCharacter_InteractionBehavior>("To");
                    s->workItemsProvider = f.provider;
                    s->workItemsHolder = f.holder;
                    return Ptr<InteractionBehaviorBase>(s.get());
                  },
                  0.01},
        EmptyCase{"RemoveAllFromAnEmptyHolder",
                  [](ItemTransferStepTest& f) {
                    auto s = f.NewStep<RemoveAllItemsFromHolder_InteractionBehavior>("RemoveAll");
                    s->itemsHolder = f.holder;
                    s->removeMode = RemoveAllItemsFromHolder_InteractionBehavior::RemoveMode::Multiple;
                    return Ptr<InteractionBehaviorBase>(s.get());
                  },
                  0.0}),
    [](const ::testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.name); });

// With two items the first removal must leave the step waiting, and the second must complete it
// inside RemoveItem. No frame has passed since Run, so the recorded time is exactly 0.0, whereas a
// stack that was empty from the start takes 0.01 s.
TEST_F(ItemTransferStepTest, TakingEverythingRunsTheProviderUntilTheLastItemLeaves) {
  auto step = NewStep<TransferAllItemsFromCharacter_InteractionBehavior>("From");
  step->workItemsProvider = provider;
  auto first = TestSupport::DropItem(*hero->stack, soda);
  auto second = TestSupport::DropItem(*hero->stack, soda);
  Run(*step, hero.get());
  EXPECT_EQ(provider->ProviderType(), Core::InteractableItems::ProviderType::Input);
  EXPECT_TRUE(provider->IsWork());
  hero->stack->RemoveItem(first.get());
  EXPECT_TRUE(completedAt.empty());
  hero->stack->RemoveItem(second.get());
  EXPECT_EQ(completedAt, std::vector<double>{0.0}) << "at once, with the last item";
  step->DoCompleteInteraction();
  EXPECT_FALSE(provider->IsWork());
}

// Both modes use the same holder and provider, so each pass has to end with the provider stopped
// and the holder empty for the next one to start alike.
TEST_F(ItemTransferStepTest, GivingCompletesAfterTheFirstItemInSingleAndTheLastInMultiple) {
  for (auto mode : {TransferAllItemsToCharacter_InteractionBehavior::TransferMode::Single,
                    TransferAllItemsToCharacter_InteractionBehavior::TransferMode::Multiple}) {
    completedAt.clear();
    auto step = NewStep<TransferAllItemsToCharacter_InteractionBehavior>("To");
    step->workItemsProvider = provider;
    step->workItemsHolder = holder;
    step->mode = mode;
    auto first = TestSupport::DropItem(*holder, soda);
    auto second = TestSupport::DropItem(*holder, soda);
    Run(*step, hero.get());
    EXPECT_TRUE(provider->IsWork());
    holder->RemoveItem(first.get());
    Advance(0.1);
    const bool single = mode == TransferAllItemsToCharacter_InteractionBehavior::TransferMode::Single;
    EXPECT_EQ(completedAt.size(), single ? 1u : 0u);
    if (!single) {
      // Unlike the step that takes from a character, this one does not complete inside the removal
      // of the last item but a short delay later.
      holder->RemoveItem(second.get());
      EXPECT_TRUE(completedAt.empty()) << "0.01 s after the last item";
      Advance(0.1);
      EXPECT_EQ(completedAt.size(), 1u);
    }
    step->DoCompleteInteraction();
    EXPECT_FALSE(provider->IsWork());
    // Single mode leaves the second item behind. It would occupy one of the two cells, and the
    // next pass could not drop both its items.
    if (single) holder->RemoveItem(second.get());
  }
}

// ---- removal

TEST_F(ItemTransferStepTest, RemoveItemWaitsForALandedItemAndCompletesInTheFrameItTakesIt) {
  auto step = NewStep<RemoveItem_InteractionBehavior>("Remove");
  step->itemsHolderBase = holder;
  step->isUseGenerateItemBehavior = false;
  step->itemDataToRemove = &soda;
  auto flying = TestSupport::DropItem(*holder, soda, false);
  Run(*step);
  Advance(0.2);
  EXPECT_TRUE(completedAt.empty()) << "an item in the air is not taken";
  TestSupport::LandItem(*holder, flying.get());
  Step(1);
  EXPECT_EQ(completedAt.size(), 1u);
  EXPECT_TRUE(holder->IsEmpty());
  EXPECT_FALSE(Pool::IsSpawned(flying->gameObject())) << "despawned through its despawnable part";
}

// Traced with two items: the start takes one and leaves 1, the next frame takes the other and
// leaves 0 without completing, and the frame after that finds nothing left and completes. An empty
// holder is in that last state from the start, so there the step completes at 0.
TEST_F(ItemTransferStepTest, RemoveAllTakesOneLandedItemAFrameInMultiple) {
  auto step = NewStep<RemoveAllItemsFromHolder_InteractionBehavior>("RemoveAll");
  step->itemsHolder = holder;
  step->removeMode = RemoveAllItemsFromHolder_InteractionBehavior::RemoveMode::Multiple;
  TestSupport::DropItem(*holder, soda);
  TestSupport::DropItem(*holder, soda);
  Run(*step);
  EXPECT_EQ(holder->ItemCount(), 1) << "the first inside the start";
  Step(1);
  EXPECT_EQ(holder->ItemCount(), 0);
  EXPECT_TRUE(completedAt.empty());
  Step(1);
  EXPECT_EQ(completedAt.size(), 1u);
}

// ---- the fake item

class FakeItemTest : public ItemTransferStepTest {
 protected:
  // The customer starts half a unit from the desk's slot and needs the two frames to become its
  // current actor. If that check fails, GoogleTest skips the test body, so step is not used while
  // still null.
  void SetUp() override {
    ItemTransferStepTest::SetUp();
    desk = TestSupport::BuildPlace<Core::Interactable::InteractablePlace>({.name = "Desk", .slots = 1, .areaAndPile = false});
    customer = TestSupport::NewCustomer("Customer", Vector3(0, 0, -0.5f));
    auto hands = TestSupport::BuildCharacterItemHolder("Hands", 2, customer->transform());
    customer->itemsHolder = hands;
    TestSupport::SendTo(*customer, desk.slots[0].get());
    Step(2);
    ASSERT_EQ(customer.get(), desk.place->CurrentActor());
    auto go = GameObject::Create("Fake");
    go->transform()->SetParent(desk.root->transform(), false);
    step = go->AddComponent<MoveFakeItemFromCharacterToHolder_InteractionBehavior>();
    step->targetHolder = holder;
    step->fakeItemData = &soda;
    step->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { completedAt.push_back(Time::timeAsDouble() - startedAt); });
  }
  TestSupport::PlaceParts desk;
  Ptr<Core::Characters::Actors::Actor> customer;
  Ptr<MoveFakeItemFromCharacterToHolder_InteractionBehavior> step;
};

// Three moments are told apart: the cell is filled inside the start, the step completes after
// about 0.01 s, and the item becomes available once it has landed, which is checked 0.35 s after
// the start.
TEST_F(FakeItemTest, TheItemIsHeldAtOnceButAvailableOnlyAfterItsJump) {
  Run(*step);
  ASSERT_EQ(holder->ItemCount(), 1);
  auto* cell = holder->GetFirstSlotWithItem();
  EXPECT_FALSE(cell->IsItemAvailable());
  Advance(0.05);
  EXPECT_EQ(completedAt.size(), 1u) << "0.01 s after the start, the item still in the air";
  EXPECT_FALSE(cell->IsItemAvailable());
  Advance(0.3);
  EXPECT_TRUE(cell->IsItemAvailable());
}

// Waiting moves the completion to the end of the flight: none at 0.1 s, one by 0.3 s, recorded
// near 0.2 s.
TEST_F(FakeItemTest, WaitingForTheFlightCompletesAfterTheLanding) {
  step->isWaitItemAnimation = true;
  Run(*step);
  Advance(0.1);
  EXPECT_TRUE(completedAt.empty());
  Advance(0.2);
  ASSERT_EQ(completedAt.size(), 1u);
  EXPECT_NEAR(completedAt[0], 0.2, 0.04);
}

// Two drops fill the holder. Although waiting is on, there is no flight to wait for, so completion
// must come within 0.1 s, sooner than a landing would.
TEST_F(FakeItemTest, AFullHolderGetsNoItemAndTheStepStillCompletes) {
  step->isWaitItemAnimation = true;
  TestSupport::DropItem(*holder, soda);
  TestSupport::DropItem(*holder, soda);
  Run(*step);
  EXPECT_EQ(holder->ItemCount(), 2);
  EXPECT_TRUE(log.Contains("has no free cell"));
  Advance(0.1);
  EXPECT_EQ(completedAt.size(), 1u);
  // The pooled item taken for it went back: the next take reuses it.
  auto reused = Pool::Spawn<Item>(soda.itemTemplate, Vector3(0.0f), Quat::identity);
  ASSERT_TRUE(reused);
  EXPECT_EQ(holder->SlotOf(reused.get()), nullptr);
}

}  // namespace
