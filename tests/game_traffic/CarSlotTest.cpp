/*
 * Takes a car slot through reserve, enter, exit and clear, and then through the same calls out of
 * turn. The fixture listens to the slot's three events and writes them as text into heard, so one
 * comparison covers both which events fired and their order. The slot's state and the error log
 * are checked beside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::TrafficSystem::Car;
using Core::TrafficSystem::CarSlot;

// A slot under its place: Bay / Slots / Slot.
class CarSlotTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto bay = world->CreateGameObject("Bay");
    auto holder = world->CreateGameObject("Slots");
    holder->transform()->SetParent(bay->transform());
    auto go = world->CreateGameObject("Slot");
    go->transform()->SetParent(holder->transform());
    slot = go->AddComponent<CarSlot>().get();
    // One listener per event, told apart by address. The name is captured by value because it must
    // outlast the loop. An event without a car reads "none", and one raised for another slot ends
    // in " elsewhere".
    for (auto* e : {&slot->OnSlotReserved, &slot->OnEnterToSlot, &slot->OnExitFromSlot}) {
      const std::string name = e == &slot->OnSlotReserved ? "reserved" : e == &slot->OnEnterToSlot ? "entered" : "exited";
      e->Add([this, name](CarSlot* s, Car* car) {
        heard.push_back(name + " " + (car ? car->gameObject()->name() : "none") + (s == slot ? "" : " elsewhere"));
      });
    }
  }
  Car* NewCar(const std::string& name) { return world->CreateGameObject(name)->AddComponent<Car>().get(); }

  CarSlot* slot = nullptr;
  std::vector<std::string> heard;
};

TEST_F(CarSlotTest, ACarIsAssignedFromItsReservationUntilItLeaves) {
  Car* red = NewCar("Red");
  Car* blue = NewCar("Blue");
  EXPECT_TRUE(slot->IsEmpty());
  slot->Reserve(red);
  EXPECT_FALSE(slot->IsEmpty()) << "not empty while the car is still on its way";
  EXPECT_EQ(slot->GetCar(), red);
  slot->EnterToSlot();
  EXPECT_FALSE(slot->IsEmpty());
  slot->ExitFromSlot();
  EXPECT_TRUE(slot->IsEmpty());
  EXPECT_EQ(slot->GetCar(), nullptr);
  EXPECT_EQ(slot->lastCar.get(), red);
  // Driving on: the next car can be reserved while the last one is still on the road.
  slot->Reserve(blue);
  // Drops the car but raises no event and leaves the slot taken, so IsEmpty is not the same as
  // GetCar returning null.
  slot->ClearSlot();
  EXPECT_EQ(slot->GetCar(), nullptr);
  EXPECT_FALSE(slot->IsEmpty()) << "clearing forgets the car only";
  EXPECT_EQ(heard, (std::vector<std::string>{"reserved Red", "entered Red", "exited Red", "reserved Blue"}));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(CarSlotTest, MisuseIsLoggedAndTheSlotCarriesOn) {
  Car* red = NewCar("Red");
  Car* blue = NewCar("Blue");
  slot->EnterToSlot();  // checks nothing
  // The bare enter before this does not count as a reservation: only the second Reserve logs an
  // overwrite.
  slot->Reserve(red);
  slot->Reserve(blue);
  EXPECT_EQ(slot->GetCar(), blue) << "overwritten";
  // The first exit releases Blue. The second finds no car, so it logs an error, raises no event
  // and leaves lastCar as it was.
  slot->ExitFromSlot();
  slot->ExitFromSlot();
  EXPECT_TRUE(slot->IsEmpty());
  EXPECT_EQ(slot->lastCar.get(), blue) << "kept from the last real exit";
  EXPECT_EQ(heard, (std::vector<std::string>{"entered none", "reserved Red", "reserved Blue", "exited Blue"}));
  std::vector<std::string> errors;
  for (const auto& e : log.entries()) {
    if (e.level != Engine::LogLevel::Error) continue;
    errors.push_back(e.text);
    // The text names the bay two levels up, while the log context is the slot's own object.
    EXPECT_EQ(e.context.get(), slot->gameObject());
  }
  EXPECT_EQ(errors, (std::vector<std::string>{"Reserved slot was overwritten. Trouble in Bay",
                                              "Something went wrong. CurrentCar is null in Bay."}));
}

}  // namespace
