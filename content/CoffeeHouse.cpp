#include "content/TutorialScreens.h"
#include "content/CoffeeHouse.h"
#include "content/VipVisitors.h"

#include <memory>

#include "content/Businesses.h"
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
#include "engine/tween/DOTween.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "game/Core/TaskSystem/Obsolete/Tutorial_C1.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Interactions/InteractableQueue.h"
#include "game/Core/Locations/C1_CoffeeHouse/C1_BakeryMachine.h"
#include "game/Core/Locations/C1_CoffeeHouse/C1_CoffeeMachine.h"
#include "game/Core/Locations/C1_CoffeeHouse/C1_SitPlace.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnSetup.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"

// The coffee house's machines are the two-input kind the business was authored with.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Content {

using Core::Businesses::SpendArea;
using Core::Businesses::SpendAreaData;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ProviderType;
using Core::InteractableItems::Items::AutoItemSpawn;
using Core::InteractableItems::Items::ItemSpawner;
using Core::Interactions::InteractableArea;
using Core::Locations::C1_CoffeeHouse::C1_SitPlace;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

const AreaRow kAreas[] = {
    // The hall is bought with the money the truck leaves; the rest from the tables' takings.
    {kCoffeeAreaHall, 150, 0.5f, {4, 12}, {kCoffeeAreaTable2, kCoffeeAreaTable1Upgrade}},
    {kCoffeeAreaTable2, 200, 0.6f, {5, 15}, {kCoffeeAreaTable3}},
    {kCoffeeAreaTable1Upgrade, 240, 0.6f, {6, 16}, {}},
    {kCoffeeAreaTable3, 280, 0.6f, {6, 18}, {kCoffeeAreaRoom6}},
    {kCoffeeAreaRoom6, 320, 0.7f, {8, 20}, {}},
};

// Where the hero stands to take a counter's goods: 1.8 m in front of its cells.
constexpr Vector3 kTakeAt(0.0f, -1.0f, -1.8f);
const Vector3 kZone(2.5f, 2.0f, 1.5f);

struct Machines {
  Ptr<GameObject> root;
  Ptr<Core::Locations::C1_CoffeeHouse::C1_CoffeeMachine> coffee;
  Ptr<Core::Locations::C1_CoffeeHouse::C1_BakeryMachine> bakery;
  Ptr<ItemHolder> water;
  Ptr<Core::Interactable::TrashCan> trashCan;
};

// The machine's two inputs, each filled by its own supply behind it, and its output on the counter.
template <class Machine>
void WireMachine(Machine& machine, GameObject& go, const std::string& name, const ItemData& first,
                 const ItemData& second, const ItemData& product) {
  auto firstInput = Cells(name + "_Input1", go, Vector3(-0.5f, 1.0f, 0.6f), 2, true);
  auto secondInput = Cells(name + "_Input2", go, Vector3(0.5f, 1.0f, 0.6f), 2, true);
  // Supplied on their own: the hero only takes what the machine makes.
  Refill(*firstInput, first, 1.0f, true);
  Refill(*secondInput, second, 1.0f, true);
  machine.firstInput_ItemsHolder = firstInput;
  machine.firstInput_ItemType = first.type;
  machine.secondInput_ItemsHolder = secondInput;
  machine.secondInput_ItemType = second.type;
  auto output = Cells(name + "_Output", go, Vector3(-0.4f, 1.0f, -0.6f), 3);
  auto spawner = output->gameObject()->AddComponent<ItemSpawner>();
  spawner->itemsHolder = output;
  spawner->itemTemplate = product.itemTemplate;
  machine.output_ItemSpawner = spawner;
  Provider(*output, ProviderType::Output, kTakeAt + Vector3(0.4f, 0.0f, 0.6f), kZone);
  auto smoke = Child(name + "_Smoke", go, Vector3(0.0f, 1.6f, 0.0f));
  machine.smokeVfx = smoke->AddComponent<Engine::ParticleSystem>();
}

// The back counter: the water fridge, the coffee machine and the bakery, side by side, each with
// its own zone in front where the hero takes what it made.
Machines BuildMachines(GameObject& parent, Vector3 at) {
  using namespace Core::Locations::C1_CoffeeHouse;
  Machines m;
  m.root = Child("BackCounter", parent, at);
  m.root->SetActive(false);

  m.water = Cells("WaterFridge", *m.root, Vector3(-4.6f, 1.0f, 0.0f), 4);
  Refill(*m.water, WaterBottleItemData(), 1.0f, true);
  Provider(*m.water, ProviderType::Output, kTakeAt + Vector3(0.6f, 0.0f, 0.0f), kZone);

  auto coffeeGo = Child("CoffeeMachine", *m.root, Vector3(0.0f, 0.0f, 0.0f));
  m.coffee = coffeeGo->AddComponent<C1_CoffeeMachine>();
  WireMachine(*m.coffee, *coffeeGo, "CoffeeMachine", CoffeeItemData(), WaterBottleItemData(), CoffeeCupItemData());
  m.coffee->coffeeMachine = Ptr<Engine::Transform>(Child("CoffeeMachine_Body", *coffeeGo, Vector3(0.0f, 0.5f, 0.0f))->transform());

  auto bakeryGo = Child("BakeryMachine", *m.root, Vector3(4.6f, 0.0f, 0.0f));
  m.bakery = bakeryGo->AddComponent<C1_BakeryMachine>();
  WireMachine(*m.bakery, *bakeryGo, "BakeryMachine", FlourItemData(), WaterBottleItemData(), CroissantItemData());
  m.bakery->bakeryMachine = Ptr<Engine::Transform>(Child("BakeryMachine_Body", *bakeryGo, Vector3(0.0f, 0.5f, 0.0f))->transform());

  // Beside the bakery, for what the hero took and nobody orders any more.
  m.trashCan = BuildTrashCan(*m.root, "C1_TrashCan", Vector3(8.5f, 0.0f, -3.5f));
  return m;
}

struct Table {
  Ptr<GameObject> root;
  Ptr<Core::UpgradableStuff> stuff;
  Ptr<Core::StuffBuilder> builder;
  Ptr<C1_SitPlace> seat;
  Ptr<Core::Income::IncomeHolder> pile;
};

Core::Generation::ItemData_WeightedGenerator& Orders() {
  return ContentAssets::Current().Get<Core::Generation::ItemData_WeightedGenerator>(
      "C1_Orders", [](Core::Generation::ItemData_WeightedGenerator& generator) {
        for (ItemData* kind : {&WaterBottleItemData(), &CoffeeCupItemData(), &CroissantItemData()})
          generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(kind), 10.0f);
      });
}

// A table with one seat behind it: the customer sits facing the hero, who serves onto the table
// and cleans it standing in front; the table's pile stands at its right.
Table BuildTable(GameObject& parent, int number, Vector3 at, Core::Interactable::DespawnPlace& exit, int stars) {
  Table t;
  const std::string name = "C1_Table_" + std::to_string(number);
  auto builderGo = Child(name + " Builder", parent, at);
  t.root = Child(name, *builderGo);
  t.root->SetActive(false);
  t.stuff = TwoLevelStuff(*t.root, name, kCoffeeTableIncome, kCoffeeUpgradedTableIncome);

  auto seatGo = Child(name + " Seat", *t.root, Vector3(0.0f, 0.0f, 1.0f));
  auto line = Line(*seatGo, name, 1, [](int) { return Vector3(0.0f); });
  // The seat takes customers once its table stands: while the table scales in, the chair is not
  // where it will be, and a customer sent to it then would stop short of it for good.
  line->gameObject()->SetActive(false);
  auto plate = Cells(name + " Plate", *t.root, Vector3(0.0f, 0.9f, 0.3f), 1);
  Provider(*plate, ProviderType::Input, Vector3(0.0f, -0.9f, -1.8f), kZone);
  t.pile = Pile(name + " Money", *t.root, Vector3(1.6f, 0.0f, -0.3f));
  auto chair = Child(name + " Chair", *seatGo, Vector3(0.0f, 0.0f, 0.3f));
  // The cleaning is done from where the order is served.
  auto cleanGo = Child(name + " Cleaning", *t.root, Vector3(0.0f, 0.0f, -1.5f));
  auto clean = FloorArea(*cleanGo, Vector3(2.0f, 2.0f, 1.5f), InteractableArea::InteractionType::InteractWhenTriggered);
  clean->interactableCharacters = Core::Characters::CharacterType::Player | Core::Characters::CharacterType::Assistant;
  auto trash = Child(name + " Trash", *t.root, Vector3(-0.3f, 0.9f, 0.3f));
  trash->SetActive(false);

  t.seat = seatGo->AddComponent<C1_SitPlace>();
  t.seat->chair = chair->transform();
  t.seat->sitPlacement = Child(name + " SitPoint", *chair)->transform();
  t.seat->chairSitPlacement = Child(name + " ChairIn", *seatGo, Vector3(0.0f, 0.0f, -0.2f))->transform();
  t.seat->actorsHolder = line;
  t.seat->interactableArea = clean;
  t.seat->interactionTime = 1.5f;
  t.seat->assistantPoint = Ptr<Engine::Transform>(cleanGo->transform());
  t.seat->incomeProvider = t.pile;
  t.seat->itemsHolder = plate;
  t.seat->upgradableStuff = t.stuff;
  t.seat->itemType_WeightedGenerator = Ptr<Core::Generation::ItemData_WeightedGenerator>(&Orders());
  t.seat->trash = trash;
  t.seat->upgradeActorMoveOffset = Vector3(0.0f, 0.3f, 0.0f);
  t.seat->upgradeActorScaleOffset = Vector3(0.1f);
  t.seat->upgradeActorMoveTime = 0.2f;
  t.seat->upgradeActorScaleTime = 0.2f;
  t.seat->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(&exit)};
  t.seat->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(&exit);

  t.builder = ShowingBuilder(*builderGo, name + "_Builder", stars, t.root);
  Ptr<GameObject> seatLine(line->gameObject());
  Ptr<C1_SitPlace> seat = t.seat;
  auto stands = [seatLine, seat] {
    if (!seatLine || seatLine->activeSelf()) return;
    seatLine->SetActive(true);
    if (seat) seat->InvokeOnSlotAvailableForEditorEvents();
  };
  Ptr<Core::StuffBuilder> builder = t.builder;
  t.builder->OnBuildComplete().Add([builder, stands](Core::IBuildedCallbackOwner*) {
    if (builder) Engine::Tweening::DOVirtual::DelayedCall(builder->showTime, stands).SetLink(*builder->gameObject());
  });
  t.builder->OnBuildImmediately().Add([stands](Core::IBuildedCallbackOwner*) { stands(); });
  return t;
}

// A waiting line of `count` slots from `at` back along -z, leading to `next`.
Ptr<Core::Interactions::InteractableQueue> BuildQueue(const std::string& name, Vector3 at, int count,
                                                      const std::vector<Ptr<Core::Interactable::InteractablePlace>>& next) {
  auto go = Root(name, at);
  go->SetActive(false);
  auto line = Line(*go, name, count, [](int i) { return Vector3(0.0f, 0.0f, -1.2f * static_cast<float>(i)); });
  auto queue = go->AddComponent<Core::Interactions::InteractableQueue>();
  queue->actorsHolder = line;
  queue->nextPlaces = next;
  go->SetActive(true);
  return queue;
}

void BuildCoffeeHouseScene(Engine::Scene) {
  auto queue = BuildSceneEntry();

  // ---- Ground: a floor of 24 by 30 metres between two walls; customers walk its navigation mesh.
  BuildFencedLot("C1_Ground", Engine::Vector2(24.0f, 30.0f));

  // ---- The location and its business.
  auto [location, rooms] = BuildLocationRoot(CoffeeHouseBusinessData(), "C1_Coffee_House_Location");

  // Served customers leave through the door on the right of the entrance.
  auto exit = BuildExit(Vector3(8.0f, 0.0f, -13.0f), 3, [](int i) { return Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f); });

  auto site = GameObject::Create("C1_Site");
  Machines machines = BuildMachines(*site, Vector3(0.0f, 0.0f, 11.0f));
  Table table1 = BuildTable(*site, 1, Vector3(-4.0f, 0.0f, 3.0f), *exit, 0);
  Table table2 = BuildTable(*site, 2, Vector3(4.0f, 0.0f, 3.0f), *exit, 3);
  Table table3 = BuildTable(*site, 3, Vector3(4.0f, 0.0f, -4.0f), *exit, 3);
  // The side room's table, left of the arrival and clear of the customers' way in.
  Table table4 = BuildTable(*site, 4, Vector3(-4.0f, 0.0f, -9.0f), *exit, 3);
  // The first table comes with the hall, the fourth with the side room.
  for (Table* t : {&table1, &table4}) {
    t->builder->isAutoBuildOnRoomBuilded = true;
    t->builder->roomBuildStage = Core::RoomBuildStage::Complete;
  }
  machines.root->SetActive(true);
  for (Table* t : {&table1, &table2, &table3, &table4}) t->root->SetActive(true);

  auto hall = BuildRoom(*site, "Hall", Vector3(0.0f, 0.0f, 4.0f), Vector3(20.0f, 1.0f, 16.0f), {machines.root}, "C1_Room_Hall");
  hall->stuffBuilders = {table1.builder, table2.builder, table3.builder};
  hall->upgradableStuff = {table1.stuff, table2.stuff, table3.stuff};
  auto sideRoom = BuildRoom(*site, "Room_6", Vector3(-4.0f, 0.0f, -9.0f), Vector3(7.0f, 1.0f, 6.0f), {}, "C1_Room_6");
  sideRoom->stuffBuilders = {table4.builder};
  sideRoom->upgradableStuff = {table4.stuff};
  rooms->rooms = {hall, sideRoom};

  // ---- Customers come in at the door on the left, line up, order at the counter and take the
  // first clean seat.
  std::vector<Ptr<Core::Interactable::InteractablePlace>> seats;
  for (Table* t : {&table1, &table2, &table3, &table4}) seats.emplace_back(t->seat.get());
  auto counter = BuildQueue("C1_Counter", Vector3(-9.0f, 0.0f, -1.0f), 1, seats);
  Child("C1_CounterDesk", *counter->gameObject(), Vector3(-1.5f, 0.0f, 0.0f));
  auto line = BuildQueue("C1_Queue", Vector3(-9.0f, 0.0f, -3.0f), 4, {Ptr<Core::Interactable::InteractablePlace>(counter.get())});

  auto [customersGo, spawnPoint, autoSpawn] = BuildCustomerSpawn(Vector3(-9.0f, 0.0f, -13.0f));
  autoSpawn->startPlaces = {Ptr<Core::Interactable::InteractablePlace>(line.get())};
  autoSpawn->firstSpawnRandomDelay = Engine::Vector2(0.5f, 1.0f);
  autoSpawn->spawnRandomDelay = Engine::Vector2(1.5f, 3.0f);
  autoSpawn->triggerType = Core::Spawners::AutoActorSpawn::TriggerType::StuffBuilder;
  autoSpawn->stuffBuilder = table1.builder;
  customersGo->SetActive(true);
  // VIPs come in at the customers' door and wait by the counter's line for the hero.
  BuildCoffeeHouseVip({table1.seat, table2.seat, table3.seat, table4.seat}, *exit, Vector3(-9.0f, 0.0f, -13.0f),
                      Vector3(-6.0f, 0.0f, -2.5f));

  // ---- Spend areas, under the progress manager that finds them.
  auto progressGo = Child("Progress", *location);
  progressGo->AddComponent<Core::Locations::ProgressManager>();
  auto hallArea = BuildSpendArea(*progressGo, CoffeeHouseAreaData(kCoffeeAreaHall), Vector3(0.0f, 0.0f, -7.0f), true);
  auto table2Area = BuildSpendArea(*progressGo, CoffeeHouseAreaData(kCoffeeAreaTable2), Vector3(4.0f, 0.0f, 3.0f), false);
  auto table3Area = BuildSpendArea(*progressGo, CoffeeHouseAreaData(kCoffeeAreaTable3), Vector3(4.0f, 0.0f, -4.0f), false);
  // Beside the first table, clear of its pile and of the customers' line.
  auto upgradeArea = BuildSpendArea(*progressGo, CoffeeHouseAreaData(kCoffeeAreaTable1Upgrade), Vector3(-5.0f, 0.0f, -1.5f), false);
  auto sideRoomArea = BuildSpendArea(*progressGo, CoffeeHouseAreaData(kCoffeeAreaRoom6), Vector3(-4.0f, 0.0f, -9.0f), false);
  hallArea->onComplete.Add([hall] {
    if (hall) hall->StartBuilding();
  });
  sideRoomArea->onComplete.Add([sideRoom] {
    if (sideRoom) sideRoom->StartBuilding();
  });
  for (auto [area, builder] : {std::pair{table2Area, table2.builder}, std::pair{table3Area, table3.builder}})
    area->onComplete.Add([builder] {
      if (builder) builder->Build();
    });
  upgradeArea->onComplete.Add([stuff = table1.stuff] {
    if (stuff) stuff->StartUpgrade();
  });

  // ---- The hero's arrival: from the city inside the entrance; back in the coffee house at the
  // point nearest where it was. The entrance is where the way back to the city starts.
  auto [analytics, spawnPoints, spawn] = BuildArrival(LocationKey::C1_Coffee_House, Vector3(0.0f, 0.0f, -11.0f));
  Root("C1_PlayerSpawnPoint_Tables", Vector3(0.0f, 0.0f, 0.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  Root("C1_PlayerSpawnPoint_Counter", Vector3(0.0f, 0.0f, 7.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  auto gate = CityGate(kCoffeeHouseCityEntrance, Vector3(0.0f, 0.0f, -14.5f), Vector3(3.0f, 2.0f, 1.0f));

  // The first visit's hand-made tutorial: once the first table is upgraded the trash can steps
  // back while a marker and a bubble point at the third table's area; once the gas station
  // unlocks, a line leads back out to the city. The water fridge is not handed over: every order
  // here needs water, and a player short of money could not earn while it stood hidden.
  auto tutorialGo = Root("Tutorial_C1", Vector3(0.0f, 0.0f, 0.0f));
  auto tutorial = tutorialGo->AddComponent<Core::TaskSystem::Obsolete::Tutorial_C1>();
  tutorial->signboard = table1.stuff;
  tutorial->spendingArea = table3Area;
  tutorial->trashCan = Ptr<Core::Interactions::InteractableArea>(machines.trashCan ? machines.trashCan->InteractableArea() : nullptr);
  tutorial->locationTrigger = gate->GetComponent<Core::Locations::LocationLoadTrigger>();
  tutorial->areaVfxPrefab = TutorialMarkerTemplate();
  tutorial->text1 = "Open the third table here!";
  tutorial->text2 = "The gas station is open: head back to the city!";

  // The location is known before its areas read it; rooms start after the areas are laid out.
  queue->manualAwakeOwnersEditor = {analytics, location, progressGo, customersGo, spawnPoints, spawn};
  queue->manualStartOwnersEditor = {progressGo, location, spawn};
  AddLocationSetup(*queue, {.businessTasks = false, .taskCompass = false});
}

}  // namespace

const std::vector<std::string>& CoffeeHouseAreaIds() {
  static const std::vector<std::string> ids = AreaIds(kAreas);
  return ids;
}

SpendAreaData& CoffeeHouseAreaData(const std::string& id) { return AreaData(kAreas, id); }

void AddCoffeeHouseSpendAreas(Core::Businesses::AllSpendAreaData& areas) {
  AddAreas(kAreas, areas);
}

Infrastructure::Services::LocationData CoffeeHouseLocationData() {
  return LocationRow(LocationKey::C1_Coffee_House, kCoffeeHouseScene, "Coffee House", "C1_Coffee_House_Splash");
}

void RegisterCoffeeHouse() { Engine::SceneManager::Register(kCoffeeHouseScene, BuildCoffeeHouseScene); }

}  // namespace Content
