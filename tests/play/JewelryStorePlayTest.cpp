// The jewelry store from a player's phone: the truck is complete, the store was bought in the city
// and the money left pays its workshop. The autopilot walks in through the building's entrance,
// pays the workshop, carries the mined ore into a foundry, the ingot into the press, the blanks to
// the workbench and the pendants to the polisher, serves the necklaces at the counters and picks up
// what a counter's pile paid out, buying the next areas from the takings. Closed and opened again,
// the store keeps its paid areas and its miner digs again.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/JewelryStore.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"

namespace PlayTest {
namespace {

using Core::Interactions::INeedInteraction_Item;

class JewelryStorePlayTest : public VenueFixture {
 protected:
  void SetUp() override {
    VenueFixture::SetUp();
    Engine::Random::InitState(45);
  }

  int PaidAreas() { return VenueFixture::PaidAreas(Content::JewelryAreaIds()); }

  // Counts what lands in each machine's input (as the hero hands it over), the necklaces served,
  // and every pile's payouts and collections, from now on in this scene.
  void Watch() {
    for (const char* name : {"Foundry_1 Input", "Foundry_2 Input", "FormPress Input", "Workbench Input", "Polisher Input"})
      if (auto holder = Named<Core::InteractableItems::ItemHolder>(name))
        holder->OnItemAvailable.Add([this, name](Core::InteractableItems::ItemHolderBase*, Core::InteractableItems::Items::Item*) {
          ++delivered[name];
        });
    for (const auto& place : Engine::FindObjectsOfType<Core::Interactable::ChainedInteractablePlace>(true))
      place->OnInteractionComplete_Item().Add([this](const INeedInteraction_Item::ItemsCarrierTask& task) {
        necklacesServed += task.needItem == ItemType::JS_Necklace;
      });
    for (const auto& pile : Engine::FindObjectsOfType<IncomeHolder>(true)) {
      pile->OnGetItemAtSlot.Add([this](IncomeHolder*) { ++payouts; });
      pile->OnIncomeCollect.Add([this](IncomeHolder*) { collections += payouts > 0; });
    }
  }
  int Delivered(const std::string& name) const {
    auto it = delivered.find(name);
    return it == delivered.end() ? 0 : it->second;
  }

  // What the hands and the line's cells show, for a failure's message.
  std::string Line() {
    std::string out = "\nhero:";
    for (const auto& slot : hero->ItemsHolder()->slots) out += slot && slot->item ? " " + ToString(slot->item->Type()) : " -";
    for (const char* name : {"Miner Output", "Foundry_1 Input", "Foundry_1 Output", "Foundry_2 Input", "Foundry_2 Output",
                             "FormPress Input", "FormPress Output", "Workbench Input", "Workbench Output", "Polisher Input",
                             "Polisher Output"}) {
      auto holder = Named<Core::InteractableItems::ItemHolder>(name);
      if (!holder) continue;
      out += std::string("\n") + name + ":";
      for (const auto& slot : holder->slots)
        out += slot->item ? " " + ToString(slot->item->Type()) : (slot->IsReserved() ? " R" : " -");
    }
    out += "\nserved " + std::to_string(necklacesServed) + ", payouts " + std::to_string(payouts);
    return out;
  }

  App::Autopilot::Settings quiet{.statusEvery = 0.0};
  std::map<std::string, int> delivered;
  int necklacesServed = 0, payouts = 0, collections = 0;
};

TEST_F(JewelryStorePlayTest, TheAutopilotWalksInPaysTheWorkshopCarriesOreThroughTheLineSellsAndCollectsAcrossARestart) {
  // The workshop (80), with a little to spare.
  WriteVenueBought(LocationKey::JS_JewerlyStore, "CT_building_JS", 120);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  auto entrance = Entrance();
  ASSERT_TRUE(entrance && entrance->isActiveAndEnabled()) << "the bought store's building stands with its entrance";

  {
    App::Autopilot pilot(*world, quiet);
    pilot.print = [this](const std::string& line) { said.push_back(line); };
    ASSERT_TRUE(Play(pilot, [&] { return InVenue(); }, 120.0)) << Said() << pilot.StatusLine();
    EXPECT_LT(FromArrival(), 1.0f) << "the hero arrives inside the entrance";
    Watch();

    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kJewelryAreaWorkshop); }, 60.0)) << Said() << pilot.StatusLine();
    // The ore goes through the whole line and the first necklace reaches a customer, whose
    // counter's pile pays out; the payout is picked up.
    ASSERT_TRUE(Play(pilot, [&] { return necklacesServed > 0 && payouts > 0; }, 600.0)) << Said() << pilot.StatusLine() << Line();
    EXPECT_GT(Delivered("Foundry_1 Input"), 0);
    EXPECT_GT(Delivered("FormPress Input"), 0);
    EXPECT_GT(Delivered("Workbench Input"), 0);
    EXPECT_GT(Delivered("Polisher Input"), 0);
    ASSERT_TRUE(Play(pilot, [&] { return collections > 0; }, 300.0)) << Said() << pilot.StatusLine() << Line();
    // The takings buy the second counter.
    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kJewelryAreaCounter2); }, 900.0)) << Said() << pilot.StatusLine() << Line();
  }
  const int paid = PaidAreas();
  ASSERT_GE(paid, 2);

  // Closed and opened again: back in the store with the same areas paid.
  Reopen(60.0, false, LocationKey::JS_JewerlyStore);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidAreas(), paid);
  EXPECT_TRUE(Paid(Content::kJewelryAreaWorkshop));
  EXPECT_TRUE(Paid(Content::kJewelryAreaCounter2));
  // The line stands again and its miner digs on its own.
  auto mined = Named<Core::InteractableItems::ItemHolder>("Miner Output");
  ASSERT_TRUE(mined);
  EXPECT_TRUE(RunUntil([&] { return mined->GetItemCount(ItemType::JS_SilverOre) > 0; }, 10.0));
}

}  // namespace
}  // namespace PlayTest
