#pragma once
// The business catalogue and the services of businesses, spend areas and income.
#include <vector>

#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"

namespace Content {

// The hot dog truck, open from the start, and the other businesses of the city placed and locked
// with their star requirements until their locations are built.
void FillAllBusinessesData(Core::Businesses::AllBusinessesData& catalogue);
// The truck's entry of the catalogue.
Core::Businesses::BusinessData& TruckBusinessData();
// The coffee house's entry of the catalogue.
Core::Businesses::BusinessData& CoffeeHouseBusinessData();
// The gas station's entry of the catalogue.
Core::Businesses::BusinessData& GasStationBusinessData();
Core::Businesses::BusinessData& CarServiceBusinessData();
// The post office's entry of the catalogue.
Core::Businesses::BusinessData& PostOfficeBusinessData();
// The hospital's entry of the catalogue.
Core::Businesses::BusinessData& HospitalBusinessData();
// The beauty salon's entry of the catalogue.
Core::Businesses::BusinessData& SalonBusinessData();
// The cinema's entry of the catalogue.
Core::Businesses::BusinessData& CinemaBusinessData();
// The jewelry store's entry of the catalogue.
Core::Businesses::BusinessData& JewelryStoreBusinessData();
// The restaurant's entry of the catalogue.
Core::Businesses::BusinessData& RestaurantBusinessData();
// The clothing factory's entry of the catalogue.
Core::Businesses::BusinessData& ClothingFactoryBusinessData();
// The catalogue entry of one of the zoo's two businesses.
Core::Businesses::BusinessData& ZooBusinessData(LocationKey part);
// Every spend area the catalogue names, and those of the locations.
void FillAllSpendAreaData(Core::Businesses::AllSpendAreaData& areas);
// The rewards of a completed business.
void FillBusinessesService(Core::Businesses::BusinessesService& service);
// Every consumable item those rewards grant, each once, in table order.
std::vector<Engine::Ptr<Core::ConsumableItems::ConsumableItem>> BusinessRewardItems();

}  // namespace Content
