#include "content/CarServicePaint.h"

#include <string>

#include "content/CarLooks.h"
#include "content/CarService.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruckAssistant.h"
#include "content/Items.h"
#include "content/LocationParts.h"
#include "content/Restaurant.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemHolderAssistantHelper_Input.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarNeedManyItemsState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPaintState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarWashingState.h"
#include "game/Core/TrafficSystem/Cars/CarPaintPreset.h"

namespace Content {

using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ProviderType;
using Core::TrafficSystem::CarPaintPreset;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

constexpr float kRoadZ = 10.0f;
constexpr float kBayX = 18.0f;
// Where the hero (or an assistant) stands to hand items in or take them: in front of the cells.
const Vector3 kFront(0.0f, -1.0f, -1.6f);

constexpr ProductLook kPaint{kCarPaintItem, "CarPaint", ItemType::CarPaint, 0.3f};

// The draw between the two chains, even.
Ptr<Core::Generation::String_WeightedGenerator> PaintOrWash() {
  auto& draw = ContentAssets::Current().Get<Core::Generation::String_WeightedGenerator>(
      "CS_Chain_PaintOrWash", [](Core::Generation::String_WeightedGenerator& g) {
        g.default_DataToGeneration->emplace_back("Paint", 1.0f);
        g.default_DataToGeneration->emplace_back("Wash", 1.0f);
      });
  return Ptr<Core::Generation::String_WeightedGenerator>(&draw);
}

// Cells at `at` from the bay that take `kind` in from a zone in front of them, and the point an
// assistant stands at in that zone.
Ptr<ItemHolder> InputCells(GameObject& bay, const std::string& name, Vector3 at, ItemType kind,
                           Ptr<Engine::Transform>& assistantPoint) {
  auto cells = Cells(name, bay, at, kCarPaintCansNeeded, true);
  cells->SetItemsFilter(kind);
  ZonedProvider(*cells, ProviderType::Input, kFront, Vector3(2.0f, 2.0f, 1.5f));
  assistantPoint = Child(name + " AssistantPoint", *cells->gameObject(), kFront)->transform();
  return cells;
}

// The cans brought into the booth's holder, then the booth, which uses them up.
void AddPaintChain(Bay& bay, PaintBay& paint, const std::vector<Ptr<CarPaintPreset>>& presets) {
  using namespace Core::CarService;
  auto need = State<CarNeedManyItemsState>(*bay.root, "PaintCans");
  paint.cans = InputCells(*need->gameObject(), kCarPaintCans, Vector3(-3.5f, 1.0f, 0.5f), ItemType::CarPaint,
                          need->assistantPoint);
  need->itemsHolder = paint.cans;
  need->isUsedItemGenerator = false;
  need->itemData = Ptr<ItemData>(&CarPaintItemData());
  need->needItemsCount = kCarPaintCansNeeded;
  auto booth = State<CarPaintState>(*bay.root, "PaintBooth");
  booth->itemsHolder = paint.cans;
  booth->spendItemsCount = kCarPaintCansNeeded;
  booth->paintPresets = presets;
  booth->progressBar = BubbleBar(*booth->gameObject(), "PaintBooth Bar", 3.0f);
  bay.place->possibleChains.push_back({"Paint", {need, booth}});
}

// The wash runs on its own, from a stock of water whose empty cells ask to be filled.
void AddWashChain(Bay& bay, PaintBay& paint, const std::vector<Ptr<CarPaintPreset>>& presets) {
  using namespace Core::CarService;
  auto wash = State<CarWashingState>(*bay.root, "Wash");
  Ptr<Engine::Transform> point;
  paint.stock = InputCells(*wash->gameObject(), kCarWashStock, Vector3(3.5f, 1.0f, -2.5f),
                           RestaurantWaterBarrelData().type, point);
  auto ask = paint.stock->gameObject()->AddComponent<ItemHolderAssistantHelper_Input>();
  ask->itemsHolder = paint.stock;
  ask->assistantPoint = point;
  wash->itemsHolder = paint.stock;
  wash->spendItemsCount = 2;
  wash->paintPresets = presets;
  wash->progressBar = BubbleBar(*wash->gameObject(), "Wash Bar", 3.0f);
  bay.place->possibleChains.push_back({"Wash", {wash}});
}

ItemHolder* HolderOf(const Ptr<Core::InteractableItems::Items::AutoItemSpawn>& refill) {
  return refill ? refill->gameObject()->GetComponent<ItemHolder>().get() : nullptr;
}

}  // namespace

std::vector<RoadNodeDescription> PaintBayRoad() {
  // Clear of the lift's car backing out to (11, 10): two cars backing onto one point would hold
  // each other up for good.
  constexpr float kLaneZ = kRoadZ + 3.0f;
  return {{"East", {{-2.0f, 0.0f, kRoadZ}, {2.0f, 0.0f, kLaneZ}, {14.0f, 0.0f, kLaneZ}}, {kCarPaintLane}},
          {kCarPaintLane, {{14.0f, 0.0f, kLaneZ}, {kBayX, 0.0f, 7.5f}, {kBayX, 0.0f, 3.0f}}, {"Exit_3"}},
          // Driven backwards: from the bay to the road.
          {"Exit_3", {{23.0f, 0.0f, kRoadZ}, {kBayX, 0.0f, 7.5f}, {kBayX, 0.0f, 3.0f}}, {kCarRoadEnd}},
          {kCarRoadEnd, {{26.0f, 0.0f, kRoadZ}, {36.0f, 0.0f, kRoadZ}}, {}}};
}

PaintBay BuildPaintBay(GameObject& site, const RoadNetwork& road) {
  PaintBay paint;
  paint.bay = BuildBay(site, kCarPaintBay, kBayX, road, kCarPaintLane, "Exit_3", 3, kCarPaintBayIncome,
                       kCarUpgradedPaintBayIncome);
  AddPaintChain(paint.bay, paint, CarPaintPresets());
  AddWashChain(paint.bay, paint, CarWashPresets());
  paint.bay.place->chain_WeightedGenerator = PaintOrWash();

  auto supplies = Child("PaintSupplies", site, Vector3(kBayX, 0.0f, 0.0f));
  supplies->SetActive(false);
  paint.paintShelf = Ptr<ItemHolder>(HolderOf(
      SupplyShelf(*supplies, kCarPaintShelf, Vector3(-4.0f, 1.0f, -3.0f), CarPaintItemData(), 4, 1.0f, kFront)));
  paint.waterShelf = Ptr<ItemHolder>(HolderOf(
      SupplyShelf(*supplies, kCarWaterShelf, Vector3(6.0f, 1.0f, -3.0f), RestaurantWaterBarrelData(), 3, 1.5f, kFront)));
  paint.bay.root->SetActive(true);
  supplies->SetActive(true);
  paint.room = BuildRoom(site, "PaintRoom", Vector3(kBayX + 1.0f, 0.0f, 0.5f), Vector3(14.0f, 1.0f, 11.0f), {supplies},
                         "CS_Room_Paint");
  paint.room->stuffBuilders = {paint.bay.builder};
  paint.room->upgradableStuff = {paint.bay.stuff};
  return paint;
}

Ptr<Core::Spawners::AssistantSpawner> BuildPaintBayAreas(GameObject& progress, GameObject& site, PaintBay& paint,
                                                         const std::vector<const Bay*>& bays,
                                                         const std::vector<ItemHolder*>& supplies) {
  auto area = BuildSpendArea(progress, CarServiceAreaData(kCarAreaPaint), Vector3(kBayX, 0.0f, -7.0f), false);
  area->onComplete.Add([room = paint.room] {
    if (room) room->StartBuilding();
  });
  auto hire = BuildSpendArea(progress, CarServiceAreaData(kCarAreaAssistant), Vector3(12.0f, 0.0f, -11.0f), false);
  AssistantSpotDesc desc{.id = kCarAssistantSpot,
                         .kindsPrefix = "CS",
                         .defaultDescription = "Brings the bays what their cars need",
                         .rvDescription = "Faster, and carries three at once"};
  for (const Bay* bay : bays)
    if (bay && bay->place) desc.places.push_back(bay->root.get());
  desc.places.push_back(paint.bay.root.get());
  desc.places.push_back(paint.stock->gameObject());
  for (ItemHolder* holder : supplies) {
    if (!holder) continue;
    desc.supplies.push_back(holder->gameObject());
    desc.holders.push_back(holder);
  }
  for (ItemHolder* shelf : {paint.paintShelf.get(), paint.waterShelf.get()}) {
    desc.supplies.push_back(shelf->gameObject());
    desc.holders.push_back(shelf);
  }
  desc.holders.push_back(paint.cans.get());
  desc.holders.push_back(paint.stock.get());
  return BuildAssistantSpot(site, Vector3(12.0f, 0.0f, -11.0f), *hire, desc);
}

ItemData& CarPaintItemData() { return ProductData(kPaint); }

void RegisterCarServicePaint() { RegisterProduct(kPaint); }

}  // namespace Content
