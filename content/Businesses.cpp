#include "content/Businesses.h"
#include "content/ItemCards.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/BeautySalon.h"
#include "content/Cinema.h"
#include "content/Restaurant.h"
#include "content/ClothingFactory.h"
#include "content/City.h"
#include "content/CoffeeHouse.h"
#include "content/GasStation.h"
#include "content/CarService.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruck.h"
#include "content/JewelryStore.h"
#include "content/PostOffice.h"
#include "content/Hospital.h"
#include "content/Zoo.h"
#include "content/ZooLocations.h"
#include "game/Core/Businesses/CompletedBusinessRewardsData.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/Income/BusinessIncomeTable.h"

namespace Content {

namespace {

using Core::Businesses::BusinessData;
using Core::Businesses::SpendAreaData;

struct Row {
  const char* id;
  LocationKey key;
  CityPlacementKey slot;
  int requiredStars;
  const char* title;
  bool enabled;
  // Granted as the building is bought. The locations' own stars (from about 5 in the cinema to 19 in
  // the post office; none in the hospital and the clothing factory) are far fewer than the steps
  // between the catalogue's requirements: with these, the stars of each business bought and
  // completed in the order of its requirement reach the next one's. The coffee house's also open
  // the gas station beside the zoo, whose parts take hours to build: the station is played while
  // they build.
  int stars;
};

// The default frozen rows: slot and star requirement of every business of the city.
const Row kBusinesses[] = {
    {"CT_building_H1", LocationKey::H1_HotDog_Truck, CityPlacementKey::Placement_1, 0, "Hot Dog Truck", true, 0},
    {"CT_building_C1", LocationKey::C1_Coffee_House, CityPlacementKey::Placement_2, 9, "Coffee House", true, 30},
    {"CT_building_GS", LocationKey::GS_Gas_Station, CityPlacementKey::Placement_3, 48, "Gas Station", true, 28},
    {"CT_Helicopter", LocationKey::Helicopter, CityPlacementKey::Placement_4, 98, "Helicopter", true, 3},
    {"CT_building_CS", LocationKey::CS_Car_Service, CityPlacementKey::Placement_5, 99, "Car Service", true, 55},
    {"CT_building_BS", LocationKey::BS_Beauty_Salon, CityPlacementKey::Placement_6, 152, "Beauty Salon", true, 50},
    {"CT_building_PO", LocationKey::PO_Post_Office, CityPlacementKey::Placement_7, 203, "Post Office", true, 23},
    {"CT_building_RS", LocationKey::RS_Restaurant, CityPlacementKey::Placement_8, 286, "Restaurant", true, 32},
    {"CT_building_CF", LocationKey::CF_Clothing_Factory, CityPlacementKey::Placement_9, 373, "Clothing Factory", true, 62},
    // Bought by their buildings made of parts, which grant no stars of their own.
    {"CT_building_Z1_Part_1", LocationKey::Z1_Zoo_Part_1, CityPlacementKey::Placement_Zoo_1, 16, "Zoo", true, 0},
    {"CT_building_Z1_Part_2", LocationKey::Z1_Zoo_Part_2, CityPlacementKey::Placement_Zoo_2, 25, "Zoo Safari", true, 0},
    {"CT_building_HS", LocationKey::HS_Hospital, CityPlacementKey::Placement_10, 240, "Hospital", true, 51},
    {"CT_building_CN", LocationKey::CN_Cinema, CityPlacementKey::Placement_11, 328, "Cinema", true, 45},
    {"CT_building_JS", LocationKey::JS_JewerlyStore, CityPlacementKey::Placement_12, 430, "Jewelry Store", true, 0},
};

SpendAreaData& CityArea(const std::string& businessId) {
  // "CT_building_H1" is bought through "CT_SA_building_H1".
  const std::string id = "CT_SA_" + businessId.substr(3);
  // The hot dog building leaves the new game's 200 money enough for the truck's first area.
  uint64_t price = businessId == "CT_building_H1" ? 120 : 200;
  if (businessId == "CT_building_HS") price = kHospitalBuildingPrice;
  if (businessId == "CT_building_CN") price = 6000;
  if (businessId == "CT_building_JS") price = 8000;
  return ContentAssets::Current().Get<SpendAreaData>(id, [id, price](SpendAreaData& area) {
    area.uniqueID = id;
    area.openCost = price;
    area.moneyCasePercent = 0.8f;
  });
}

BusinessData& BusinessAsset(const Row& row) {
  auto& assets = ContentAssets::Current();
  return assets.Get<BusinessData>(row.id, [&](BusinessData& b) {
    b.uniqueID = row.id;
    b.locationKey = row.key;
    b.cityPlacementKey = row.slot;
    b.requiredStars = row.requiredStars;
    b.starsCount = row.stars;
    b.businessTitle = row.title;
    b.isEnableBusiness = row.enabled;
    b.spendAreaData = Engine::Ptr<SpendAreaData>(&CityArea(row.id));
    b.businessBuilding = CityBuildingTemplate(b);
    if (row.key == LocationKey::H1_HotDog_Truck)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "H1_HotDog_Truck_Income", [](auto& table) {
            table.data = {{1, 500, 600, 1200}, {2, 1500, 1200, 2400}, {3, 4000, 2400, 4800}};
          }));
    if (row.key == LocationKey::C1_Coffee_House)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "C1_Coffee_House_Income", [](auto& table) {
            table.data = {{1, 1000, 1200, 2400}, {2, 3000, 2400, 4800}, {3, 8000, 4800, 9600}};
          }));
    if (row.key == LocationKey::GS_Gas_Station)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "GS_Gas_Station_Income", [](auto& table) {
            table.data = {{1, 2000, 1500, 3000}, {2, 5000, 3000, 6000}, {3, 12000, 6000, 12000}};
          }));
    if (row.key == LocationKey::CS_Car_Service)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "CS_Car_Service_Income", [](auto& table) {
            table.data = {{1, 2500, 1500, 3000}, {2, 6000, 3000, 6000}, {3, 14000, 6000, 12000}};
          }));
    if (row.key == LocationKey::PO_Post_Office)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "PO_Post_Office_Income", [](auto& table) {
            table.data = {{1, 6000, 3600, 7200}, {2, 12000, 5400, 10800}, {3, 24000, 7200, 14400}};
          }));
    if (row.key == LocationKey::HS_Hospital)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "HS_Hospital_Income", [](auto& table) {
            table.data = {{1, 3000, 1800, 3600}, {2, 8000, 3600, 7200}, {3, 20000, 7200, 14400}};
          }));
    if (row.key == LocationKey::BS_Beauty_Salon)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "BS_Beauty_Salon_Income", [](auto& table) {
            table.data = {{1, 2000, 1200, 2400}, {2, 5000, 2400, 4800}, {3, 12000, 4800, 9600}};
          }));
    if (row.key == LocationKey::CN_Cinema)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "CN_Cinema_Income", [](auto& table) {
            table.data = {{1, 4000, 2000, 4000}, {2, 9000, 3500, 7000}, {3, 20000, 6000, 12000}};
          }));
    if (row.key == LocationKey::JS_JewerlyStore)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "JS_JewerlyStore_Income", [](auto& table) {
            table.data = {{1, 5000, 2500, 5000}, {2, 11000, 4500, 9000}, {3, 25000, 8000, 16000}};
          }));
    if (row.key == LocationKey::RS_Restaurant)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "RS_Restaurant_Income", [](auto& table) {
            table.data = {{1, 3500, 1800, 3600}, {2, 8000, 3200, 6400}, {3, 18000, 5600, 11200}};
          }));
    if (row.key == LocationKey::CF_Clothing_Factory) {
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "CF_Clothing_Factory_Income", [](auto& table) {
            table.data = {{1, 6000, 3000, 6000}, {2, 14000, 5000, 10000}, {3, 30000, 8000, 16000}};
          }));
    }
    if (row.key == LocationKey::Z1_Zoo_Part_1)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "Z1_Zoo_Part_1_Income", [](auto& table) {
            table.data = {{1, 1500, 1000, 2000}, {2, 4000, 2000, 4000}, {3, 9000, 4000, 8000}};
          }));
    if (row.key == LocationKey::Z1_Zoo_Part_2)
      b.incomeData = Engine::Ptr<Core::Income::BusinessIncomeTable>(&assets.Get<Core::Income::BusinessIncomeTable>(
          "Z1_Zoo_Part_2_Income", [](auto& table) {
            table.data = {{1, 2500, 1500, 3000}, {2, 6000, 3000, 6000}, {3, 14000, 6000, 12000}};
          }));
  });
}

// A money pack granted when a business is celebrated.
Engine::Ptr<Core::ConsumableItems::ConsumableItem> MoneyPack(uint64_t value) {
  const std::string id = "CompletedBusinessMoney_" + std::to_string(value);
  auto& pack = ContentAssets::Current().Get<Core::ConsumableItems::CurrencyConsumableItem>(id, [&](auto& item) {
    item.uniqueID = id;
    item.nameFormat = "Money";
    item.descriptionFormat = "{0}";
    item.iconTemplate = CurrencyItemCardTemplate();
    item.currency = {Infrastructure::Currencies::CurrencyType::BlueMoney, value};
  });
  return Engine::Ptr<Core::ConsumableItems::ConsumableItem>(&pack);
}

}  // namespace

void FillAllBusinessesData(Core::Businesses::AllBusinessesData& catalogue) {
  for (const Row& row : kBusinesses) catalogue.businesses.emplace_back(&BusinessAsset(row));
}

BusinessData& TruckBusinessData() { return BusinessAsset(kBusinesses[0]); }
BusinessData& CoffeeHouseBusinessData() { return BusinessAsset(kBusinesses[1]); }
BusinessData& PostOfficeBusinessData() { return BusinessAsset(kBusinesses[6]); }

namespace {
// The catalogue row of `key`, or the truck's when the catalogue has none.
BusinessData& RowAsset(LocationKey key) {
  for (const Row& row : kBusinesses)
    if (row.key == key) return BusinessAsset(row);
  return BusinessAsset(kBusinesses[0]);
}
}  // namespace

BusinessData& HospitalBusinessData() { return RowAsset(LocationKey::HS_Hospital); }
BusinessData& SalonBusinessData() { return RowAsset(LocationKey::BS_Beauty_Salon); }
BusinessData& CinemaBusinessData() { return RowAsset(LocationKey::CN_Cinema); }
BusinessData& JewelryStoreBusinessData() { return RowAsset(LocationKey::JS_JewerlyStore); }
BusinessData& RestaurantBusinessData() { return RowAsset(LocationKey::RS_Restaurant); }
BusinessData& ClothingFactoryBusinessData() { return RowAsset(LocationKey::CF_Clothing_Factory); }

BusinessData& GasStationBusinessData() { return BusinessAsset(kBusinesses[2]); }

BusinessData& ZooBusinessData(LocationKey part) { return RowAsset(IsZooBusiness(part) ? part : LocationKey::H1_HotDog_Truck); }
BusinessData& CarServiceBusinessData() { return RowAsset(LocationKey::CS_Car_Service); }

namespace {
Core::Businesses::CompletedBusinessRewardsData& RewardsData() {
  return ContentAssets::Current().Get<Core::Businesses::CompletedBusinessRewardsData>(
      "CompletedBusinessRewardsData", [](Core::Businesses::CompletedBusinessRewardsData& tables) {
        // Each completed business pays toward the next one's building.
        uint64_t value = 300;
        for (const Row& row : kBusinesses) {
          tables.rewardsData.push_back({row.key, {MoneyPack(value)}});
          tables.rewardsDataWithDemand.push_back({row.key, {MoneyPack(value)}});
          value *= 2;
        }
      });
}
}  // namespace

void FillBusinessesService(Core::Businesses::BusinessesService& service) {
  service.completedBusinessRewardsData = Engine::Ptr<Core::Businesses::CompletedBusinessRewardsData>(&RewardsData());
}

std::vector<Engine::Ptr<Core::ConsumableItems::ConsumableItem>> BusinessRewardItems() {
  std::vector<Engine::Ptr<Core::ConsumableItems::ConsumableItem>> items;
  auto& tables = RewardsData();
  for (const auto* table : {&tables.rewardsData, &tables.rewardsDataWithDemand})
    for (const auto& row : *table)
      for (const auto& item : row.consumableItems)
        if (item && std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
  return items;
}

void FillAllSpendAreaData(Core::Businesses::AllSpendAreaData& areas) {
  for (const Row& row : kBusinesses) {
    auto& area = CityArea(row.id);
    areas.allSpendAreaDataMap[area.uniqueID] = Engine::Ptr<SpendAreaData>(&area);
  }
  AddTruckSpendAreas(areas);
  AddCoffeeHouseSpendAreas(areas);
  AddPostOfficeSpendAreas(areas);
  AddHospitalSpendAreas(areas);
  AddSalonSpendAreas(areas);
  AddCinemaSpendAreas(areas);
  AddJewelrySpendAreas(areas);
  AddRestaurantSpendAreas(areas);
  AddZooSpendAreas(areas);
  AddZooLocationSpendAreas(areas);
  AddGasStationSpendAreas(areas);
  AddFactorySpendAreas(areas);
  AddCarServiceSpendAreas(areas);
}

}  // namespace Content
