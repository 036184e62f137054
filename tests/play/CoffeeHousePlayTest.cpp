// A player who finished the truck and bought the coffee house, played by the autopilot through the
// joystick and taps only: it walks in through the city building's entrance, pays the hall and the
// areas after it, carries water, coffee and croissants from the back counter to the seated
// customers' orders, cleans the tables they leave and collects their bills; closed and opened
// again, the coffee house keeps its paid areas.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "VenueFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/CoffeeHouse.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Locations/C1_CoffeeHouse/C1_SitPlace.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"

namespace PlayTest {
namespace {

using Core::Locations::C1_CoffeeHouse::C1_SitPlace;

class CoffeeHousePlayTest : public VenueFixture {
 protected:
  // The hall and the second table.
  static constexpr uint64_t kMoney = 350;

  int PaidAreas() { return VenueFixture::PaidAreas(Content::CoffeeHouseAreaIds()); }
  // What the seats were served and how often their tables were cleaned, over this run.
  void WatchSeats() {
    for (const auto& seat : Engine::FindObjectsOfType<C1_SitPlace>(true)) {
      seat->OnInteractionComplete_Item().Add([this](const auto& task) { ++servedKinds[task.needItem]; });
      seat->OnInteractionComplete().Add([this](const auto&) { ++cleaned; });
    }
    for (const auto& pile : Engine::FindObjectsOfType<IncomeHolder>(true))
      pile->OnIncomeCollect.Add([this](IncomeHolder*) { ++collections; });
  }

  App::Autopilot::Settings quiet{.statusEvery = 0.0};
  std::map<ItemType, int> servedKinds;
  int cleaned = 0;
  int collections = 0;
};

TEST_F(CoffeeHousePlayTest, TheAutopilotWalksInServesTheSeatsCleansTheTablesAndTheAreasStayPaid) {
  WriteVenueBought(LocationKey::C1_Coffee_House, "CT_building_C1", kMoney);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  auto entrance = Entrance();
  ASSERT_TRUE(entrance) << "the bought building's entrance leads to the coffee house";
  {
    App::Autopilot pilot(*world, quiet);
    ASSERT_TRUE(Play(pilot, [this] { return InVenue(); }, 120.0)) << pilot.StatusLine();
    EXPECT_LT(FromArrival(), 1.0f) << "the hero comes in at the entrance";
    WatchSeats();

    // The hall and the second table are paid from the money the truck left; the tables' takings
    // pay for a third area.
    auto hall = Named<SpendArea>(Content::kCoffeeAreaHall);
    ASSERT_TRUE(hall);
    ASSERT_TRUE(Play(pilot, [&] { return hall->IsComplete(); }, 120.0)) << pilot.StatusLine();
    ASSERT_TRUE(Play(pilot,
                     [&] {
                       const bool machineGoods = servedKinds.count(ItemType::CoffeeCup) + servedKinds.count(ItemType::Croissant) > 0;
                       return machineGoods && servedKinds.size() >= 2 && cleaned >= 2 && collections >= 1 && PaidAreas() >= 3;
                     },
                     900.0))
        << pilot.StatusLine() << " served kinds " << servedKinds.size() << ", cleaned " << cleaned << ", collected "
        << collections;
    for (const auto& [kind, count] : servedKinds)
      EXPECT_TRUE(kind == ItemType::WaterBottle || kind == ItemType::CoffeeCup || kind == ItemType::Croissant)
          << ToString(kind);
  }
  const int paid = PaidAreas();

  // Closed and opened again: back in the coffee house with the same areas paid.
  Reopen(60.0, false, LocationKey::C1_Coffee_House);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidAreas(), paid);
  EXPECT_TRUE(Named<SpendArea>(Content::kCoffeeAreaHall)->IsComplete());
}

}  // namespace
}  // namespace PlayTest
