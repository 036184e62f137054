// The car service's part changes as shipped: every state of every chain finds the car parts it
// is placed at on both customer car templates, the tuning machine knows every bumper it is given,
// the items the two machines pass on carry a look to change, and until their areas are paid the
// bays offer only the chains they had.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CarServiceSceneFixture.h"
#include "content/CarService.h"
#include "content/CarServicePaint.h"
#include "content/CarServiceParts.h"
#include "content/Cars.h"
#include "content/HotDogTruck.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/core/Scene.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/Item_ChangableMeshBehavior.h"
#include "game/Core/Interactable/MeshHolder.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/CS_CarService/Machines/CarPainting_ProduceMachine.h"
#include "game/Core/Locations/CS_CarService/Machines/CarTuning_ProduceMachine.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryRemoveState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineFixState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineRemoveState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarSparkPlugsAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarSpoilerAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningPartAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningPartRemoveState.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "sdk/Orvanta.h"

namespace {

using Core::CarService::CarServicePlace;
using Core::CarService::CarServiceState;
using Core::TrafficSystem::Car;

class CarServicePartsContentTest : public CarServiceSceneTest {
 protected:
  // One car of each template, away from the location.
  std::vector<Car*> Cars() {
    std::vector<Car*> cars;
    float x = 200.0f;
    for (const auto& original : Content::CustomerCarTemplates()) {
      Car* car = Engine::Pool::Spawn<Car>(original, Engine::Vector3(x += 20.0f, 0, 50), Engine::Quat::identity).get();
      car->Init();
      cars.push_back(car);
    }
    return cars;
  }
  std::vector<CarServicePlace*> Bays() {
    std::vector<CarServicePlace*> bays;
    for (const auto& bay : Engine::FindObjectsOfType<CarServicePlace>(true)) bays.push_back(bay.get());
    return bays;
  }
};

// The car parts a state is placed at, by kind, with how many it needs of each.
std::vector<std::pair<ItemType, size_t>> PartsPlacedAt(CarServiceState& state) {
  using namespace Core::CarService;
  const auto kind = [](const Engine::Ptr<ItemData>& data) { return data ? data->type : ItemType::None; };
  if (dynamic_cast<CarBatteryRemoveState*>(&state) || dynamic_cast<CarBatteryAddState*>(&state))
    return {{ItemType::Engine, 1}, {ItemType::Battery, 1}};
  if (dynamic_cast<CarEngineRemoveState*>(&state) || dynamic_cast<CarEngineAddState*>(&state) ||
      dynamic_cast<CarSparkPlugsAddState*>(&state) || dynamic_cast<CarEngineFixState*>(&state))
    return {{ItemType::Engine, 1}};
  if (dynamic_cast<CarSpoilerAddState*>(&state)) return {{ItemType::Spoiler, 1}};
  if (auto* tires = dynamic_cast<CarTiresState*>(&state)) return {{ItemType::Wheel, tires->itemsSpawners.size()}};
  if (auto* remove = dynamic_cast<CarTuningPartRemoveState*>(&state)) return {{kind(remove->itemData), 1}};
  if (auto* add = dynamic_cast<CarTuningPartAddState*>(&state)) return {{kind(add->itemData), 1}};
  return {};
}

TEST_F(CarServicePartsContentTest, EveryChainsStatesFindTheirPartsOnBothCarTemplates) {
  const auto cars = Cars();
  ASSERT_EQ(cars.size(), 2u);
  std::vector<std::string> chains;
  for (CarServicePlace* bay : Bays()) {
    for (const auto& chain : bay->possibleChains) {
      chains.push_back(chain.chainID);
      for (const auto& state : chain.serviceStates) {
        ASSERT_TRUE(state) << chain.chainID;
        for (auto [kind, count] : PartsPlacedAt(*state)) {
          for (Car* car : cars) {
            SCOPED_TRACE(chain.chainID + " / " + state->gameObject()->name() + " on " + car->gameObject()->name());
            const auto parts = car->Assembly()->GetCarParts(kind);
            // A tyre change uses one spawner per wheel: the car has exactly as many wheels.
            if (kind == ItemType::Wheel) EXPECT_EQ(parts.size(), count) << ToString(kind);
            else EXPECT_GE(parts.size(), count) << ToString(kind);
          }
        }
      }
    }
  }
  for (const char* id : {Content::kCarChainBattery, Content::kCarChainEngine, Content::kCarChainTires,
                         Content::kCarChainTuning, Content::kCarChainSpoiler})
    EXPECT_NE(std::find(chains.begin(), chains.end(), id), chains.end()) << id;
}

TEST_F(CarServicePartsContentTest, EveryTuningInputHasItsMeshInTheTableAndTheMachinesItemsCarryALook) {
  auto tuning = Engine::FindObjectOfType<Core::CarService::CarTuning_ProduceMachine>(true);
  auto painting = Engine::FindObjectOfType<Core::CarService::CarPainting_ProduceMachine>(true);
  ASSERT_TRUE(tuning && painting);
  const auto cars = Cars();
  for (const auto& recept : tuning->possibleRecepts) {
    for (const auto& input : recept->receptInput) {
      for (Car* car : cars) {
        SCOPED_TRACE(ToString(input.item->type) + " on " + car->gameObject()->name());
        auto* part = car->Assembly()->GetCarPart(input.item->type);
        ASSERT_TRUE(part && part->meshHolder && part->meshHolder->MeshFilter());
        const auto mesh = part->meshHolder->MeshFilter()->sharedMesh;
        const bool known = std::any_of(tuning->replacedCarParts.begin(), tuning->replacedCarParts.end(),
                                       [&](const auto& row) { return row.inputMesh == mesh && row.outputMesh; });
        EXPECT_TRUE(known);
      }
    }
  }
  for (const auto* machine : {static_cast<Core::Interactable::Recept_ProduceMachine*>(tuning.get()),
                              static_cast<Core::Interactable::Recept_ProduceMachine*>(painting.get())}) {
    for (const auto& recept : machine->possibleRecepts) {
      for (const auto* side : {&recept->receptInput, &recept->receptOutput}) {
        for (const auto& row : *side) {
          SCOPED_TRACE(ToString(row.item->type));
          auto item = Engine::Pool::Spawn<Core::InteractableItems::Items::Item>(row.item->itemTemplate,
                                                                                Engine::Vector3(0, 0, 80), Engine::Quat::identity);
          ASSERT_TRUE(item);
          EXPECT_TRUE(item->GetComponent<Core::InteractableItems::Items::Item_ChangableMeshBehavior>());
        }
      }
    }
  }
}

// What the charger and the tuning line take and make exists only once per car: the hero, offered
// another kind, keeps it in hand instead of throwing it away and leaving its bay waiting for good.
// What the shelves stock comes again, and is dropped as any product is.
TEST_F(CarServicePartsContentTest, WhatOnlyTheMachinesTakeAndMakeIsKeptInTheHeroesHand) {
  using Core::InteractableItems::Items::Item;
  auto lifeCycle = [](const ItemData& data) {
    auto item = Engine::Pool::Spawn<Item>(data.itemTemplate, Engine::Vector3(0, 0, 80), Engine::Quat::identity);
    EXPECT_TRUE(item) << ToString(data.type);
    const ItemLifeCycleType spawned = item ? item->LifeCycleType() : ItemLifeCycleType::Default;
    EXPECT_EQ(spawned, data.LifeCycleType()) << ToString(data.type) << ": the data and its items agree";
    if (item) Engine::Pool::Despawn(item->gameObject());
    return spawned;
  };
  std::vector<ItemType> kept;
  for (const auto& machine : Engine::FindObjectsOfType<Core::Interactable::Recept_ProduceMachine>(true))
    for (const auto& recept : machine->possibleRecepts)
      for (const auto* side : {&recept->receptInput, &recept->receptOutput})
        for (const auto& row : *side) {
          ASSERT_TRUE(row.item);
          EXPECT_EQ(lifeCycle(*row.item), ItemLifeCycleType::NonAutoRemove) << ToString(row.item->type);
          kept.push_back(row.item->type);
        }
  for (ItemType kind : {ItemType::BatteryOld, ItemType::BatteryNew, ItemType::BumperFrontOld, ItemType::BumperFrontRaw,
                        ItemType::BumperFrontNew})
    EXPECT_NE(std::find(kept.begin(), kept.end(), kind), kept.end()) << ToString(kind) << " passes a machine";
  for (const ItemData* stocked : {&Content::CarTireNewItemData(), &Content::CarTireOldItemData()})
    EXPECT_EQ(lifeCycle(*stocked), ItemLifeCycleType::Default) << ToString(stocked->type);
}

TEST_F(CarServicePartsContentTest, UntilTheirAreasArePaidTheBaysOfferOnlyTheChainsTheyHad) {
  for (CarServicePlace* bay : Bays()) {
    // The paint bay offers its paint and wash from its own area on; the part changes extend the
    // repair and lift bays.
    if (bay->gameObject()->name() == Content::kCarPaintBay) continue;
    SCOPED_TRACE(bay->gameObject()->name());
    ASSERT_TRUE(bay->chain_WeightedGenerator);
    const auto offered = bay->chain_WeightedGenerator->GetGeneratedValues();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.front().first, bay->possibleChains.front().chainID);
  }
}

}  // namespace
