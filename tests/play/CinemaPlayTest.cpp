// The cinema from a player's phone: the truck is complete, the cinema was bought in the city and the
// money left pays its first areas. The autopilot walks in through the building's entrance, pays the
// hall and the soda corner, keeps the popcorn machine in corn and the soda machine in glasses,
// carries popcorn and cola to the seated audience and picks up what a row's pile paid out. Closed
// and opened again, the cinema keeps its paid areas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/Cinema.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CN_Cinema/CN_PopcornMachine.h"
#include "game/Core/Locations/CN_Cinema/CN_SodaProduceMachine.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"

namespace PlayTest {
namespace {

using Core::Interactions::INeedInteraction_Item;

class CinemaPlayTest : public VenueFixture {
 protected:
  void SetUp() override {
    VenueFixture::SetUp();
    Engine::Random::InitState(44);
  }

  int PaidAreas() { return VenueFixture::PaidAreas(Content::CinemaAreaIds()); }

  // Counts what the machines make and what the audience is served, and every pile's payouts and
  // collections, from now on in this scene.
  void Watch() {
    for (const auto& machine : Engine::FindObjectsOfType<Core::Interactions::IItemSpawner>(true)) {
      if (dynamic_cast<Core::Interactable::CN_PopcornMachine*>(machine.get()))
        machine->OnItemSpawned().Add([this](Core::Interactions::IItemSpawner*, ItemType) { ++popcornMade; });
      if (dynamic_cast<Core::Interactable::CN_SodaProduceMachine*>(machine.get()))
        machine->OnItemSpawned().Add([this](Core::Interactions::IItemSpawner*, ItemType) { ++colaMade; });
    }
    for (const auto& chair : Engine::FindObjectsOfType<Core::Interactable::ChainedInteractablePlace>(true))
      chair->OnInteractionComplete_Item().Add([this](const INeedInteraction_Item::ItemsCarrierTask& task) {
        popcornServed += task.needItem == ItemType::CN_Popcorn;
        colaServed += task.needItem == ItemType::CN_ColaInGlass;
      });
    for (const auto& pile : Engine::FindObjectsOfType<IncomeHolder>(true)) {
      pile->OnGetItemAtSlot.Add([this](IncomeHolder*) { ++payouts; });
      pile->OnIncomeCollect.Add([this](IncomeHolder*) { collections += payouts > 0; });
    }
  }

  // What the hands, the machines' cells and the counters show, for a failure's message.
  std::string Machines() {
    std::string out = "\nhero:";
    for (const auto& slot : hero->ItemsHolder()->slots) out += slot && slot->item ? " " + ToString(slot->item->Type()) : " -";
    for (const char* name : {"SodaMachine Input", "SodaMachine Output", "PopcornMachine Input", "PopcornMachine Output"}) {
      auto holder = Named<Core::InteractableItems::ItemHolder>(name);
      out += std::string("\n") + name + ":";
      for (const auto& slot : holder->slots)
        out += slot->item ? " " + ToString(slot->item->Type()) : (slot->IsReserved() ? " R" : " -");
    }
    out += "\npopcorn made " + std::to_string(popcornMade) + " served " + std::to_string(popcornServed) + ", cola made " +
           std::to_string(colaMade) + " served " + std::to_string(colaServed);
    return out;
  }

  App::Autopilot::Settings quiet{.statusEvery = 0.0};
  int popcornMade = 0, colaMade = 0, popcornServed = 0, colaServed = 0, payouts = 0, collections = 0;
};

TEST_F(CinemaPlayTest, TheAutopilotWalksInPaysAreasSuppliesBothMachinesServesTheAudienceAndCollectsAcrossARestart) {
  // The hall (60) and the soda corner (150), with a little to spare.
  WriteVenueBought(LocationKey::CN_Cinema, "CT_building_CN", 250);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  auto entrance = Entrance();
  ASSERT_TRUE(entrance && entrance->isActiveAndEnabled()) << "the bought cinema's building stands with its entrance";

  {
    App::Autopilot pilot(*world, quiet);
    pilot.print = [this](const std::string& line) { said.push_back(line); };
    ASSERT_TRUE(Play(pilot, [&] { return InVenue(); }, 120.0)) << Said() << pilot.StatusLine();
    EXPECT_LT(FromArrival(), 1.0f) << "the hero arrives inside the entrance";
    Watch();

    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kCinemaAreaHall); }, 60.0)) << Said() << pilot.StatusLine();
    // The corn goes into the machine and its popcorn to the first row, whose pile pays out.
    ASSERT_TRUE(Play(pilot, [&] { return popcornServed > 0 && payouts > 0; }, 300.0)) << Said() << pilot.StatusLine();
    EXPECT_GT(popcornMade, 0);
    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kCinemaAreaSoda); }, 300.0)) << Said() << pilot.StatusLine();
    // A pile's payout is picked up; glasses filled at the soda machine reach the second row's
    // audience once it is bought from the takings.
    ASSERT_TRUE(Play(pilot, [&] { return collections > 0; }, 300.0)) << Said() << pilot.StatusLine();
    ASSERT_TRUE(Play(pilot, [&] { return colaServed > 0; }, 900.0)) << Said() << pilot.StatusLine() << Machines();
    EXPECT_GT(colaMade, 0);
  }
  const int paid = PaidAreas();
  ASSERT_GE(paid, 2);

  // Closed and opened again: back in the cinema with the same areas paid.
  Reopen(60.0, false, LocationKey::CN_Cinema);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidAreas(), paid);
  EXPECT_TRUE(Paid(Content::kCinemaAreaHall));
  EXPECT_TRUE(Paid(Content::kCinemaAreaSoda));
}

}  // namespace
}  // namespace PlayTest
