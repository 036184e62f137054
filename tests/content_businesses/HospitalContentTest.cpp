#include <gtest/gtest.h>

#include "LocationSceneFixture.h"

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/Businesses.h"
#include "content/Content.h"
#include "content/Customers.h"
#include "content/Hospital.h"
#include "content/Items.h"
#include "content/Progression.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "game/Core/Businesses/CompletedBusinessRewardsData.h"
#include "game/Core/Businesses/RemoteTableText.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Locations/HS_Hospital/AmbulanceTrackSpawner.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaRemoteJSONConfig.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::AllBusinessesData;
using Core::Businesses::SpendArea;

RemoteGameConfig ShippedConfig() {
  auto config = OrvantaSpace::ReadRemoteConfigText<OrvantaSpace::OrvantaRemoteJSONConfig>(Content::EmbeddedRemoteConfig());
  return config && config->game_config ? *config->game_config : RemoteGameConfig{};
}

class HospitalContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Content::FillAllBusinessesData(catalogue);
  }
  const Core::Businesses::BusinessData* Hospital() const {
    for (const auto& b : catalogue.businesses)
      if (b->locationKey == LocationKey::HS_Hospital) return b.get();
    return nullptr;
  }
  AllBusinessesData catalogue;
};

TEST_F(HospitalContentTest, TheHospitalIsCataloguedOpenInTheTenthSlotWithALevelStartAPriceAnIncomeTableAndRewards) {
  const auto* hospital = Hospital();
  ASSERT_TRUE(hospital);
  EXPECT_EQ(hospital->uniqueID, "CT_building_HS");
  EXPECT_EQ(hospital->cityPlacementKey, CityPlacementKey::Placement_10);
  EXPECT_TRUE(hospital->isEnableBusiness);
  Core::Stars::LevelUpData levels;
  Content::FillLevelUpData(levels);
  const auto* level = levels.GetDataForProgress(hospital->requiredStars);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->minProgress, hospital->requiredStars) << "the requirement starts a level";
  ASSERT_TRUE(hospital->spendAreaData);
  EXPECT_EQ(hospital->spendAreaData->uniqueID, "CT_SA_building_HS");
  EXPECT_EQ(hospital->OpenCost(), Content::kHospitalBuildingPrice);
  ASSERT_TRUE(hospital->incomeData);
  EXPECT_FALSE(hospital->incomeData->data.empty());

  Core::Businesses::BusinessesService service;
  Content::FillBusinessesService(service);
  ASSERT_TRUE(service.completedBusinessRewardsData);
  for (const auto* table : {&service.completedBusinessRewardsData->rewardsData,
                            &service.completedBusinessRewardsData->rewardsDataWithDemand}) {
    int rows = 0;
    for (const auto& row : *table)
      if (row.locationKey == LocationKey::HS_Hospital) rows += row.consumableItems.empty() ? 0 : 1;
    EXPECT_EQ(rows, 1);
  }
}

TEST_F(HospitalContentTest, TheShippedPriceAndLimitTablesHoldTheHospitalsRows) {
  const RemoteGameConfig game = ShippedConfig();
  ASSERT_TRUE(game.SpendAreaOpenCost);
  // Every area of the hospital has its row, as authored, and no other row names the hospital.
  std::vector<std::string> expected, shipped;
  for (const auto& id : Content::HospitalAreaIds()) {
    const auto& area = Content::HospitalAreaData(id);
    std::ostringstream row;
    row << "HS_Hospital," << id << "," << area.openCost << "," << area.moneyCasePercent << ","
        << area.minMaxGemOpenCost.x << "," << area.minMaxGemOpenCost.y;
    expected.push_back(row.str());
  }
  for (const auto& row : Core::Businesses::RemoteTableText::Split(*game.SpendAreaOpenCost, '\n'))
    if (row.rfind("HS_Hospital,", 0) == 0) shipped.push_back(row);
  EXPECT_EQ(shipped, expected);
  ASSERT_TRUE(game.IncomeHoldersLimitsData);
  Core::Income::IncomeHoldersLimits::Initialize(*game.IncomeHoldersLimitsData);
  EXPECT_EQ(Core::Income::IncomeHoldersLimits::GetLimits(LocationKey::HS_Hospital), Content::kHospitalPileLimit);
  Core::Income::IncomeHoldersLimits::Reset();
}

// The hospital's scene in a world with the services a location reads.
class HospitalSceneTest : public ContentTests::LocationSceneTest {
 protected:
  void RegisterScenes() override {
    static bool registered = false;
    if (!registered) Content::RegisterHospital();
    registered = true;
  }
  void SetUp() override {
    LocationSceneTest::SetUp();
    Engine::SceneManager::LoadScene(Content::kHospitalScene);
    Step(2);
  }
};

TEST_F(HospitalSceneTest, TheHospitalOpensWithTheEmergencyRoomsAreaAndItsGraphNamesOnlyItsOwnAreas) {
  auto* progress = Core::Locations::ProgressManager::Current();
  ASSERT_TRUE(progress);
  std::set<std::string> held;
  for (const auto& area : Engine::FindObjectsOfType<SpendArea>(true)) held.insert(area->ID());
  EXPECT_EQ(held, std::set<std::string>(Content::HospitalAreaIds().begin(), Content::HospitalAreaIds().end()));
  for (const auto& id : Content::HospitalAreaIds())
    for (const auto* links : {&Content::HospitalAreaData(id).nextAreas, &Content::HospitalAreaData(id).prewAreas})
      for (const auto& linked : *links) EXPECT_TRUE(held.count(linked->uniqueID)) << id << " -> " << linked->uniqueID;
  std::vector<std::string> open;
  for (const auto& area : progress->GetActiveSpendAreas()) open.push_back(area->ID());
  EXPECT_EQ(open, std::vector<std::string>{Content::kHospitalAreaEmergency});
  EXPECT_EQ(globalData.saveData->lastLocation.value(), LocationKey::HS_Hospital);

  // No ambulance before the emergency room stands, and its pick-up zone is hidden.
  auto entrance = Engine::FindObjectOfType<Core::Locations::HS_Hospital::AmbulanceTrackSpawner>();
  ASSERT_TRUE(entrance);
  Advance(6.0);
  EXPECT_FALSE(entrance->currentTrack);
  ASSERT_TRUE(entrance->interactableArea);
  EXPECT_FALSE(entrance->interactableArea->gameObject()->activeSelf());
}

TEST_F(HospitalSceneTest, EveryPileSpotAndWorkZoneLiesOnTheGroundTheHeroWalksFromItsArrival) {
  auto arrival = Engine::FindObjectsOfType<Core::Locations::PlayerSpawnpoint>(true);
  ASSERT_FALSE(arrival.empty());
  const Engine::Vector3 from = arrival.front()->transform()->position();
  std::vector<Engine::Transform*> spots;
  for (const auto& pile : Engine::FindObjectsOfType<Core::Income::IncomeHolder>(true))
    for (const auto& slot : pile->slots) spots.push_back(slot->transform());
  for (const auto& provider : Engine::FindObjectsOfType<Core::InteractableItems::ItemProvider>(true))
    if (provider->InteractableArea()) spots.push_back(provider->InteractableArea()->transform());
  EXPECT_EQ(spots.size(), 4u * 8u + 17u) << "four piles of eight bills; three supplies, three machines of two trays, "
                                            "three medicine trays, four beds and the stretcher";
  for (Engine::Transform* t : spots) {
    SCOPED_TRACE(t->gameObject()->name());
    const Engine::Vector3 spot = t->position();
    Engine::NavMeshPath path;
    ASSERT_TRUE(Engine::NavMesh::CalculatePath(from, spot, Engine::NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete);
    ASSERT_FALSE(path.corners.empty());
    Engine::Vector3 end = path.corners.back() - spot;
    end.y = 0.0f;
    EXPECT_LT(Engine::Magnitude(end), 0.05f) << "the path ends on the spot, not beside it";
  }
}

}  // namespace

namespace {

TEST_F(HospitalSceneTest, ThePickUpZoneShowsOnlyWhileAPatientLiesOnAStretcherThatHasRolledOut) {
  Core::Room* emergency = nullptr;
  for (const auto& room : Engine::FindObjectsOfType<Core::Room>(true))
    if (room->gameObject()->name() == "Emergency") emergency = room.get();
  ASSERT_TRUE(emergency);
  emergency->StartBuilding();
  auto entrance = Engine::FindObjectOfType<Core::Locations::HS_Hospital::AmbulanceTrackSpawner>();
  auto* holder = entrance->charactersItemsHolder.get();
  auto* zone = entrance->interactableArea->gameObject();
  ASSERT_TRUE(RunUntil([&] { return entrance->currentTrack && !holder->IsEmpty(); }, 30.0)) << "an ambulance brings a patient";
  // Still on the road, then rolling out: not yet to be taken.
  while (!holder->IsWork()) {
    ASSERT_FALSE(zone->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return holder->IsWork() || zone->activeSelf(); }, 10.0));
  }
  Step(2);
  EXPECT_TRUE(zone->activeSelf()) << "shown once the stretcher is out";
  holder->RemoveItem(holder->GetFirstItem().get(), true, true, true);
  Advance(1.0);
  EXPECT_FALSE(zone->activeSelf()) << "hidden after the pick-up, and not shown again for the empty stretcher";
  ASSERT_TRUE(RunUntil([&] { return !entrance->currentTrack; }, 20.0)) << "the ambulance drives off";
  EXPECT_FALSE(zone->activeSelf());
}

}  // namespace
