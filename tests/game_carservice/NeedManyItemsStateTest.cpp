/*
 * Checks the state that waits until its holder has a set number of items. On entry it publishes
 * one need task for each missing item, each landing publishes a done task and moves the counter
 * bar, and a second after the last one the state completes. The fixture has already called Setup,
 * so tests fill the holder first and then call EnterState, which counts what is there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoothFixture.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarNeedManyItemsState.h"

namespace {

using BoothFixtures::StateTest;
using Core::CarService::CarNeedManyItemsState;
using Core::CarService::CarServiceState;
using Core::TrafficSystem::Car;
using ItemsCarrierTask = CarNeedManyItemsState::ItemsCarrierTask;

// A state wanting four paint cans in its own six-cell holder, with a counter bar.
class NeedItemsTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    auto go = Holder("Paint Cans");
    state = go->AddComponent<CarNeedManyItemsState>();
    state->isUsedItemGenerator = false;
    state->itemData = &paint;
    // The basis of the sums below: each can is a quarter of the bar, and the tasks published are
    // four less the cans present.
    state->needItemsCount = 4;
    // Two cells more than wanted, so a fifth can fits both in the surplus case and after
    // completion.
    holder = TestSupport::BuildItemHolder("Cans", 6, go->transform());
    auto barGo = Engine::GameObject::Create("Counter");
    // Inactive until its parts and its counter text are in place.
    barGo->SetActive(false);
    barGo->transform()->SetParent(go->transform(), false);
    bar = barGo->AddComponent<Core::UI::ProgressBarCounter>();
    TestSupport::BuildBarParts(*bar, {.name = "Counter"});
    bar->counterText = CarLooksFixtures::Child(*barGo, "Count")->AddComponent<Engine::UI::Text>();
    barGo->SetActive(true);
    // Both lists collect whole tasks, so a test can compare the asking state, the holder and the
    // kind of item as well as the number.
    state->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { needs.push_back(t); });
    state->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { done.push_back(t); });
    Listen(*state);
    go->SetActive(true);
    Step();
    state->Setup(car);
  }
  // A can carried in by `by`.
  void Deliver(Core::Characters::IInteractableObject* by) {
    // The item is put in without landing and gets its carrier before it lands, since the state
    // reports that carrier as LastInteractedObject.
    auto item = TestSupport::DropItem(*holder, paint, false);
    item->SetLastItemOwner(by);
    TestSupport::LandItem(*holder, item.get());
  }

  Engine::Ptr<CarNeedManyItemsState> state;
  Engine::Ptr<Core::InteractableItems::ItemHolder> holder;
  Engine::Ptr<Core::UI::ProgressBarCounter> bar;
  std::vector<ItemsCarrierTask> needs;
  std::vector<ItemsCarrierTask> done;
};

TEST_F(NeedItemsTest, TheHolderTakesOnlyTheWantedKind) {
  EXPECT_EQ(holder->InputItemsFilter(), std::vector<ItemType>{ItemType::CarPaint});
}

// With 1 of 4 present, 3 tasks go out and the counter reads 1/4. The bar then moves to 2/4, 3/4
// and 4/4 as the cans land.
TEST_F(NeedItemsTest, OneCanPresentAsksForThreeAndExitsOnTheThird) {
  Fill(*holder, 1);
  state->EnterState(car);
  ASSERT_EQ(needs.size(), 3u);
  EXPECT_EQ(needs[0], ItemsCarrierTask(Engine::Ptr<Core::Interactions::INeedInteraction_Item>(state.get()),
                                       holder.get(), ItemType::CarPaint));
  EXPECT_TRUE(bar->IsShown());
  EXPECT_EQ(bar->counterText->text(), "1/4");

  auto carrier = Engine::GameObject::Create("Carrier")->AddComponent<StepKit::Carrier>();
  const std::vector<float> fills = {0.5f, 0.75f, 1.0f};
  for (size_t i = 0; i < fills.size(); ++i) {
    EXPECT_TRUE(completedAt.empty());
    Deliver(carrier.get());
    // Gives the bar time to move to its new fill before it is read.
    Advance(0.3);
    EXPECT_NEAR(bar->FillAmount(), fills[i], 1e-3f);
    EXPECT_EQ(done.size(), i + 1);
  }
  EXPECT_EQ(bar->counterText->text(), "4/4");
  EXPECT_EQ(state->LastInteractedObject(), carrier.get());
  std::vector<ItemsCarrierTask> left;
  EXPECT_FALSE(state->TryGetNeedItem(left));

  // The last can landed before the final 0.3 s wait of the loop, so that wait is taken off to get
  // the moment of exit.
  const double exitedAt = Engine::Time::timeAsDouble() - 0.3;
  ASSERT_TRUE(RunUntil([this] { return !completedAt.empty(); }, 2.0));
  EXPECT_NEAR(completedAt[0] - exitedAt, 1.0, 0.02);
  EXPECT_EQ(completedCar, car);
  Advance(0.5);
  EXPECT_FALSE(bar->IsShown()) << "hidden with the completion";
  EXPECT_EQ(holder->GetItemCount(ItemType::CarPaint), 4) << "the cans stay for the booth";

  // There is still room for a fifth can, so a second completion is held back by the state and not
  // by a full holder.
  Deliver(carrier.get());
  Advance(2.0);
  EXPECT_EQ(completedAt.size(), 1u) << "no longer listening";
}

TEST_F(NeedItemsTest, EnoughCansAtEntryCompleteAfterTheDelayWithoutBarOrTasks) {
  // Exactly enough and one too many; the surplus must not upset the count.
  for (int present : {4, 5}) {
    SCOPED_TRACE(present);
    holder->RemoveAll();
    completedAt.clear();
    Fill(*holder, present);
    const double from = Engine::Time::timeAsDouble();
    state->EnterState(car);
    EXPECT_TRUE(needs.empty());
    EXPECT_FALSE(bar->IsShown());
    ASSERT_TRUE(RunUntil([this] { return !completedAt.empty(); }, 2.0));
    EXPECT_NEAR(Since(from), 1.0, 0.02);
  }
}

TEST_F(NeedItemsTest, FromEmptyTheBarFillsByQuarters) {
  state->EnterState(car);
  ASSERT_EQ(needs.size(), 4u);
  EXPECT_EQ(bar->counterText->text(), "0/4");
  for (float fill : {0.25f, 0.5f, 0.75f, 1.0f}) {
    // Cans without a carrier count just the same.
    Deliver(nullptr);
    Advance(0.3);
    EXPECT_NEAR(bar->FillAmount(), fill, 1e-3f);
  }
}

TEST_F(NeedItemsTest, ADestroyedStateDropsItsPendingCompletion) {
  Fill(*holder, 4);
  // Counted after the cans are in, so the one extra entry below comes from EnterState alone. With
  // enough cans present it goes straight to the delayed completion.
  const int before = Pending();
  state->EnterState(car);
  ASSERT_EQ(Pending(), before + 1);
  Engine::Object::Destroy(state->gameObject());
  Step(2);
  EXPECT_EQ(Pending(), before);
  Advance(2.0);
  EXPECT_TRUE(completedAt.empty());
}

}  // namespace
