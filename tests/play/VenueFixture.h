#pragma once
// A player who has finished the hot dog truck and bought one more business in the city, as that
// player's phone holds it: the save written before the first boot, the boot into the city, the
// business's entrance there, and the autopilot playing on until a condition holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "TruckFixture.h"
#include "app/autopilot/Autopilot.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"

namespace PlayTest {

class VenueFixture : public TruckFixture {
 protected:
  // What the save holds once the truck is complete and `business` was bought at its city
  // building `buildingId` (the catalogue's id, e.g. "CT_building_C1"), with `money` left.
  // The game starts in the city, where the player was when the phone was put away.
  void WriteVenueBought(LocationKey business, const std::string& buildingId, uint64_t money) {
    venue = business;
    venueBuildingId = buildingId;
    const auto key = [](LocationKey k) { return std::to_string(static_cast<int>(k)); };
    const std::string truck = key(LocationKey::H1_HotDog_Truck);
    store->SetString("UnlockedBusinesses",
                     R"({"items":[)" + truck + "," + key(business) + R"(],"uniqueID":"UnlockedBusinesses"})");
    store->SetString("CompletedBusinesses", R"({"items":[)" + truck + R"(],"uniqueID":"CompletedBusinesses"})");
    store->SetString("LastLocation", R"({"currentValue":)" + key(LocationKey::CT_City) + R"(,"uniqueID":"LastLocation"})");
    store->SetString("CT_building_H1", R"({"isPurchased":true})");
    store->SetString(buildingId, R"({"isPurchased":true})");
    store->SetString("currency_data", R"({"resources":[{"type":1,"value":)" + std::to_string(money) + "}]}");
  }

  // Boots into the city with the hero under the player's control.
  void BootToCityAsPlayer(const std::function<void()>& watch = {}) { BootToTruck(LocationKey::CT_City, watch); }

  // The city building's doorway into the venue.
  Engine::Ptr<Core::Locations::LocationLoadTrigger> Entrance() {
    for (const auto& trigger : Engine::FindObjectsOfType<Core::Locations::LocationLoadTrigger>(true))
      if (trigger->locationToLoad == venue) return trigger;
    return {};
  }

  // What the save holds once the zoo's building made of parts `partId` (e.g. "Z1_Zoo_Part_1") was
  // built in the city, part after part, and so bought `business` by itself.
  void WriteZooBuilt(LocationKey business, const std::string& partId, const std::string& buildingId, uint64_t money) {
    WriteVenueBought(business, buildingId, money);
    store->SetString(partId, R"({"isBuildCompleted":true})");
    for (const char* part : {"_1", "_2"})
      store->SetString(partId + part, R"({"isPurchased":true,"isBuildCompleted":true,"selectedStyle":1})");
  }

  static Infrastructure::Services::GlobalData::SaveData& Save() {
    return *Infrastructure::Services::Service::Get<Infrastructure::Services::GlobalData>()->saveData;
  }

  bool InVenue() const {
    namespace Svc = Infrastructure::Services;
    return Svc::Service::Get<Svc::SceneLoader>()->loadedLocation == venue && hero && hero->IsWork();
  }

  // How many of the venue's areas `ids` are paid, and whether the one is.
  int PaidAreas(const std::vector<std::string>& ids) {
    int paid = 0;
    for (const auto& id : ids) paid += Paid(id) ? 1 : 0;
    return paid;
  }
  bool Paid(const std::string& id) {
    auto area = Named<SpendArea>(id);
    return area && area->IsComplete();
  }
  // How far the hero stands from where a player arrives in the venue.
  float FromArrival() {
    auto point = Named<Core::Locations::PlayerSpawnpoint>("PlayerSpawnPoint");
    return point ? Engine::Distance(hero->transform()->position(), point->transform()->position()) : 1.0e9f;
  }
  // The last lines the autopilot said into `said`, for a failure's message.
  std::string Said() const {
    std::string all;
    for (size_t i = said.size() > 30 ? said.size() - 30 : 0; i < said.size(); ++i) all += said[i] + "\n";
    return all;
  }

  LocationKey venue = LocationKey::None;
  std::string venueBuildingId;
  std::vector<std::string> said;
};

}  // namespace PlayTest
