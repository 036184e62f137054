#include "content/TutorialScreens.h"
#include "content/GasStation.h"
#include "content/VipVisitors.h"

#include <array>
#include <memory>

#include "content/Businesses.h"
#include "content/Cars.h"
#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "content/LocationParts.h"
#include "content/LocationSetup.h"
#include "content/Progression.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/TaskSystem/Obsolete/Tutorial_GS.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomBuilder.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Generation/Bool_WeightedGenerator.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/Other/SodaGlass.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/GS_GasStation/GS_SodaMachine.h"
#include "game/Core/Locations/GS_GasStation/GS_VendingMachine.h"
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Core/Locations/GS_GasStation/GasStationCarsSpawner.h"
#include "game/Core/Locations/GS_GasStation/GasStationLocationFillHelper.h"
#include "game/Core/Locations/GS_GasStation/GasStationPlaceFillHelper.h"
#include "game/Core/Locations/GS_GasStation/GasStationRegistry.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnSetup.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "game/Core/TrafficSystem/Cars/CarsSpawnQueue.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"

namespace Content {

using Core::Businesses::SpendArea;
using Core::Businesses::SpendAreaData;
using Core::Interactable::GasStation;
using Core::InteractableItems::ProviderType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

// ---- The progression: the price of each area and the areas that open it.

const AreaRow kGasAreas[] = {
    // Bought on arrival from what is left after the building; the shop needs the pumps' takings.
    {kGasAreaStation, 100, 0.5f, {4, 12}, {kGasAreaShop}},
    {kGasAreaShop, 240, 0.6f, {6, 16}, {kGasAreaPumpUpgrade}},
    {kGasAreaPumpUpgrade, 320, 0.7f, {8, 20}, {}},
};

// ---- The road: cars come in from the west, stop at the back pump or drive on to the front one,
// and leave to the east. The pumps stand 9 m apart so that a parked car's look-ahead does not
// reach the car at the pump in front.

constexpr float kRoadZ = 10.0f;
constexpr float kBackPumpX = 0.0f;
constexpr float kFrontPumpX = 9.0f;

RoadNetwork BuildRoad() {
  return BuildRoadNetwork("GS_Road",
                          {{"In", {{-26.0f, 0.0f, kRoadZ}, {-9.0f, 0.0f, kRoadZ}}, {"Back"}},
                           {"Back", {{-9.0f, 0.0f, kRoadZ}, {kBackPumpX, 0.0f, kRoadZ}}, {"Front"}},
                           {"Front", {{kBackPumpX, 0.0f, kRoadZ}, {kFrontPumpX, 0.0f, kRoadZ}}, {"Out"}},
                           {"Out", {{kFrontPumpX, 0.0f, kRoadZ}, {26.0f, 0.0f, kRoadZ}}, {}}},
                          "In", "Out");
}

// The builder that shows `shown` and its equipment `stuff`, with the stars it hands out.
Ptr<Core::StuffBuilder> Builder(GameObject& go, const std::string& id, const Ptr<GameObject>& shown,
                                const Ptr<Core::UpgradableStuff>& stuff, int stars) {
  auto builder = ShowingBuilder(go, id, stars, shown);
  builder->isAutoBuildOnRoomBuilded = true;
  builder->roomBuildStage = Core::RoomBuildStage::Complete;
  // The equipment reported itself shown as the location started, while its place was still hidden
  // and not listening: shown now, it reports again so that the pump or machine opens.
  builder->OnBuildComplete().Add([stuff](Core::IBuildedCallbackOwner*) {
    if (stuff) stuff->Build();
  });
  return builder;
}

struct Pump {
  Ptr<GameObject> root;
  Ptr<GasStation> pump;
  Ptr<Core::UpgradableStuff> stuff;
  Ptr<Core::StuffBuilder> builder;
  Ptr<Core::LocationFillSystem::GasStationPlaceFillHelper> fill;
};

// A pump on the island south of the road: the car parks at the end of `node`, the hero refuels
// from the island, clear of the car and of the driver's door on the far side.
Pump BuildPump(GameObject& parent, const std::string& name, float x, Core::TrafficSystem::PathNode* node, int stars) {
  Pump p;
  auto builderGo = Child(name + " Builder", parent, Vector3(x, 0.0f, kRoadZ - 3.0f));
  p.root = Child(name, *builderGo);
  p.root->SetActive(false);
  p.stuff = TwoLevelStuff(*p.root, "GS_" + name, kGasPumpIncome, kGasUpgradedPumpIncome);
  auto body = Child(name + " Body", *p.root, Vector3(0.0f, 0.0f, 0.5f));
  body->transform()->SetLocalScale(Vector3(0.8f, 1.8f, 0.6f));
  auto slotGo = Child(name + " Car Slot", *p.root, Vector3(0.0f, 0.0f, 3.0f));
  auto slot = slotGo->AddComponent<Core::TrafficSystem::CarSlot>();
  auto zone = Child(name + " Zone", *p.root, Vector3(0.0f, 0.0f, -0.5f));
  // The pump's own seat line, lent out to each parked car's seats while it stands there.
  auto holder = Line(*p.root, name, 1, [](int) { return Vector3(0.0f, 0.0f, 1.5f); });
  p.pump = p.root->AddComponent<GasStation>();
  p.pump->interactableArea = FloorArea(*zone, Vector3(2.5f, 2.0f, 2.0f), InteractableArea::InteractionType::InteractWhenTriggered);
  p.pump->actorsHolder = holder;
  p.pump->assistantPoint = zone->transform();
  p.pump->interactionTime = 2.0f;
  p.pump->upgradableStuff = p.stuff;
  p.pump->carSlot = slot;
  p.pump->pathNode = node;
  p.pump->gasStationBody = body->transform();
  p.pump->shakeScale = Vector3(0.15f);
  p.pump->initDelay = 1.0f;
  p.fill = p.root->AddComponent<Core::LocationFillSystem::GasStationPlaceFillHelper>();
  p.builder = Builder(*builderGo, "GS_" + name + "_Builder", p.root, p.stuff, stars);
  return p;
}

// The cashier's counter: drivers queue north of it, the hero serves from behind it.
Ptr<Core::Interactable::GasStationRegistry> BuildCashier(GameObject& parent, Vector3 at) {
  auto go = Child(kGasCashier, parent, at);
  go->SetActive(false);
  auto line = Line(*go, kGasCashier, 4, [](int i) { return Vector3(0.0f, 0.0f, 2.0f + 1.2f * static_cast<float>(i)); });
  auto zone = Child("Cashier Zone", *go, Vector3(0.0f, 0.0f, -1.5f));
  auto cashier = go->AddComponent<Core::Interactable::GasStationRegistry>();
  cashier->actorsHolder = line;
  cashier->interactableArea = FloorArea(*zone, Vector3(2.0f, 2.0f, 1.5f), InteractableArea::InteractionType::InteractWhenTriggered);
  cashier->assistantSlot = zone->transform();
  cashier->incomeProvider = Pile("Cashier Money", *go, Vector3(-3.5f, 0.0f, -1.0f));
  cashier->interactionTime = 1.5f;
  cashier->incomeValue = kGasPumpIncome;
  cashier->registrySounds = {Audio::AudioKey::Cashier_1};
  return cashier;
}

Core::Generation::Bool_WeightedGenerator& BreakdownDraw() {
  return ContentAssets::Current().Get<Core::Generation::Bool_WeightedGenerator>(
      "GS_SodaBreakdown", [](Core::Generation::Bool_WeightedGenerator& draw) {
        // About two customers in five find the machine broken.
        draw.default_DataToGeneration->emplace_back(true, 2.0f);
        draw.default_DataToGeneration->emplace_back(false, 3.0f);
      });
}

// The soda machine beside the cashier: a short line, the repair zone at its side, its pile.
Ptr<Core::Interactable::GS_SodaMachine> BuildSodaMachine(GameObject& parent, Vector3 at) {
  auto go = Child(kGasSodaMachine, parent, at);
  go->SetActive(false);
  auto line = Line(*go, kGasSodaMachine, 2, [](int i) { return Vector3(0.0f, 0.0f, 1.5f + 1.3f * static_cast<float>(i)); });
  auto zone = Child("SodaMachine Zone", *go, Vector3(1.8f, 0.0f, 0.0f));
  auto body = Child("SodaMachine Body", *go, Vector3(0.0f, 0.0f, 0.0f));
  auto soda = go->AddComponent<Core::Interactable::GS_SodaMachine>();
  soda->actorsHolder = line;
  soda->interactableArea = FloorArea(*zone, Vector3(1.6f, 2.0f, 1.6f), InteractableArea::InteractionType::InteractWhenTriggered);
  soda->assistantPoint = zone->transform();
  soda->incomeProvider = Pile("SodaMachine Money", *go, Vector3(1.2f, 0.0f, -2.5f));
  soda->interactionTime = 2.0f;
  soda->incomeValue = 10;
  soda->broken_WeightedGenerator = Ptr<Core::Generation::Bool_WeightedGenerator>(&BreakdownDraw());
  soda->sodaGlassTemplate = Engine::Template::Find(kSodaGlassTemplate);
  soda->sodaSpawnPoint = Child("SodaSpawnPoint", *go, Vector3(0.0f, 1.0f, 0.5f))->transform();
  soda->sodaMachineBody = body->transform();
  soda->shakeScale = Vector3(0.1f);
  soda->shakeTime = 0.4f;
  soda->takeDelay = 0.5f;
  soda->leaveDelay = 1.0f;
  soda->itemDestroyDelay = 1.5f;
  soda->malfunctionVfx = Child("Malfunction", *go, Vector3(0.0f, 2.0f, 0.0f))->AddComponent<Engine::ParticleSystem>();
  soda->fluidFlowVfx = Child("FluidFlow", *go, Vector3(0.0f, 1.2f, 0.5f))->AddComponent<Engine::ParticleSystem>();
  return soda;
}

struct Shop {
  Ptr<GameObject> root;
  Ptr<Core::Interactable::GS_VendingMachine> vending;
  Ptr<Core::UpgradableStuff> stuff;
  Ptr<Core::StuffBuilder> builder;
};

// The shop: the vending machine the hero stocks with snacks from the shelf beside it.
Shop BuildShop(GameObject& parent, Vector3 at) {
  using Core::InteractableItems::Items::AutoItemSpawn;
  using Core::InteractableItems::Items::ItemSpawner;
  Shop s;
  auto builderGo = Child("VendingMachine Builder", parent, at);
  s.root = Child("Shop", *builderGo);
  s.root->SetActive(false);
  s.stuff = TwoLevelStuff(*s.root, "GS_VendingMachine", 15, 25);

  auto shelf = Cells("SnackShelf", *s.root, Vector3(4.0f, 1.0f, -3.0f), 4, true);
  auto snacks = shelf->gameObject()->AddComponent<ItemSpawner>();
  snacks->itemsHolder = shelf;
  snacks->itemTemplate = ChipsItemData().itemTemplate;
  snacks->spawnAllAtStart = true;
  auto refill = shelf->gameObject()->AddComponent<AutoItemSpawn>();
  refill->itemsSpawner = snacks;
  refill->spawnDelay = 1.0f;
  Provider(*shelf, ProviderType::Output, Vector3(0.0f, -1.0f, -1.6f), Vector3(2.0f, 2.0f, 1.5f));

  auto go = Child(kGasVendingMachine, *s.root);
  auto line = Line(*go, kGasVendingMachine, 2, [](int i) { return Vector3(0.0f, 0.0f, 1.5f + 1.3f * static_cast<float>(i)); });
  auto stock = Cells("VendingMachine Stock", *go, Vector3(-0.3f, 1.0f, 0.0f), 3);
  Provider(*stock, ProviderType::Input, Vector3(0.3f, -1.0f, -1.8f), Vector3(2.0f, 2.0f, 1.5f));
  auto& kinds = ContentAssets::Current().Get<Core::Generation::ItemData_WeightedGenerator>(
      "GS_VendingItems", [](Core::Generation::ItemData_WeightedGenerator& generator) {
        generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&ChipsItemData()), 10.0f);
      });
  s.vending = go->AddComponent<Core::Interactable::GS_VendingMachine>();
  s.vending->actorsHolder = line;
  s.vending->itemsHolder = stock;
  s.vending->upgradableStuff = s.stuff;
  s.vending->itemType_WeightedGenerator = Ptr<Core::Generation::ItemData_WeightedGenerator>(&kinds);
  s.vending->incomeProvider = Pile("VendingMachine Money", *go, Vector3(2.0f, 0.0f, -3.0f));
  s.vending->assistantPoint = Child("VendingMachine AssistantPoint", *go, Vector3(0.3f, 0.0f, -1.8f))->transform();
  s.vending->vendingMachineBody = Child("VendingMachine Body", *go)->transform();
  s.vending->shakeScale = Vector3(0.1f);
  s.vending->shakeTime = 0.3f;
  s.vending->takeDelay = 0.4f;
  s.vending->leaveDelay = 0.8f;
  s.vending->itemDestroyDelay = 1.2f;
  s.builder = Builder(*builderGo, "GS_VendingMachine_Builder", s.root, s.stuff, 3);
  return s;
}

void BuildSodaGlass(GameObject& root) {
  root.SetName("SodaGlass");
  auto cup = root.AddComponent<Core::InteractableItems::Other::SodaGlass>();
  auto glass = Child("Glass", root);
  cup->glass = glass->transform();
  cup->glassScaleTime = 0.2f;
  auto fluid = Child("Fluid", *glass);
  cup->fluid = fluid->transform();
  cup->fluidScaleTime = 0.3f;
  for (const char* drink : {"Cola", "Orange", "Lime"}) cup->fluidsCollection.push_back(Child(drink, *fluid)->transform());
  cup->straw = Child("Straw", *glass, Vector3(0.0f, 0.2f, 0.0f))->transform();
  cup->strawScaleTime = 0.2f;
  cup->strawRotateTime = 0.3f;
  cup->strawRotateDelay = 0.1f;
}

void BuildGasStationScene(Engine::Scene) {
  auto queue = BuildSceneEntry();

  // ---- Ground: a forecourt of 40 by 32 metres, the road along its back; fenced at the sides.
  auto ground = GameObject::Create("GasGround");
  auto paving = ground->AddComponent<Engine::BoxCollider>();
  paving->SetSize(Vector3(40.0f, 1.0f, 32.0f));
  paving->SetCenter(Vector3(0.0f, -0.5f, 0.0f));
  std::vector<GameObject*> walkable = {ground.get()};
  for (float side : {-1.0f, 1.0f}) {
    auto fence = GameObject::Create(side < 0.0f ? "FenceLeft" : "FenceRight");
    fence->transform()->SetPosition(Vector3(side * 20.5f, 1.0f, 0.0f));
    fence->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1.0f, 2.0f, 32.0f));
    walkable.push_back(fence.get());
  }
  auto back = GameObject::Create("FenceBack");
  back->transform()->SetPosition(Vector3(0.0f, 1.0f, 16.5f));
  back->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(42.0f, 2.0f, 1.0f));
  walkable.push_back(back.get());
  BuildStreetNavMesh(walkable);

  // ---- The location and its business.
  auto [location, rooms] = BuildLocationRoot(GasStationBusinessData(), "GS_Gas_Station_Location");

  const RoadNetwork road = BuildRoad();

  auto site = GameObject::Create("Site");
  Pump backPump = BuildPump(*site, kGasBackPump, kBackPumpX, road.nodes.at("Back"), 0);
  Pump frontPump = BuildPump(*site, kGasFrontPump, kFrontPumpX, road.nodes.at("Front"), 3);
  // A car at the back pump leaves past the front one.
  backPump.pump->blockingStation = frontPump.pump;
  auto cashier = BuildCashier(*site, Vector3(-8.0f, 0.0f, 0.0f));
  auto soda = BuildSodaMachine(*site, Vector3(3.0f, 0.0f, 0.0f));
  Shop shop = BuildShop(*site, Vector3(12.0f, 0.0f, 0.0f));
  // Drivers visit a machine or go straight to pay; from a machine they go to pay; the cashier
  // knows the pumps to charge for.
  for (Pump* p : {&backPump, &frontPump})
    p->pump->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(soda.get()),
                           Ptr<Core::Interactable::InteractablePlace>(shop.vending.get()),
                           Ptr<Core::Interactable::InteractablePlace>(cashier.get())};
  soda->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(cashier.get())};
  shop.vending->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(cashier.get())};
  cashier->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(backPump.pump.get()),
                         Ptr<Core::Interactable::InteractablePlace>(frontPump.pump.get())};
  for (Pump* p : {&backPump, &frontPump}) p->root->SetActive(true);
  for (const auto& go : {cashier->gameObject(), soda->gameObject()}) go->SetActive(true);
  shop.root->SetActive(true);

  auto station = BuildRoom(*site, "Station", Vector3(0.0f, 0.0f, 3.0f), Vector3(26.0f, 1.0f, 10.0f),
                           {Ptr<GameObject>(cashier->gameObject()), Ptr<GameObject>(soda->gameObject())}, "GS_Room_Station");
  station->stuffBuilders = {backPump.builder, frontPump.builder};
  station->upgradableStuff = {backPump.stuff, frontPump.stuff};
  auto shopRoom = BuildRoom(*site, "ShopRoom", Vector3(14.0f, 0.0f, -2.0f), Vector3(8.0f, 1.0f, 8.0f), {},
                            "GS_Room_ShopRoom");
  shopRoom->stuffBuilders = {shop.builder};
  shopRoom->upgradableStuff = {shop.stuff};
  rooms->rooms = {station, shopRoom};

  // ---- Cars: drivers come from a door by the road's start; the factory seats them in cars that
  // appear there, the spawner sends a car to each pump that announces itself, one at a time
  // through the queue.
  auto [driversGo, factory] = BuildCarArrivals(Vector3(-18.0f, 0.0f, 13.0f), Vector3(-26.0f, 0.0f, kRoadZ));

  auto carsGo = GameObject::Create("PumpCars");
  carsGo->SetActive(false);
  auto cars = carsGo->AddComponent<Core::Interactable::GasStationCarsSpawner>();
  cars->carFactory = factory;
  cars->pathCreator = road.creator;
  cars->gasStations = {backPump.pump, frontPump.pump};
  carsGo->SetActive(true);
  BuildCarsSpawnQueue(*carsGo);
  BuildGasStationVipCars({backPump.pump, frontPump.pump}, cars, factory);

  // The forecourt is busy from the first moment: a share of the open pumps gets a car at once.
  auto fillGo = GameObject::Create("LocationFill");
  auto fill = fillGo->AddComponent<Core::LocationFillSystem::GasStationLocationFillHelper>();
  fill->minMaxFillPercent = Engine::Vector2(50.0f, 80.0f);
  fill->workPlaces = {backPump.fill, frontPump.fill};
  fill->workSpawners = {factory};

  // ---- Spend areas, under the progress manager that finds them.
  auto progressGo = Child("Progress", *location);
  progressGo->AddComponent<Core::Locations::ProgressManager>();
  auto stationArea = BuildSpendArea(*progressGo, GasStationAreaData(kGasAreaStation), Vector3(0.0f, 0.0f, -6.0f), true);
  auto shopArea = BuildSpendArea(*progressGo, GasStationAreaData(kGasAreaShop), Vector3(12.0f, 0.0f, -6.0f), false);
  auto upgradeArea = BuildSpendArea(*progressGo, GasStationAreaData(kGasAreaPumpUpgrade), Vector3(-4.0f, 0.0f, 4.5f), false);
  for (auto [area, room] : {std::pair{stationArea, station}, std::pair{shopArea, shopRoom}})
    area->onComplete.Add([room] {
      if (room) room->StartBuilding();
    });
  upgradeArea->onComplete.Add([stuff = backPump.stuff] {
    if (stuff) stuff->StartUpgrade();
  });

  // ---- The hero's arrival: from the city it stands inside the gate, which leads back there.
  auto [analytics, spawnPoints, spawn] = BuildArrival(LocationKey::GS_Gas_Station, Vector3(0.0f, 0.0f, -12.0f));
  Root("PlayerSpawnPoint_Pumps", Vector3(4.0f, 0.0f, 4.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  CityGate(kGasCityEntrance, Vector3(0.0f, 0.0f, -15.5f), Vector3(3.0f, 2.0f, 1.0f));

  // The first visit's hand-made tutorial: once the pumps stand a line, a marker and a bubble lead
  // to the shop's area; once a business completes, the line leads to the glowing exit.
  auto exitGlow = Root("GS_ExitVfx", Vector3(0.0f, 0.0f, -14.5f));
  exitGlow->AddComponent<Engine::ParticleSystem>();
  exitGlow->SetActive(false);
  auto tutorial = Root("Tutorial_GS", Vector3(0.0f, 0.0f, 0.0f))->AddComponent<Core::TaskSystem::Obsolete::Tutorial_GS>();
  tutorial->signboard = backPump.stuff;
  tutorial->spendingArea = shopArea;
  tutorial->exitAreaVfx = exitGlow;
  tutorial->areaVfxPrefab = TutorialMarkerTemplate();
  tutorial->text1 = "Open the shop here!";
  tutorial->text2 = "Well done! Head back to the city.";

  // The fill starts once the rooms have started, so it finds the pumps of a built station.
  queue->manualAwakeOwnersEditor = {analytics, location, progressGo, driversGo, spawnPoints, spawn};
  queue->manualStartOwnersEditor = {progressGo, location, spawn, fillGo};
  AddLocationSetup(*queue, {.businessTasks = true, .taskCompass = true});
}

}  // namespace

const std::vector<std::string>& GasStationAreaIds() {
  static const std::vector<std::string> ids = AreaIds(kGasAreas);
  return ids;
}

SpendAreaData& GasStationAreaData(const std::string& id) { return AreaData(kGasAreas, id); }

void AddGasStationSpendAreas(Core::Businesses::AllSpendAreaData& areas) { AddAreas(kGasAreas, areas); }

Infrastructure::Services::LocationData GasStationLocationData() {
  return LocationRow(LocationKey::GS_Gas_Station, kGasStationScene, "Gas Station", "GS_Gas_Station_Splash");
}

void RegisterGasStation() {
  Engine::Template::Register(kSodaGlassTemplate, BuildSodaGlass);
  RegisterGasStationItemTemplates();
  Engine::SceneManager::Register(kGasStationScene, BuildGasStationScene);
}

}  // namespace Content
