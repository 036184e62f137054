// The clothing factory from a player's phone: the truck is complete, the factory was bought in the
// city and the money left pays its first areas. The autopilot walks in through the building's
// entrance, pays the workshop, carries cotton to the looms and the fabric on through the cutter and
// the sewing machine to the stand, registers the customers and picks up what the parcel output's
// pile paid out; the takings buy the dye shop and the looms' second level, whose cotton holder
// grows its slots. Closed and opened again, the factory keeps its paid areas and its looms' level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/ClothingFactory.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_ClotherDyeing_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_CottonLoom.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_CottonLoom_ProducePlace.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_FabricCutter_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_RegistrySpot.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_Sewing_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_StandSpot.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"

namespace PlayTest {
namespace {

namespace CF = Core::Locations::CF_ClothingFactory;

class ClothingFactoryPlayTest : public VenueFixture {
 protected:
  void SetUp() override {
    VenueFixture::SetUp();
    Engine::Random::InitState(45);
  }

  int PaidAreas() { return VenueFixture::PaidAreas(Content::FactoryAreaIds()); }

  // Counts what each machine makes, what the customers take off the stands and are registered, and
  // every pile's payouts and collections, from now on in this scene.
  void Watch() {
    for (const auto& machine : Engine::FindObjectsOfType<Core::Interactions::IItemSpawner>(true)) {
      int* count = nullptr;
      if (dynamic_cast<CF::CF_CottonLoom_ProducePlace*>(machine.get())) count = &woven;
      if (dynamic_cast<CF::CF_FabricCutter_ProduceMachine*>(machine.get())) count = &cut;
      if (dynamic_cast<CF::CF_Sewing_ProduceMachine*>(machine.get())) count = &sewn;
      if (dynamic_cast<CF::CF_ClotherDyeing_ProduceMachine*>(machine.get())) count = &dyed;
      if (count) machine->OnItemSpawned().Add([count](Core::Interactions::IItemSpawner*, ItemType) { ++*count; });
    }
    for (const auto& stand : Engine::FindObjectsOfType<CF::CF_StandSpot>(true)) {
      stand->itemsHolder->OnItemRemoved.Add(
          [this](Core::InteractableItems::ItemHolderBase*, Core::InteractableItems::Items::Item*) { ++taken; });
    }
    for (const auto& registry : Engine::FindObjectsOfType<CF::CF_RegistrySpot>(true))
      registry->OnInteractionComplete.Add([this] { ++registered; });
    for (const auto& pile : Engine::FindObjectsOfType<IncomeHolder>(true)) {
      pile->OnGetItemAtSlot.Add([this](IncomeHolder*) { ++payouts; });
      pile->OnIncomeCollect.Add([this](IncomeHolder*) { collections += payouts > 0; });
    }
  }

  int LoomSlots() {
    auto looms = Engine::FindObjectsOfType<CF::CF_CottonLoom>(true);
    return looms.empty() ? 0 : static_cast<int>(looms.front()->subjectHolder->slots.size());
  }

  // What the hands and the counters show, for a failure's message.
  std::string Line() {
    std::string out = "\nhero:";
    for (const auto& slot : hero->ItemsHolder()->slots) out += slot && slot->item ? " " + ToString(slot->item->Type()) : " -";
    out += "\nwoven " + std::to_string(woven) + ", cut " + std::to_string(cut) + ", sewn " + std::to_string(sewn) +
           ", dyed " + std::to_string(dyed) + ", taken " + std::to_string(taken) + ", registered " +
           std::to_string(registered) + ", payouts " + std::to_string(payouts);
    for (const char* name : {"Dyer Shirt", "Dyer Dye", "Dyer Shirts", "BlueStand Rack", "WhiteStand Rack", "Mixer Dye"}) {
      auto holder = Named<Core::InteractableItems::ItemHolder>(name);
      out += std::string("\n") + name + ":";
      if (holder)
        for (const auto& slot : holder->slots)
          out += slot->item ? " " + ToString(slot->item->Type()) : (slot->IsReserved() ? " R" : " -");
    }
    for (const auto& need : Engine::FindObjectsOfType<Core::Interactions::INeedInteraction_Item>()) {
      std::vector<Core::Interactions::INeedInteraction_Item::ItemsCarrierTask> tasks;
      if (!need->TryGetNeedItem(tasks)) continue;
      out += "\nwants " + dynamic_cast<Engine::Component*>(need.get())->gameObject()->name() + ":";
      for (const auto& t : tasks) out += " " + ToString(t.needItem);
    }
    for (const auto& stand : Engine::FindObjectsOfType<CF::CF_StandSpot>(true))
      out += "\n" + stand->gameObject()->name() + (stand->CurrentActor() ? " serving" : " idle");
    return out;
  }

  App::Autopilot::Settings quiet{.statusEvery = 0.0};
  int woven = 0, cut = 0, sewn = 0, dyed = 0, taken = 0, registered = 0, payouts = 0, collections = 0;
};

TEST_F(ClothingFactoryPlayTest, TheAutopilotWalksInPaysAreasRunsTheLineServesTheRegistryAndCollectsAcrossARestart) {
  // The workshop (60) with a little to spare.
  WriteVenueBought(LocationKey::CF_Clothing_Factory, "CT_building_CF", 100);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  auto entrance = Entrance();
  ASSERT_TRUE(entrance && entrance->isActiveAndEnabled()) << "the bought factory's building stands with its entrance";

  {
    App::Autopilot pilot(*world, quiet);
    pilot.print = [this](const std::string& line) { said.push_back(line); };
    ASSERT_TRUE(Play(pilot, [&] { return InVenue(); }, 120.0)) << Said() << pilot.StatusLine();
    EXPECT_LT(FromArrival(), 1.0f) << "the hero arrives inside the entrance";
    Watch();

    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kFactoryAreaWorkshop); }, 60.0)) << Said() << pilot.StatusLine();
    // Cotton becomes a white T-shirt on the stand, a customer takes it, is registered and pays.
    ASSERT_TRUE(Play(pilot, [&] { return registered > 0 && payouts > 0; }, 600.0))
        << Said() << pilot.StatusLine() << Line();
    EXPECT_GT(woven, 0);
    EXPECT_GT(cut, 0);
    EXPECT_GT(sewn, 0);
    EXPECT_GT(taken, 0);
    ASSERT_TRUE(Play(pilot, [&] { return collections > 0; }, 300.0)) << Said() << pilot.StatusLine() << Line();
    // The takings buy the dye shop, then the looms' second level, which weaves on more cotton slots.
    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kFactoryAreaDyeShop); }, 900.0))
        << Said() << pilot.StatusLine() << Line();
    ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kFactoryAreaLoomUpgrade); }, 900.0))
        << Said() << pilot.StatusLine() << Line();
    ASSERT_TRUE(Play(pilot, [&] { return LoomSlots() == Content::kFactoryLoomSlots[1]; }, 120.0))
        << Said() << pilot.StatusLine() << Line();
  }
  const int paid = PaidAreas();
  ASSERT_EQ(paid, 3);

  // Closed and opened again: back in the factory with the same areas paid.
  Reopen(60.0, false, LocationKey::CF_Clothing_Factory);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidAreas(), paid);
  EXPECT_TRUE(Paid(Content::kFactoryAreaWorkshop));
  EXPECT_EQ(LoomSlots(), Content::kFactoryLoomSlots[1]) << "the looms keep their level";
}

}  // namespace
}  // namespace PlayTest
