// The real game on a phone whose player finished the hot dog truck and bought the hospital: the
// autopilot walks from the city into the hospital through its building's entrance, pays the
// emergency room, carries the ambulance's patients from the stretcher to the beds, keeps the pill
// press and then the ward's mixer supplied and collects what the treatments pay. Closed and opened
// again, the hospital keeps its paid areas and the ambulance comes again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/Hospital.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactable/TransferableCharacter_ChainInteractablePlace.h"
#include "game/Core/Locations/HS_Hospital/AmbulanceTrackSpawner.h"

namespace PlayTest {
namespace {

using Core::Businesses::SpendArea;
using Core::Locations::HS_Hospital::AmbulanceTrackSpawner;

class HospitalPlayTest : public VenueFixture {
 protected:
  int PaidAreas() { return VenueFixture::PaidAreas(Content::HospitalAreaIds()); }
  Engine::Ptr<AmbulanceTrackSpawner> Ambulances() { return Named<AmbulanceTrackSpawner>("AmbulanceEntrance"); }
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

TEST_F(HospitalPlayTest, TheAutopilotWalksInTreatsTheAmbulancesPatientsAndPaysAreasAndAReopenedHospitalKeepsThem) {
  WriteVenueBought(LocationKey::HS_Hospital, "CT_building_HS", 400);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Entrance()) << "the bought hospital's building has its entrance";
  {
    // The autopilot plays until the phone is put away.
    App::Autopilot pilot(*world, quiet);
    std::vector<std::string> said;
    pilot.print = [&said](const std::string& line) { said.push_back(line); };
    auto last = [&said] {
      std::string all;
      for (size_t i = said.size() > 30 ? said.size() - 30 : 0; i < said.size(); ++i) all += said[i] + "\n";
      return all;
    };
    ASSERT_TRUE(Play(pilot, [this] { return InVenue(); }, 120.0)) << last();
    ASSERT_TRUE(Play(pilot, [this] { return PaidAreas() >= 1; }, 120.0)) << last() << pilot.StatusLine();

    // The emergency room stands: the ambulance brings a patient, who is carried to the bed and asks
    // for pills; the pill press makes them from the powder the autopilot brings, and the bed's pile
    // pays once the pills are given. The autopilot picks the bills up.
    auto pile = Named<Core::Income::IncomeHolder>("Emergency Bed Money");
    ASSERT_TRUE(pile);
    int taken = 0;
    Ambulances()->charactersItemsHolder->OnItemRemoved.Add(
        [&taken](Core::InteractableItems::ItemHolderBase*, Core::InteractableItems::Items::Item*) { ++taken; });
    const uint64_t before = Balance();
    bool paidOut = false;
    ASSERT_TRUE(Play(pilot,
                     [&] {
                       paidOut = paidOut || pile->TotalIncome() > 0;
                       return paidOut && Balance() > before;
                     },
                     300.0))
        << last() << pilot.StatusLine();
    EXPECT_GE(taken, 1) << "a patient was taken off the stretcher";

    // The takings pay the ward, whose mixer makes the second bed's medicine.
    ASSERT_TRUE(Play(pilot, [this] { return PaidAreas() >= 2; }, 400.0)) << last() << pilot.StatusLine();
    ASSERT_TRUE(Named<SpendArea>(Content::kHospitalAreaWard)->IsComplete());
    // A patient laid in the ward's bed gets the mixture the autopilot has the mixer make.
    auto wardPile = Named<Core::Income::IncomeHolder>("Ward Bed Money");
    ASSERT_TRUE(wardPile);
    ASSERT_TRUE(Play(pilot, [&] { return wardPile->TotalIncome() > 0; }, 400.0)) << last() << pilot.StatusLine();
  }
  const int paid = PaidAreas();

  // Closed and opened again: back in the hospital with its rooms, and the ambulance comes again.
  world.reset();
  ResetProcess();
  NewWorld();
  BootTo(LocationKey::HS_Hospital);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidAreas(), paid);
  ASSERT_TRUE(Ambulances());
  EXPECT_TRUE(RunUntil([this] { return Ambulances() && Ambulances()->currentTrack; }, 10.0)) << "an ambulance drives in";
  EXPECT_TRUE(RunUntil([this] { return Ambulances()->interactableArea->gameObject()->activeSelf(); }, 20.0))
      << "its patient can be picked up once the stretcher is out";
}

}  // namespace
}  // namespace PlayTest
