#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/Helpers/ActorIncomeHolder.h"
#include "game/Core/Interactable/ActorIncomeRegistrySpot.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Characters::Actors::Actor;
using Core::Characters::Actors::Helpers::ActorIncomeHolder;
using Core::Interactable::ActorIncomeRegistrySpot;
using Core::Interactable::InteractablePlace;
using Engine::Ptr;
using Engine::Vector3;

// A cashier with a two-place line in front of a hall where paid customers stand.
class CashierTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    hall = TestSupport::BuildPlace({.name = "Hall", .at = Vector3(6, 0, 0), .slots = 3, .areaAndPile = false});
    desk = TestSupport::BuildPlace<ActorIncomeRegistrySpot>({.name = "Cashier", .slots = 2, .active = false});
    cashier()->interactionTime = 0.5f;
    cashier()->nextPlaces = {hall.place};
    desk.root->SetActive(true);
    worker = Engine::GameObject::Create("Worker")->AddComponent<TestSupport::TestWorker>();
  }
  ActorIncomeRegistrySpot* cashier() const { return desk.As<ActorIncomeRegistrySpot>(); }

  // A customer walking to the first free place of the line, with a running bill when given.
  Ptr<Actor> Queue(std::optional<uint64_t> bill) {
    Ptr<Core::Interactions::ActorSlot> slot;
    EXPECT_TRUE(desk.holder->TryGetEmptySlot(slot));
    auto customer = TestSupport::NewCustomer("Customer" + std::to_string(++customers),
                                             slot->transform()->position() + Vector3(0, 0, -0.5f));
    if (bill) customer->gameObject()->AddComponent<ActorIncomeHolder>()->AddIncome(*bill);
    TestSupport::SendTo(*customer, slot.get());
    Step(2);
    return customer;
  }
  // Serves the front customer and lets it walk on into the hall.
  void ServeFront() {
    Ptr<Actor> front = cashier()->CurrentActor();
    ASSERT_TRUE(front);
    desk.area->Interact(worker.get());
    ASSERT_TRUE(RunUntil([&] { return front->TaskManager()->currentSlot.get() != desk.slots[0].get(); }, 1.0));
    Step(2);
    desk.area->StopInteract(worker.get());
  }
  static std::optional<uint64_t> Bill(const Actor& customer) {
    auto holder = customer.GetComponent<ActorIncomeHolder>();
    return holder ? std::optional<uint64_t>(holder->CurrentIncome()) : std::nullopt;
  }

  TestSupport::PlaceParts hall, desk;
  Ptr<TestSupport::TestWorker> worker;
  int customers = 0;
};

struct PayCase {
  const char* name;
  std::optional<uint64_t> bill;
  float workerIncome;
  uint64_t paid;
};

class CashierPayTest : public CashierTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(CashierPayTest, ChargesThePricePlusTheRunningBillAndClearsTheBill) {
  const PayCase& c = GetParam();
  worker->income = c.workerIncome;
  auto customer = Queue(c.bill);
  ServeFront();
  EXPECT_EQ(hall.place->CurrentActor(), customer.get());
  EXPECT_EQ(desk.pile->TotalIncome(), c.paid);
  if (c.bill) {
    EXPECT_EQ(Bill(*customer), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Bills, CashierPayTest,
                         ::testing::Values(PayCase{"RunningBill", 250, 1.0f, 350},
                                           // The server's multiplier applies to the whole amount.
                                           PayCase{"RunningBillServedByAFastEarner", 250, 1.5f, 525},
                                           PayCase{"EmptyBill", 0, 1.0f, 100},
                                           PayCase{"NoBillAtAll", std::nullopt, 1.0f, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CashierTest, WithoutAPileNothingIsPaidTheBillStaysAndTheNextCustomerComesUp) {
  cashier()->incomeProvider = nullptr;
  int announced = 0;
  cashier()->OnSlotAvailable.Add([&](InteractablePlace*) { ++announced; });
  auto first = Queue(250);
  auto second = Queue(40);
  ServeFront();
  EXPECT_EQ(hall.place->CurrentActor(), first.get());
  EXPECT_EQ(Bill(*first), 250u) << "the bill is kept for a later till";
  EXPECT_GE(announced, 1);
  EXPECT_EQ(cashier()->CurrentActor(), second.get()) << "the line moves up";
  ServeFront();
  EXPECT_EQ(Bill(*second), 40u);
  EXPECT_EQ(desk.pile->TotalIncome(), 0u);
}

}  // namespace
