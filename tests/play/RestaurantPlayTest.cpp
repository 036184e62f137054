// The restaurant from a player's phone: the truck is complete, the restaurant was bought in the city
// and the money left pays its first areas. The autopilot walks in through the building's entrance,
// pays the hall and the grill, plays the fortepiano for the arriving guests, keeps the kitchen in
// cheese, meat and dough, carries the dishes to the seated guests and picks up what a table's pile
// paid out, and buys the oven, the soup cookers and the fortepiano's new look from the takings.
// Then the player carries the water barrels into the tank by hand, and the water rises a step for
// each. Closed and opened again, the restaurant keeps its paid areas.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/Restaurant.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/FluidStorage.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/RS_Restaurant/RS_DeepFryer_ProduceMachine.h"
#include "game/Core/Locations/RS_Restaurant/RS_Fortepiano.h"

namespace PlayTest {
namespace {

using Core::Interactions::INeedInteraction_Item;

class RestaurantPlayTest : public VenueFixture {
 protected:
  void SetUp() override {
    VenueFixture::SetUp();
    Engine::Random::InitState(46);
  }

  int PaidAreas() { return VenueFixture::PaidAreas(Content::RestaurantAreaIds()); }

  // Counts the guests greeted at the fortepiano, what the fryer makes and what the seats are
  // served, and every pile's payouts and collections, from now on in this scene.
  void Watch() {
    for (const auto& piano : Engine::FindObjectsOfType<Core::Locations::RS_Restaurant::RS_Fortepiano>(true))
      piano->OnInteractionComplete.Add([this] { ++greeted; });
    for (const auto& machine : Engine::FindObjectsOfType<Core::Interactions::IItemSpawner>(true))
      if (dynamic_cast<Core::Locations::RS_Restaurant::RS_DeepFryer_ProduceMachine*>(machine.get()))
        machine->OnItemSpawned().Add([this](Core::Interactions::IItemSpawner*, ItemType) { ++fried; });
    for (const auto& seat : Engine::FindObjectsOfType<Core::Interactable::ChainedInteractablePlace>(true))
      seat->OnInteractionComplete_Item().Add([this](const INeedInteraction_Item::ItemsCarrierTask& task) {
        ++served;
        ++dishes[task.needItem];
      });
    for (const auto& pile : Engine::FindObjectsOfType<IncomeHolder>(true)) {
      pile->OnGetItemAtSlot.Add([this](IncomeHolder*) { ++payouts; });
      pile->OnIncomeCollect.Add([this](IncomeHolder*) { collections += payouts > 0; });
    }
  }

  int Carried(ItemType kind) { return hero->ItemsHolder()->GetItemCount(kind); }
  Vector3 Zone(const std::string& provider) {
    auto zone = Named<Core::InteractableItems::ItemProvider>(provider);
    EXPECT_TRUE(zone) << provider;
    return zone ? SpotOf(*zone) : Vector3(0.0f);
  }

  App::Autopilot::Settings quiet{.statusEvery = 0.0};
  int greeted = 0, fried = 0, served = 0, payouts = 0, collections = 0;
  std::map<ItemType, int> dishes;
};

TEST_F(RestaurantPlayTest, TheAutopilotServesTheGuestsThenTheHeroFillsTheTankBarrelByBarrelAndARestartKeepsTheAreas) {
  // The hall (80) and the grill (160), with a little to spare.
  WriteVenueBought(LocationKey::RS_Restaurant, "CT_building_RS", 260);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  auto entrance = Entrance();
  ASSERT_TRUE(entrance && entrance->isActiveAndEnabled()) << "the bought restaurant's building stands with its entrance";

  {
    App::Autopilot pilot(*world, quiet);
    pilot.print = [this](const std::string& line) { said.push_back(line); };
    ASSERT_TRUE(Play(pilot, [&] { return InVenue(); }, 120.0)) << Said() << pilot.StatusLine();
    EXPECT_LT(FromArrival(), 1.0f) << "the hero arrives inside the entrance";
    Watch();

    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kRestaurantAreaHall); }, 60.0)) << Said() << pilot.StatusLine();
    // Guests are played in at the fortepiano and seated; what they order reaches them, a table's
    // pile pays out and the payout is picked up.
    ASSERT_TRUE(Play(pilot, [&] { return greeted > 0; }, 120.0)) << Said() << pilot.StatusLine();
    ASSERT_TRUE(Play(pilot, [&] { return served > 0 && payouts > 0; }, 300.0)) << Said() << pilot.StatusLine();
    ASSERT_TRUE(Play(pilot, [&] { return collections > 0; }, 300.0)) << Said() << pilot.StatusLine();
    // The fryer's cheese sticks and the grill's steaks both reach the tables; from the takings the
    // oven and the soup cookers are bought, and their pizza and soup reach the third table.
    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kRestaurantAreaGrill); }, 300.0)) << Said() << pilot.StatusLine();
    ASSERT_TRUE(Play(pilot, [&] { return dishes[ItemType::CheeseSticks] > 0 && dishes[ItemType::Steak] > 0; }, 600.0))
        << Said() << pilot.StatusLine();
    EXPECT_GT(fried, 0);
    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kRestaurantAreaOven); }, 900.0)) << Said() << pilot.StatusLine();
    ASSERT_TRUE(Play(pilot, [&] { return dishes[ItemType::Pizza] > 0 && dishes[ItemType::CheeseSoup] > 0; }, 900.0))
        << Said() << pilot.StatusLine();
    // The fortepiano's new look is bought last, and guests are still played in after it.
    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kRestaurantAreaFortepianoUpgrade); }, 900.0))
        << Said() << pilot.StatusLine();
    const int greetedBefore = greeted;
    ASSERT_TRUE(Play(pilot, [&] { return greeted > greetedBefore; }, 300.0)) << Said() << pilot.StatusLine();
  }

  // The player fills the tank by hand: a barrel or two from the shelf at a time, carried into the
  // tank's cells; each barrel that lands raises the water by one step.
  auto tank = Named<Core::Interactable::FluidStorage>("WaterTank Body");
  ASSERT_TRUE(tank);
  EXPECT_EQ(tank->ItemsCount(), 0) << "the autopilot has no use for the barrels";
  const Vector3 shelf = Zone("BarrelSupply Provider");
  const Vector3 intake = Zone("WaterTank Cells Provider");
  int landed = 0;
  tank->itemsHolder->OnItemAvailable.Add([&landed](auto*, auto*) { ++landed; });
  while (tank->ItemsCount() < 3) {
    const int before = tank->ItemsCount();
    SCOPED_TRACE("after " + std::to_string(before) + " barrels");
    ASSERT_TRUE(WalkTo(*hero, shelf, 30.0));
    ASSERT_TRUE(RunUntil([&] { return Carried(ItemType::WaterBarrel) > 0; }, 10.0)) << "the shelf hands a barrel over";
    ASSERT_TRUE(WalkTo(*hero, intake, 30.0));
    ASSERT_TRUE(RunUntil([&] { return Carried(ItemType::WaterBarrel) == 0; }, 10.0)) << "the tank takes the barrels";
    Advance(tank->fillTime + 0.5);
    EXPECT_GT(tank->ItemsCount(), before);
    EXPECT_EQ(landed, tank->ItemsCount()) << "every barrel carried in stays in the tank's cells";
    EXPECT_NEAR(tank->fluid->localScale().y, Content::kRestaurantFluidPerBarrel * static_cast<float>(landed), 1e-4f)
        << "one step of water per barrel";
  }

  const int paid = PaidAreas();
  ASSERT_EQ(paid, 4);
  // Closed and opened again: back in the restaurant with the same areas paid.
  Reopen(60.0, false, LocationKey::RS_Restaurant);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidAreas(), paid);
  EXPECT_TRUE(Paid(Content::kRestaurantAreaHall));
  EXPECT_TRUE(Paid(Content::kRestaurantAreaGrill));
  EXPECT_TRUE(Paid(Content::kRestaurantAreaOven));
}

}  // namespace
}  // namespace PlayTest
