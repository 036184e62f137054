// The beauty salon as a player who finished the truck and bought the salon meets it: from the city
// the autopilot walks in through the salon building's entrance, pays the hall and then the sauna,
// carries the customers who changed into the robe to a free table of their treatment, brings the
// sauna its water, serves at the cashier and picks up what the cashier's pile pays out; a restart
// keeps the paid areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "VenueFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/BeautySalon.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeSlot.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactable/ActorIncomeRegistrySpot.h"
#include "game/Core/Locations/BS_BeautySalon/BS_CarriedCustomerStation.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"

namespace PlayTest {
namespace {

using Core::Businesses::SpendArea;
using Core::Interactable::BS_CarriedCustomerStation;

class BeautySalonPlayTest : public VenueFixture {
 protected:
  void SetUp() override {
    VenueFixture::SetUp();
    Engine::Random::InitState(44);
  }

  int PaidAreas() { return VenueFixture::PaidAreas(Content::SalonAreaIds()); }

  // What the player saw happen in the salon, watched every frame.
  struct Seen {
    std::set<ItemType> treated;  // treatments of customers handed over at a station
    int waterBrought = 0;
    int served = 0;
    int billsLaid = 0;
    uint64_t paidMost = 0;  // the largest bill laid
    int billsCollected = 0;
  };
  void Watch() {
    for (const auto& station : Engine::FindObjectsOfType<BS_CarriedCustomerStation>()) {
      if (!station->CurrentActor() || watchedCustomers.count(station->CurrentActor())) continue;
      watchedCustomers.insert(station->CurrentActor());
      seen.treated.insert(station->WorkActorType());
    }
    if (auto water = Named<Core::InteractableItems::ItemHolder>("Sauna Water")) {
      const int now = static_cast<int>(water->Items().size());
      if (now > waterHeld) seen.waterBrought += now - waterHeld;
      waterHeld = now;
    }
    if (auto pile = Named<Core::Income::IncomeHolder>("Cashier Money")) {
      for (size_t i = 0; i < pile->slots.size(); ++i) {
        const bool lying = pile->slots[i]->Item() != nullptr;
        if (i >= billsLying.size()) billsLying.resize(pile->slots.size(), false);
        if (lying && !billsLying[i]) {
          ++seen.billsLaid;
          seen.paidMost = std::max(seen.paidMost, pile->slots[i]->Item()->value);
        }
        if (!lying && billsLying[i]) ++seen.billsCollected;
        billsLying[i] = lying;
      }
    }
  }

  Seen seen;
  std::set<const void*> watchedCustomers;
  int waterHeld = 0;
  std::vector<bool> billsLying;
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

TEST_F(BeautySalonPlayTest, TheAutopilotWalksInPaysTheHallCarriesCustomersServesTheCashierAndCollectsItsPile) {
  // Enough for the hall and the sauna after it.
  WriteVenueBought(LocationKey::BS_Beauty_Salon, "CT_building_BS", 420);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Entrance()) << "the bought salon's building has its doorway in the city";
  {
    App::Autopilot pilot(*world, quiet);
    ASSERT_TRUE(Play(pilot, [&] { return InVenue(); }, 120.0)) << pilot.StatusLine();
    const auto arrival = Named<Core::Locations::PlayerSpawnpoint>("PlayerSpawnPoint");
    ASSERT_TRUE(arrival);
    EXPECT_LT(Engine::Distance(hero->transform()->position(), arrival->transform()->position()), 1.0f)
        << "the hero comes in at the salon's door";

    ASSERT_TRUE(Play(pilot, [&] { return Named<SpendArea>(Content::kSalonAreaHall)->IsComplete(); }, 120.0))
        << pilot.StatusLine();
    ASSERT_TRUE(Play(pilot,
                     [&] {
                       Watch();
                       return seen.billsCollected > 0 && seen.waterBrought > 0 && !seen.treated.empty();
                     },
                     900.0))
        << pilot.StatusLine() << " treated " << seen.treated.size() << ", water " << seen.waterBrought << ", bills laid "
        << seen.billsLaid << ", collected " << seen.billsCollected;
  }
  EXPECT_TRUE(Named<SpendArea>(Content::kSalonAreaSauna)->IsComplete()) << "the sauna was paid before its water came";
  // The cashier's own price is 10: a larger bill carries what the treatments put on the customer's bill.
  EXPECT_GT(seen.paidMost, 10u);
  const int paid = PaidAreas();
  ASSERT_GE(paid, 2);

  // Closed and opened again: back in the salon, where the player was, with its areas paid.
  Reopen(60.0, false, LocationKey::BS_Beauty_Salon);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidAreas(), paid);
}

}  // namespace
}  // namespace PlayTest
