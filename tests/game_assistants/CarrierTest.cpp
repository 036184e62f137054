// The single-item carrier: which task and source it chooses, the rotation of a kind without stock
// and its 0.1 s retry, waking on a spawned kind, completions, and the two ways of getting rid of an
// item nobody wants.
#include <gtest/gtest.h>

#include "AssistantsFixture.h"
#include "game/Core/Characters/Assistants/AssistantCarrierBehavior.h"

namespace AssistantTests {
namespace {

using Core::Characters::Assistants::AssistantCarrierBehavior;

class CarrierTest : public AssistantsFixture {
 protected:
  void SetUp() override {
    AssistantsFixture::SetUp();
    assistant = MakeAssistant<AssistantCarrierBehavior>(0.0f);
    carrier = &BehaviorOf<AssistantCarrierBehavior>(*assistant);
  }
  ItemHolderBase& Hands() { return *assistant->ItemsHolder(); }
  std::vector<ItemType> QueueKinds() const {
    std::vector<ItemType> kinds;
    for (const auto& task : carrier->needItemsPlaces) kinds.push_back(task.needItem);
    return kinds;
  }

  Ptr<Assistant> assistant;
  AssistantCarrierBehavior* carrier = nullptr;
};

TEST_F(CarrierTest, AnOpenNeedSendsItToTheNearestStockedSourceWithItsFilterSetAndItWorksThereOnArrival) {
  auto place = MakePlace("Place", 10.0f);
  place->open = {place->Task(kA)};
  auto far = MakeSource("Far", -6.0f);
  auto empty = MakeSource("Empty", 1.0f);
  auto near = MakeSource("Near", 4.0f);
  auto tie = MakeSource("Tie", -4.0f);
  for (auto* s : {far.get(), near.get(), tie.get()}) Put(*s->holder, *MakeItem(kA));
  Start(*assistant, {place.get()}, {far.get(), empty.get(), near.get(), tie.get()});

  ASSERT_TRUE(carrier->currentTarget);
  EXPECT_EQ(carrier->currentTarget->needItem, kA);
  EXPECT_EQ(carrier->currentSpawner.get(), static_cast<Core::Interactions::IItemSpawner*>(near.get()))
      << "the empty source is never chosen; of two at the same distance the earlier one";
  EXPECT_EQ(Hands().InputItemsFilter(), std::vector<ItemType>{kA});
  EXPECT_FALSE(Hands().IsWork()) << "not working while it walks";
  ASSERT_TRUE(ArrivesAt(*assistant, 4.0f));
  EXPECT_TRUE(RunUntil([&] { return Hands().IsWork(); }, 0.5)) << "working at the source";
}

TEST_F(CarrierTest, AKindWithoutStockMovesToTheEndOfTheQueueAndTheNextKindIsServedATenthOfASecondLater) {
  auto place = MakePlace("Place", 10.0f, 3);
  place->open = {place->Task(kA), place->Task(kB), place->Task(kA)};
  auto source = MakeSource("Source", 3.0f);
  Put(*source->holder, *MakeItem(kB));
  Start(*assistant, {place.get()}, {source.get()});

  EXPECT_EQ(QueueKinds(), (std::vector<ItemType>{kB, kA, kA})) << "both A tasks, in their order, at the end";
  ASSERT_TRUE(carrier->currentTarget);
  EXPECT_EQ(carrier->currentTarget->needItem, kA) << "kept while the retry waits";
  EXPECT_TRUE(carrier->delayedTaskTween.IsActive());
  Advance(0.05);
  EXPECT_EQ(carrier->currentTarget->needItem, kA);
  Advance(0.1);
  ASSERT_TRUE(carrier->currentTarget);
  EXPECT_EQ(carrier->currentTarget->needItem, kB);
  EXPECT_EQ(carrier->currentSpawner.get(), static_cast<Core::Interactions::IItemSpawner*>(source.get()));
}

TEST_F(CarrierTest, WithNoKindStockedItGoesHomeWithoutRetryUntilASourceSpawnsAQueuedKind) {
  auto place = MakePlace("Place", 10.0f);
  place->open = {place->Task(kA)};
  auto source = MakeSource("Source", 3.0f);
  assistant->transform()->SetPosition(Vector3(6.0f, 0.0f, 0.0f));
  Start(*assistant, {place.get()}, {source.get()});

  EXPECT_FALSE(carrier->currentTarget);
  EXPECT_FALSE(carrier->delayedTaskTween.IsActive()) << "no polling";
  EXPECT_EQ(Hands().InputItemsFilter(), std::vector<ItemType>{ItemType::None});
  EXPECT_TRUE(ArrivesAt(*assistant, 0.0f)) << "back at the hire spot";

  source->spawned.Invoke(source.get(), kB);
  EXPECT_FALSE(carrier->currentTarget) << "nobody wants B";
  Put(*source->holder, *MakeItem(kA));
  source->spawned.Invoke(source.get(), kA);
  ASSERT_TRUE(carrier->currentTarget);
  EXPECT_EQ(carrier->currentSpawner.get(), static_cast<Core::Interactions::IItemSpawner*>(source.get()));
}

TEST_F(CarrierTest, ACompletionRemovesOneEqualTaskAndOneForTheCurrentTaskMakesItChooseAgain) {
  auto place = MakePlace("Place", 10.0f, 2);
  auto other = MakePlace("Other", 12.0f);
  auto source = MakeSource("Source", 3.0f);
  Put(*source->holder, *MakeItem(kA));
  Put(*source->holder, *MakeItem(kB));
  Start(*assistant, {place.get(), other.get()}, {source.get()});
  place->Need(kA);
  place->Need(kA);
  other->Need(kB);
  ASSERT_EQ(carrier->needItemsPlaces.size(), 3u);

  other->Complete(kA);  // not queued: nothing goes
  EXPECT_EQ(carrier->needItemsPlaces.size(), 3u);
  ASSERT_TRUE(carrier->currentTarget);
  EXPECT_EQ(carrier->currentTarget->needItem, kA);

  place->Complete(kA);
  EXPECT_EQ(QueueKinds(), (std::vector<ItemType>{kA, kB})) << "exactly one of the two equal tasks";
  ASSERT_TRUE(carrier->currentTarget) << "chose again at once";
  EXPECT_EQ(carrier->currentTarget->needItem, kA);
}

TEST_F(CarrierTest, ATaskWhoseHolderIsFullIsPassedOverAndItsRoomWakesTheIdleCarrier) {
  auto place = MakePlace("Place", 10.0f);
  auto source = MakeSource("Source", 3.0f);
  Put(*source->holder, *MakeItem(kA));
  auto filler = MakeItem(kB);
  Put(*place->holder, *filler);
  Start(*assistant, {place.get()}, {source.get()});
  place->Need(kA);
  EXPECT_FALSE(carrier->currentTarget) << "the holder has no room";
  ASSERT_EQ(carrier->needItemsPlaces.size(), 1u) << "but the task stays queued";

  place->holder->RemoveItem(filler.get());
  ASSERT_TRUE(carrier->currentTarget);
  EXPECT_EQ(carrier->currentTarget->needItem, kA);
}

TEST_F(CarrierTest, AnItemOfAnotherKindInHandIsDroppedWhenTheNextKindIsAboutToEnterWithAutoClean) {
  auto place = MakePlace("Place", 10.0f);
  auto source = MakeSource("Source", 3.0f);
  Put(*source->holder, *MakeItem(kB));
  auto leftover = MakeItem(kA);
  Put(Hands(), *leftover);
  Start(*assistant, {place.get()}, {source.get()});
  place->Need(kB);

  ASSERT_TRUE(carrier->currentTarget);
  EXPECT_EQ(carrier->currentTarget->needItem, kB) << "it goes for B still holding A";
  EXPECT_TRUE(Hands().HasItem(kA));
  auto next = source->holder->GetFirstItem();
  Hands().DetectIsFull(next.get());
  EXPECT_TRUE(Hands().IsEmpty()) << "A is removed when B asks to enter";
}

TEST_F(CarrierTest, WithoutAutoCleanAnUnwantedItemGoesToTheNearestActiveBinFirst) {
  carrier->isHasAutoClean = false;
  auto place = MakePlace("Place", 10.0f);
  auto source = MakeSource("Source", 3.0f);
  Put(*source->holder, *MakeItem(kB));
  auto off = MakeBin("Off", 1.0f);
  off->gameObject()->SetActive(false);
  auto bin = MakeBin("Bin", -5.0f);
  auto tie = MakeBin("Tie", 5.0f);
  auto leftover = MakeItem(kA);
  Put(Hands(), *leftover);
  Start(*assistant, {place.get()}, {source.get()}, {off.get(), bin.get(), tie.get()});
  place->Need(kB);

  EXPECT_FALSE(carrier->currentTarget) << "nothing chosen while A is in hand";
  ASSERT_TRUE(ArrivesAt(*assistant, -5.0f)) << "the inactive bin is passed over; of two ties the earlier";
  ASSERT_TRUE(RunUntil([&] { return Hands().IsWork(); }, 0.5));
  Hands().RemoveItem(leftover.get());
  ASSERT_TRUE(carrier->currentTarget) << "empty hands choose work again";
  EXPECT_EQ(carrier->currentTarget->needItem, kB);
}

}  // namespace
}  // namespace AssistantTests
