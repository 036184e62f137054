// The zoo from a player's phone: the truck is complete, the zoo's first building was built part by
// part in the city and so bought the zoo, and the money left pays its first areas. The autopilot
// walks in through the building's entrance, pays the turtles' corner, carries the turtles from the
// pen into the terrarium, keeps the stick machine in apples and the terrarium in apples on sticks,
// carries each fed turtle on to the shower terrarium as the kind it has become and from there on to
// the vet, and picks up what a pile paid out. Closed and opened again, the zoo keeps its paid areas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/ZooLocations.h"
#include "game/Core/Interactable/TransferableCharacter_ChainInteractablePlace.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/Z1_Zoo/Z1_AppleStick_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_TerrariumPlace.h"

namespace PlayTest {
namespace {

using Core::Interactions::INeedInteraction_Item;

class ZooPlayTest : public VenueFixture {
 protected:
  void SetUp() override {
    VenueFixture::SetUp();
    Engine::Random::InitState(45);
  }

  int PaidAreas() { return VenueFixture::PaidAreas(Content::ZooAreaIds(LocationKey::Z1_Zoo_Part_1)); }

  // Counts the turtles handed in and let out fed, the fed ones handed into the shower and let out
  // washed, the sticks made and fed, the washed laid down at the vet, and every pile's payouts and collections, from now on in this scene.
  void Watch() {
    for (const auto& terrarium : Engine::FindObjectsOfType<Core::Interactable::Z1_TerrariumPlace>(true)) {
      terrarium->OnInteractionComplete_Item().Add([this](const INeedInteraction_Item::ItemsCarrierTask& task) {
        handedIn += task.needItem == ItemType::TurtleCharacter;
        showered += task.needItem == ItemType::ShowerCharacter;
        fed += task.needItem == ItemType::AppleStick;
      });
      terrarium->OnItemSpawned().Add([this](Core::Interactions::IItemSpawner*, ItemType kind) {
        letOutFed += kind == ItemType::ShowerCharacter;
        washed += kind == ItemType::MedicalCharacter;
      });
    }
    for (const auto& machine : Engine::FindObjectsOfType<Core::Locations::Z1_Zoo::Z1_AppleStick_ProduceMachine>(true))
      machine->OnItemSpawned().Add([this](Core::Interactions::IItemSpawner*, ItemType) { ++sticksMade; });
    for (const auto& vet : Engine::FindObjectsOfType<Core::Interactable::TransferableCharacter_ChainInteractablePlace>(true))
      vet->charactersItemsHolder->OnItemAdded.Add([this](Core::InteractableItems::ItemHolderBase*, Core::InteractableItems::Items::Item*) { ++atVet; });
    for (const auto& pile : Engine::FindObjectsOfType<IncomeHolder>(true)) {
      pile->OnGetItemAtSlot.Add([this](IncomeHolder*) { ++payouts; });
      pile->OnIncomeCollect.Add([this](IncomeHolder*) { collections += payouts > 0; });
    }
  }

  // What the hands and the terrarium's and machine's cells show, for a failure's message.
  std::string Cells() {
    std::string out = "\nhero:";
    for (const auto& slot : hero->ItemsHolder()->slots) out += slot && slot->item ? " " + ToString(slot->item->Type()) : " -";
    for (const char* name : {"AnimalPen Waiting", "Terrarium_1 Input", "Terrarium_1 Output", "Terrarium_1 Tray",
                             "Shower Input", "Shower Output", "AppleStickMachine Input", "AppleStickMachine Output", "Vet Spot"}) {
      auto holder = Named<Core::InteractableItems::ItemHolder>(name);
      out += std::string("\n") + name + ":";
      if (!holder) continue;
      for (const auto& slot : holder->slots)
        out += slot->item ? " " + ToString(slot->item->Type()) : (slot->IsReserved() ? " R" : " -");
    }
    out += "\nhanded in " + std::to_string(handedIn) + ", sticks made " + std::to_string(sticksMade) + " fed " +
           std::to_string(fed) + ", let out fed " + std::to_string(letOutFed) + ", showered " + std::to_string(showered) +
           " washed " + std::to_string(washed) + ", at the vet " + std::to_string(atVet);
    return out;
  }

  App::Autopilot::Settings quiet{.statusEvery = 0.0};
  int handedIn = 0, sticksMade = 0, fed = 0, letOutFed = 0, showered = 0, washed = 0, atVet = 0, payouts = 0, collections = 0;
};

TEST_F(ZooPlayTest, TheAutopilotWalksInPaysAreasCarriesTheAnimalsThroughFeedsThemAndCollectsAcrossARestart) {
  // The turtles' corner (80) and the caramel corner (200), with a little to spare.
  WriteZooBuilt(LocationKey::Z1_Zoo_Part_1, "Z1_Zoo_Part_1", "CT_building_Z1_Part_1", 300);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  auto entrance = Entrance();
  ASSERT_TRUE(entrance && entrance->isActiveAndEnabled()) << "the bought zoo's building stands with its entrance";

  {
    App::Autopilot pilot(*world, quiet);
    pilot.print = [this](const std::string& line) { said.push_back(line); };
    ASSERT_TRUE(Play(pilot, [&] { return InVenue(); }, 120.0)) << Said() << pilot.StatusLine();
    EXPECT_LT(FromArrival(), 1.0f) << "the hero arrives inside the entrance";
    Watch();

    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kZoo1AreaTurtles); }, 60.0)) << Said() << pilot.StatusLine();
    // A turtle from the pen goes into the terrarium, is fed an apple on a stick and comes out fed;
    // the hero carries it into the shower terrarium, from which it comes out washed, and on to the
    // vet.
    ASSERT_TRUE(Play(pilot, [&] { return handedIn > 0; }, 300.0)) << Said() << pilot.StatusLine() << Cells();
    ASSERT_TRUE(Play(pilot, [&] { return fed > 0 && letOutFed > 0; }, 300.0)) << Said() << pilot.StatusLine() << Cells();
    EXPECT_GT(sticksMade, 0);
    ASSERT_TRUE(Play(pilot, [&] { return showered > 0 && washed > 0; }, 300.0)) << Said() << pilot.StatusLine() << Cells();
    ASSERT_TRUE(Play(pilot, [&] { return atVet > 0; }, 300.0)) << Said() << pilot.StatusLine() << Cells();
    // A pile pays out and is picked up.
    ASSERT_TRUE(Play(pilot, [&] { return payouts > 0 && collections > 0; }, 600.0)) << Said() << pilot.StatusLine() << Cells();
    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kZoo1AreaCaramel); }, 600.0)) << Said() << pilot.StatusLine() << Cells();
  }
  const int paid = PaidAreas();
  ASSERT_GE(paid, 2);

  // Closed and opened again: back in the zoo with the same areas paid.
  Reopen(60.0, false, LocationKey::Z1_Zoo_Part_1);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidAreas(), paid);
  EXPECT_TRUE(Paid(Content::kZoo1AreaTurtles));
  EXPECT_TRUE(Paid(Content::kZoo1AreaCaramel));
}

}  // namespace
}  // namespace PlayTest
