// The real game for a player who finished the hot dog truck and bought the post office, played by
// the autopilot through the joystick and taps only: it walks in through the city building's
// entrance, pays the first areas, unloads the parcel truck at the dock onto the shelves, serves
// the counters and benches, and carries the packed parcels into the dispatch truck until the full
// truck leaves with its bonus and the dispatch dock's money is collected. Opened again, the paid
// areas stand and both kinds of truck come again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/PostOffice.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Locations/PO_PostOffice/ColorParcelItemSpawner.h"
#include "game/Core/Locations/PO_PostOffice/OutputParcelStorage.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"

namespace PlayTest {
namespace {

using Core::Locations::PO_PostOffice::ColorParcelItemSpawner;
using Core::Locations::PO_PostOffice::OutputParcelStorage;

class PostOfficePlayTest : public VenueFixture {
 protected:
  void SetUp() override {
    VenueFixture::SetUp();
    Engine::Random::InitState(43);
  }

  int PaidAreas() { return VenueFixture::PaidAreas(Content::PostOfficeAreaIds()); }
  int OnShelves() {
    int held = 0;
    for (const char* name : {"GreenShelf", "PurpleShelf"})
      if (auto shelf = Named<Core::InteractableItems::ItemHolder>(name)) held += shelf->ItemCount();
    return held;
  }
  // The last lines the autopilot said, for a failure's message.
  std::string Said() const {
    std::string all;
    for (size_t i = said.size() > 30 ? said.size() - 30 : 0; i < said.size(); ++i) all += said[i] + "\n";
    return all;
  }

  // It plays the post office only: the city's next building waits.
  App::Autopilot::Settings quiet{.statusEvery = 0.0, .staysInBusinesses = true};
  std::vector<std::string> said;
};

TEST_F(PostOfficePlayTest, TheAutopilotUnloadsTheTruckServesTheCountersAndFillsADispatchTruckThatComesAgainAfterARestart) {
  WriteVenueBought(LocationKey::PO_Post_Office, "CT_building_PO", Content::PostOfficeOpeningCost());
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Entrance()) << "the bought post office's building has its entrance";

  int docked = 0;
  int leaving = 0;
  bool bonusLaid = false;
  int collectedSinceBonus = 0;
  {
    App::Autopilot pilot(*world, quiet);
    pilot.print = [this](const std::string& line) { said.push_back(line); };
    ASSERT_TRUE(Play(pilot, [&] { return InVenue(); }, 120.0)) << Said();
    EXPECT_NE(std::find_if(said.begin(), said.end(),
                           [](const std::string& line) { return line.find("enter PO_Post_Office") != std::string::npos; }),
              said.end())
        << "through the city building's entrance\n" << Said();
    const auto arrival = Named<Core::Locations::PlayerSpawnpoint>("PlayerSpawnPoint");
    ASSERT_TRUE(arrival);
    EXPECT_LT(Engine::Distance(hero->transform()->position(), arrival->transform()->position()), 1.0f);

    auto intake = Named<ColorParcelItemSpawner>(Content::kPostOfficeIntake);
    auto dispatch = Named<OutputParcelStorage>(Content::kPostOfficeDispatch);
    ASSERT_TRUE(intake && dispatch);
    intake->OnTrackArrived.Add([&docked] { ++docked; });
    auto pile = dispatch->incomeHolder;
    uint64_t paidBeforeLeaving = 0;
    dispatch->OnLeaveStarted.Add([&] {
      ++leaving;
      paidBeforeLeaving = pile->TotalIncome();
    });
    pile->OnIncomeCollect.Add([&](Core::Income::IncomeHolder*) { collectedSinceBonus += bonusLaid ? 1 : 0; });

    // The hall opens the dock: the first truck is unloaded onto the shelves.
    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kPostOfficeAreaHall); }, 60.0)) << Said();
    ASSERT_TRUE(Play(pilot, [&] { return docked >= 1 && OnShelves() >= Content::kPostOfficeIntakeTruckSlots; }, 120.0))
        << Said() << pilot.StatusLine();
    // The seeded money pays the packing and dispatch areas too.
    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kPostOfficeAreaPacking) && Paid(Content::kPostOfficeAreaDispatch); },
                     120.0))
        << Said();
    // Packed parcels fill the dispatch truck; it leaves with its bonus and the dock's pile is
    // picked up.
    ASSERT_TRUE(Play(pilot, [&] { return leaving >= 1; }, 900.0)) << Said() << pilot.StatusLine();
    ASSERT_TRUE(Play(pilot,
                     [&] {
                       // Counted as it is laid: the hero may pick bills up while the rest still land.
                       bonusLaid = pile->TotalIncome() - paidBeforeLeaving >= Content::kPostOfficeFullTruckBonus;
                       return bonusLaid;
                     },
                     10.0))
        << "the full truck's bonus lands on the dock's pile as it drives off\n" << Said();
    ASSERT_TRUE(Play(pilot, [&] { return collectedSinceBonus > 0; }, 120.0))
        << Said();
  }
  const int paid = PaidAreas();
  EXPECT_GE(paid, 3);

  // Closed and opened again: in the post office as it was left, and the trucks come again.
  Reopen(60.0, false, LocationKey::PO_Post_Office);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidAreas(), paid);
  auto intake = Named<ColorParcelItemSpawner>(Content::kPostOfficeIntake);
  auto dispatch = Named<OutputParcelStorage>(Content::kPostOfficeDispatch);
  ASSERT_TRUE(intake && dispatch);
  EXPECT_TRUE(RunUntil([&] { return intake->currentControllTrack && dispatch->currentControllTrack; }, 30.0))
      << "the parcel truck and the dispatch truck come again";
}

}  // namespace
}  // namespace PlayTest
