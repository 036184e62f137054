/*
 * Boots a fresh city and checks it against the business catalogue. For each catalogued business it
 * follows the location key to a building and the placement key to a slot, and checks that the two
 * belong together and that nothing is bought yet. The slot keys gathered on the way then show
 * whether any slot stayed empty. The last part uses the hot dog truck to check the opening price
 * and the points where the hero arrives.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Core.h"
#include "engine/nav/NavMesh.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/Businesses/CityPlacement.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/Player/PlayerSpawnSetup.h"
#include "game/Core/TrafficSystem/Bus/BusController.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "PlayFixture.h"

namespace {

using Core::Businesses::BusinessBuilding;
using Core::Businesses::CityBusinessPlacement;
using Core::Businesses::CityPlacement;
namespace Svc = Infrastructure::Services;

class CityPlayTest : public PlayTest::PlayFixture {
 protected:
  // Accepts null and reports it as not active, so a building without an entrance trigger can be
  // passed in as it is.
  static bool Active(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

TEST_F(CityPlayTest, AFreshCityShowsEveryCataloguedBusinessInItsSlotAndLocksTheDisabledOnes) {
  BootToCity();
  auto* placement = Svc::Service::Get<CityBusinessPlacement>();
  ASSERT_NE(placement, nullptr);
  auto* catalogue = Svc::Service::Get<Core::Businesses::AllBusinessesData>();
  std::set<CityPlacementKey> used;
  for (const auto& business : catalogue->businesses) {
    // Adds the business's ID to any failure inside this pass of the loop, which otherwise would
    // not tell which building broke.
    SCOPED_TRACE(business->uniqueID);
    BusinessBuilding* building = placement->GetBusinessBuilding(business->locationKey);
    ASSERT_NE(building, nullptr);
    CityPlacement* slot = placement->cityPlacements.at(business->cityPlacementKey).get();
    EXPECT_EQ(slot->BusinessBuilding(), building);
    EXPECT_FALSE(slot->defaultDecorations->gameObject()->activeSelf());
    // A set keeps a repeated key once, so two businesses sharing a slot leave the count short in
    // the size check after the loop.
    used.insert(business->cityPlacementKey);
    EXPECT_EQ(building->IsLocked(), !business->isEnableBusiness);
    EXPECT_FALSE(building->IsPurchased());
    // The helicopter is bought to fly, not entered.
    ASSERT_EQ(!building->locationLoadTrigger, business->locationKey == LocationKey::Helicopter);
    EXPECT_FALSE(Active(building->locationLoadTrigger.get()));
    if (building->locationLoadTrigger) {
      EXPECT_EQ(building->locationLoadTrigger->locationToLoad, business->locationKey);
    }
    EXPECT_FALSE(building->PlayerSpawnpoint()->IsOpened());
    // Compares addresses: the area must use the catalogue's own data object, not an equal copy.
    EXPECT_EQ(building->spendingArea->Data(), business->spendAreaData.get());
    // The hero can walk from the street to where it pays and to the entrance.
    for (const Engine::Component* spot : {static_cast<const Engine::Component*>(building->spendingArea.get()),
                                          static_cast<const Engine::Component*>(building->locationLoadTrigger.get())}) {
      // The helicopter has no entrance trigger, so its second spot is null and is left out.
      if (!spot) continue;
      Engine::NavMeshPath path;
      // The path starts at the world's origin. Its status is checked as well as the return value,
      // so a path that is found but stops short of the spot does not pass.
      EXPECT_TRUE(Engine::NavMesh::CalculatePath(Engine::Vector3(0.0f), spot->transform()->position(),
                                                 Engine::NavMesh::AllAreas, path));
      EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete);
    }
    if (!business->isEnableBusiness) {
      EXPECT_FALSE(Active(building->spendingArea.get()));
    }
  }
  EXPECT_EQ(used.size(), placement->cityPlacements.size()) << "no slot is left with its decorations";

  // The hot dog building and the truck's first area fit in a new game's money.
  BusinessBuilding* truck = placement->GetBusinessBuilding(LocationKey::H1_HotDog_Truck);
  ASSERT_NE(truck, nullptr);
  EXPECT_EQ(truck->Data()->uniqueID, "CT_building_H1");
  EXPECT_EQ(truck->spendingArea->ID(), "CT_SA_building_H1");
  // The 50 is added to the building's price: a price of 150 just fits in 200, and 151 fails.
  EXPECT_LE(truck->Data()->OpenCost() + 50, 200u);

  // A fresh game starts where the arrival bus puts the hero down; each building's entrance point is known.
  auto setup = Engine::FindObjectOfType<Core::Locations::PlayerSpawnSetup>();
  ASSERT_TRUE(setup);
  EXPECT_EQ(setup->spawnPlacesTable.size(), catalogue->businesses.size());
  // The table must hold the building's own transform, not merely a point at the same position.
  EXPECT_EQ(setup->spawnPlacesTable.at(LocationKey::H1_HotDog_Truck).get(), truck->PlayerSpawnpoint()->transform());
  auto hero = Svc::Service::Get<Svc::GameFactory>()->Player();
  auto bus = Engine::FindObjectOfType<Core::TrafficSystem::BusController>(true);
  ASSERT_TRUE(bus && bus->playerSpawn);
  // Height is cleared before measuring, so only the distance along the ground counts. An offset of
  // (0.3, 1.2, 0.3) becomes about 0.42 and passes; with its height it would be about 1.27 and
  // fail.
  Engine::Vector3 offDrop = hero->transform()->position() - bus->playerSpawn->position();
  offDrop.y = 0.0f;
  EXPECT_LT(Engine::Magnitude(offDrop), 0.5f);
  // A hero put at the building's arrival point on coming back stands outside its entrance's zone.
  const Engine::Vector3 gap =
      truck->PlayerSpawnpoint()->transform()->position() - truck->locationLoadTrigger->interactableArea->transform()->position();
  EXPECT_GT(Engine::Magnitude(gap), 2.0f);
}

}  // namespace
