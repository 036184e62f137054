#include "content/CarService.h"

#include <memory>

#include "content/Businesses.h"
#include "content/CarServiceParts.h"
#include "content/CarServiceBays.h"
#include "content/CarServicePaint.h"
#include "content/Cars.h"
#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "content/VipVisitors.h"
#include "content/LocationParts.h"
#include "content/LocationSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/CS_CarService/CarSpawner.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineFixState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarHoodCloseState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarHoodOpenState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarLiftState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningSetupState.h"
#include "game/Core/Locations/LocationFillSystem/CarPlaceFillHelper.h"
#include "game/Core/Locations/LocationFillSystem/CarsLocationFillHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "game/Core/TrafficSystem/Cars/CarsSpawnQueue.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Content {

using Core::Businesses::SpendAreaData;
using Core::CarService::CarServicePlace;
using Core::CarService::CarServiceState;
using Core::InteractableItems::ProviderType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

const AreaRow kCarAreas[] = {
    // Bought on arrival from what is left after the building (the lift bay runs without a worker);
    // the repair bay needs the lift's takings.
    {kCarAreaLift, 100, 0.5f, {4, 12}, {kCarAreaRepair}},
    {kCarAreaRepair, 240, 0.6f, {6, 16}, {kCarAreaRepairUpgrade, kCarAreaPaint}},
    {kCarAreaRepairUpgrade, 320, 0.7f, {8, 20}, {kCarAreaBattery, kCarAreaTires}},
    {kCarAreaPaint, 360, 0.6f, {6, 18}, {kCarAreaAssistant}},
    {kCarAreaAssistant, 400, 0.7f, {8, 20}, {}},
    // The part changes: each builds its equipment and adds its chains to a bay.
    {kCarAreaBattery, 360, 0.6f, {6, 18}, {kCarAreaEngine}},
    {kCarAreaEngine, 420, 0.7f, {8, 20}, {}},
    {kCarAreaTires, 360, 0.6f, {6, 18}, {kCarAreaTuning}},
    {kCarAreaTuning, 480, 0.7f, {8, 22}, {kCarAreaSpoiler}},
    {kCarAreaSpoiler, 1200, 0.8f, {10, 30}, {}},
};

// ---- The road: cars come in from the west along z = 10, turn south into a bay, and once served
// back out onto the road east of it, where they go back to their pool.

constexpr float kRoadZ = 10.0f;
constexpr float kBayZ = 3.0f;
constexpr float kRepairBayX = -6.0f;
constexpr float kLiftBayX = 6.0f;

RoadNetwork BuildRoad() {
  std::vector<RoadNodeDescription> nodes = {
      {"In", {{-26.0f, 0.0f, kRoadZ}, {-14.0f, 0.0f, kRoadZ}}, {"Lane_1", "Mid"}},
       {"Lane_1", {{-14.0f, 0.0f, kRoadZ}, {kRepairBayX, 0.0f, 7.5f}, {kRepairBayX, 0.0f, kBayZ}}, {"Exit_1"}},
       {"Mid", {{-14.0f, 0.0f, kRoadZ}, {-2.0f, 0.0f, kRoadZ}}, {"Lane_2", PaintBayRoad().front().name}},
       {"Lane_2", {{-2.0f, 0.0f, kRoadZ}, {kLiftBayX, 0.0f, 7.5f}, {kLiftBayX, 0.0f, kBayZ}}, {"Exit_2"}},
       // Driven backwards: from the bay to the road.
       {"Exit_1", {{-1.0f, 0.0f, kRoadZ}, {kRepairBayX, 0.0f, 7.5f}, {kRepairBayX, 0.0f, kBayZ}}, {"Out"}},
       {"Exit_2", {{11.0f, 0.0f, kRoadZ}, {kLiftBayX, 0.0f, 7.5f}, {kLiftBayX, 0.0f, kBayZ}}, {"Out"}},
       {"Out", {{11.0f, 0.0f, kRoadZ}, {26.0f, 0.0f, kRoadZ}}, {kCarRoadEnd}}};
  for (auto& node : PaintBayRoad()) nodes.push_back(node);
  return BuildRoadNetwork("CS_Road", nodes, "In", kCarRoadEnd);
}

}  // namespace

Ptr<Core::Generation::String_WeightedGenerator> OneChain(const std::string& chain) {
  auto& draw = ContentAssets::Current().Get<Core::Generation::String_WeightedGenerator>(
      "CS_Chain_" + chain,
      [chain](Core::Generation::String_WeightedGenerator& g) { g.default_DataToGeneration->emplace_back(chain, 1.0f); });
  return Ptr<Core::Generation::String_WeightedGenerator>(&draw);
}

Bay BuildBay(GameObject& parent, const std::string& name, float x, const RoadNetwork& road, const std::string& node,
             const std::string& exit, int stars, uint64_t income, uint64_t upgradedIncome) {
  Bay b;
  auto builderGo = Child(name + " Builder", parent, Vector3(x, 0.0f, kBayZ));
  b.root = Child(name, *builderGo);
  b.root->SetActive(false);
  b.stuff = TwoLevelStuff(*b.root, "CS_" + name, income, upgradedIncome);
  auto slotGo = Child(name + " Car Slot", *b.root);
  auto cars = Child(name + " Cars", *b.root);
  auto wait = Child(name + " Wait Slot", *b.root, Vector3(3.5f, 0.0f, 1.0f));
  b.place = b.root->AddComponent<CarServicePlace>();
  b.place->carSlot = slotGo->AddComponent<Core::TrafficSystem::CarSlot>();
  b.place->enterPathNode = road.nodes.at(node);
  b.place->exitPathNode = road.nodes.at(exit);
  b.place->carParent = cars->transform();
  b.place->actorWaitSlot = wait->AddComponent<Core::Interactions::ActorSlot>();
  b.place->upgradableStuff = b.stuff;
  b.place->incomeHolder = Pile(name + " Money", *b.root, Vector3(-2.5f, 0.0f, -4.5f));
  b.place->onStuffUpgradeBehavior = b.root->AddComponent<Core::OnStuffUpgradeBehavior>();
  b.fill = b.root->AddComponent<Core::LocationFillSystem::CarPlaceFillHelper>();
  b.builder = ShowingBuilder(*builderGo, "CS_" + name + "_Builder", stars, b.root);
  b.builder->isAutoBuildOnRoomBuilded = true;
  b.builder->roomBuildStage = Core::RoomBuildStage::Complete;
  // The equipment reported itself shown while its bay was still hidden and not listening: shown
  // now, it reports again so that the bay announces its slot.
  b.builder->OnBuildComplete().Add([stuff = b.stuff](Core::IBuildedCallbackOwner*) {
    if (stuff) stuff->Build();
  });
  return b;
}

namespace {

// Hood open, the engine repaired by a worker holding a wrench in front of the car, hood closed.
void AddRepairChain(Bay& bay) {
  using namespace Core::CarService;
  auto open = State<CarHoodOpenState>(*bay.root, "HoodOpen");
  auto fix = State<CarEngineFixState>(*bay.root, "EngineFix");
  fix->isUsedItemGenerator = false;
  fix->itemData = Ptr<ItemData>(&WrenchItemData());
  fix->interactionTime = 3.0f;
  // In front of the parked car (it faces south), clear of its body.
  fix->interactableAreaOffset = Vector3(0.0f, 0.0f, -3.0f);
  fix->interactableArea = FloorArea(*Child("EngineFix Zone", *fix->gameObject()), Vector3(2.0f, 2.0f, 1.6f),
                                    InteractableArea::InteractionType::InteractWhenTriggered);
  fix->assistantPoint = fix->interactableArea->transform();
  auto close = State<CarHoodCloseState>(*bay.root, "HoodClose");
  bay.place->possibleChains = {{"Repair", {open, fix, close}}};
  bay.place->chain_WeightedGenerator = OneChain("Repair");
}

// The car raised on the lift, its tuning switched over, and lowered again; no worker takes part.
void AddLiftChain(Bay& bay) {
  using namespace Core::CarService;
  auto up = State<CarLiftState>(*bay.root, "LiftUp");
  up->moveAnimPreset.position = Vector3(0.0f, 1.5f, 0.0f);
  up->moveAnimPreset.duration = 1.5f;
  auto tuning = State<CarTuningSetupState>(*bay.root, "Tuning");
  auto down = State<CarLiftState>(*bay.root, "LiftDown");
  down->moveAnimPreset.position = Vector3(0.0f);
  down->moveAnimPreset.duration = 1.5f;
  bay.place->possibleChains = {{"Lift", {up, tuning, down}}};
  bay.place->chain_WeightedGenerator = OneChain("Lift");
}

// The rack of wrenches beside the repair bay, refilled as the hero takes one.
Ptr<GameObject> BuildWrenchRack(GameObject& parent, Vector3 at) {
  auto go = Child(kCarWrenchRack, parent, at);
  go->SetActive(false);
  auto cells = Cells(kCarWrenchRack + std::string(" Cells"), *go, Vector3(0.0f, 1.0f, 0.0f), 3, true);
  Refill(*cells, WrenchItemData());
  Provider(*cells, ProviderType::Output, Vector3(0.0f, -1.0f, -1.6f), Vector3(2.0f, 2.0f, 1.5f));
  return go;
}

void BuildCarServiceScene(Engine::Scene) {
  auto queue = BuildSceneEntry();
  // Fenced west of the repair bay and east of the paint bay.
  BuildFencedLot("CarServiceGround", Engine::Vector2(56.0f, 32.0f), {-20.5f, 27.5f});

  auto [location, rooms] = BuildLocationRoot(CarServiceBusinessData(), "CS_Car_Service_Location");
  const RoadNetwork road = BuildRoad();

  auto site = GameObject::Create("Site");
  Bay repair = BuildBay(*site, kCarRepairBay, kRepairBayX, road, "Lane_1", "Exit_1", 3);
  Bay lift = BuildBay(*site, kCarLiftBay, kLiftBayX, road, "Lane_2", "Exit_2", 0);
  AddRepairChain(repair);
  AddLiftChain(lift);
  const CarServiceParts parts = BuildCarServiceParts(*site, *repair.place, *lift.place);
  PaintBay paint = BuildPaintBay(*site, road);
  auto rack = BuildWrenchRack(*site, Vector3(-12.0f, 0.0f, 0.0f));
  for (Bay* b : {&repair, &lift}) b->root->SetActive(true);
  rack->SetActive(true);

  auto repairRoom = BuildRoom(*site, "RepairRoom", Vector3(-8.0f, 0.0f, 1.0f), Vector3(12.0f, 1.0f, 10.0f),
                              {rack}, "CS_Room_Repair");
  repairRoom->stuffBuilders = {repair.builder};
  repairRoom->upgradableStuff = {repair.stuff};
  auto liftRoom = BuildRoom(*site, "LiftRoom", Vector3(6.0f, 0.0f, 1.0f), Vector3(10.0f, 1.0f, 10.0f), {},
                            "CS_Room_Lift");
  liftRoom->stuffBuilders = {lift.builder};
  liftRoom->upgradableStuff = {lift.stuff};
  rooms->rooms = {repairRoom, liftRoom, paint.room};
  for (const auto& room : parts.Rooms()) rooms->rooms.push_back(room);

  // ---- Cars: drivers come from a door by the road's start; the factory seats them in cars that
  // appear there, the spawner sends a car to each bay that announces itself, one at a time through
  // the queue.
  auto [driversGo, factory] = BuildCarArrivals(Vector3(-18.0f, 0.0f, 13.0f), Vector3(-26.0f, 0.0f, kRoadZ));

  auto carsGo = GameObject::Create("BayCars");
  carsGo->SetActive(false);
  auto cars = carsGo->AddComponent<Core::CarService::CarSpawner>();
  cars->carFactory = factory;
  cars->pathCreator = road.creator;
  cars->carPlaces = {repair.place, lift.place, paint.bay.place};
  carsGo->SetActive(true);
  BuildCarsSpawnQueue(*carsGo);
  BuildCarServiceVipCars({repair.place, lift.place, paint.bay.place}, cars, factory);

  // The service is busy from the first moment: a share of the open bays gets a car at once.
  auto fillGo = GameObject::Create("LocationFill");
  auto fill = fillGo->AddComponent<Core::LocationFillSystem::CarsLocationFillHelper>();
  fill->minMaxFillPercent = Engine::Vector2(50.0f, 80.0f);
  fill->workPlaces = {repair.fill, lift.fill, paint.bay.fill};
  fill->workSpawners = {factory};

  // ---- Spend areas, under the progress manager that finds them.
  auto progressGo = Child("Progress", *location);
  progressGo->AddComponent<Core::Locations::ProgressManager>();
  auto liftArea = BuildSpendArea(*progressGo, CarServiceAreaData(kCarAreaLift), Vector3(6.0f, 0.0f, -7.0f), true);
  auto repairArea = BuildSpendArea(*progressGo, CarServiceAreaData(kCarAreaRepair), Vector3(-6.0f, 0.0f, -7.0f), false);
  auto upgradeArea =
      BuildSpendArea(*progressGo, CarServiceAreaData(kCarAreaRepairUpgrade), Vector3(-14.0f, 0.0f, -7.0f), false);
  for (auto [area, room] : {std::pair{repairArea, repairRoom}, std::pair{liftArea, liftRoom}})
    area->onComplete.Add([room] {
      if (room) room->StartBuilding();
    });
  upgradeArea->onComplete.Add([stuff = repair.stuff] {
    if (stuff) stuff->StartUpgrade();
  });
  BuildCarServicePartsAreas(*progressGo, parts);
  BuildPaintBayAreas(*progressGo, *site, paint, {&repair, &lift},
                     {rack->GetComponentInChildren<Core::InteractableItems::ItemHolder>(true).get()});

  // ---- The hero's arrival: from the city it stands inside the gate, which leads back there.
  auto [analytics, spawnPoints, spawn] = BuildArrival(LocationKey::CS_Car_Service, Vector3(0.0f, 0.0f, -12.0f));
  Root("PlayerSpawnPoint_Bays", Vector3(0.0f, 0.0f, -3.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  CityGate(kCarCityEntrance, Vector3(0.0f, 0.0f, -15.5f), Vector3(3.0f, 2.0f, 1.0f));

  // The fill starts once the rooms have started, so it finds the bays of a built service.
  queue->manualAwakeOwnersEditor = {analytics, location, progressGo, driversGo, spawnPoints, spawn};
  queue->manualStartOwnersEditor = {progressGo, location, spawn, fillGo};
  AddLocationSetup(*queue, {.businessTasks = true, .taskCompass = true});
}

constexpr ProductLook kWrench{kWrenchItem, "Wrench", ItemType::Wrench, 0.15f};

}  // namespace

const std::vector<std::string>& CarServiceAreaIds() {
  static const std::vector<std::string> ids = AreaIds(kCarAreas);
  return ids;
}

SpendAreaData& CarServiceAreaData(const std::string& id) { return AreaData(kCarAreas, id); }

void AddCarServiceSpendAreas(Core::Businesses::AllSpendAreaData& areas) { AddAreas(kCarAreas, areas); }

ItemData& WrenchItemData() { return ProductData(kWrench); }

Infrastructure::Services::LocationData CarServiceLocationData() {
  return LocationRow(LocationKey::CS_Car_Service, kCarServiceScene, "Car Service", "CS_Car_Service_Splash");
}

void RegisterCarService() {
  RegisterProduct(kWrench);
  RegisterCarServiceParts();
  RegisterCarServicePaint();
  Engine::SceneManager::Register(kCarServiceScene, BuildCarServiceScene);
}

}  // namespace Content
