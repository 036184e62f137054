#include "content/HotDogTruck.h"
#include "content/Income.h"
#include "content/Child.h"
#include "content/TutorialScreens.h"

#include <functional>
#include <memory>

#include "content/Businesses.h"
#include "content/ContentAssets.h"
#include "content/RvBoosts.h"
#include "content/Customers.h"
#include "content/HotDogTruckAssistant.h"
#include "content/HotDogTruckManager.h"
#include "content/HotDogTruckTutorial.h"
#include "content/Items.h"
#include "content/LocationParts.h"
#include "content/LocationSetup.h"
#include "content/UI.h"
#include "content/Progression.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/DoorsSystem/OneSideRotateDoor.h"
#include "game/Core/TaskSystem/Obsolete/Tutorial_H1_Old.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Businesses/UpgradableStuff_DisplayedObjectsController.h"
#include "game/Core/Businesses/Upgrade_ActorSpawner.h"
#include "game/Core/Effects/ParticleEffect.h"
#include "game/Core/Effects/ShakeEffect.h"
#include "game/Core/Effects/UpgradableEffect.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomBuilder.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeSlot.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckProduceMachine.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckSitPlace.h"
#include "game/Core/InteractableItems/Other/GrilledSausage.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/Locations/NameBoard.h"
#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/Player/PlayerSpawnSetup.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"

namespace Content {

using Core::Businesses::SpendArea;
using Core::Businesses::SpendAreaData;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::ProviderType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

// ---- The progression: every area's price, and which areas open which.

const AreaRow kAreas[] = {
    // The new game's money buys the truck with room to spare; later areas need what it earns.
    {kTruckAreaTruck, 50, 0.5f, {3, 10}, {kTruckAreaTable2, kTruckAreaTable3}},
    {kTruckAreaTable2, 180, 0.6f, {5, 15}, {kTruckAreaTerrace, kTruckAreaTable1Upgrade}},
    {kTruckAreaTable3, 220, 0.6f, {5, 15}, {kTruckAreaTerrace}},
    {kTruckAreaTerrace, 300, 0.7f, {8, 20}, {kTruckAreaAssistant}},
    // An upgrade asks the player to pick the table's new style.
    {kTruckAreaTable1Upgrade, 200, 0.6f, {5, 15}, {kTruckAreaTable2Upgrade}},
    {kTruckAreaTable2Upgrade, 260, 0.6f, {6, 18}, {}},
    {kTruckAreaAssistant, 350, 0.7f, {8, 20}, {}},
};

}  // namespace

// A money pile of two rows of bills, `at` under `parent`.
Ptr<Core::Income::IncomeHolder> Pile(const std::string& name, GameObject& parent, Vector3 at) {
  auto go = Child(name, parent, at);
  auto pile = go->AddComponent<Core::Income::IncomeHolder>();
  pile->itemPrefab = Engine::Template::Find(kBillTemplate);
  pile->billCountPerInteraction = 2;
  for (int i = 0; i < 8; ++i) {
    const Vector3 cell(0.45f * static_cast<float>(i % 4), 0.0f, 0.6f * static_cast<float>(i / 4));
    pile->slots.push_back(Child(name + " Slot" + std::to_string(i), *go, cell)->AddComponent<Core::Income::IncomeSlot>());
  }
  return pile;
}

namespace {

Ptr<Core::UpgradableStuff> TableStuff(GameObject& table, const std::string& id) {
  auto stuff = table.AddComponent<Core::UpgradableStuff>();
  stuff->uniqueID = id;
  // Put up as soon as its builder shows it; what it pays comes from its first level in any style.
  // The second level is bought through a spend area, whose upgrade offers the three styles.
  stuff->defaultLevel = 1;
  for (auto [number, income] : {std::pair{1, kTruckTableIncome}, std::pair{2, kTruckUpgradedTableIncome}}) {
    auto level = std::make_shared<Core::StuffUpgrade>();
    level->level = number;
    for (StyleType style : {StyleType::Style_1, StyleType::Style_2, StyleType::Style_3})
      level->settings.push_back({style, income, 0, nullptr});
    stuff->upgrades.push_back(level);
  }
  return stuff;
}

// ---- The truck's parts.

struct Kitchen {
  Ptr<GameObject> root;
  Ptr<ItemHolder> output;
  Ptr<ItemProvider> outputProvider;
  Ptr<Core::Interactable::HotDogTruckProduceMachine> grill;
};

// The truck's kitchen: the grill, which puts one hot dog at a time on the hatch where the hero takes
// them, and the bread supply that refills itself beside it.
Kitchen BuildKitchen(GameObject& parent, Vector3 at) {
  using Core::InteractableItems::Items::ItemSpawner;
  Kitchen k;
  k.root = Child("HotDogTruck", parent, at);
  k.root->SetActive(false);
  k.output = Cells("HotDogs", *k.root, Vector3(-0.6f, 1.0f, -1.0f), 2);
  auto output = k.output->gameObject()->AddComponent<ItemSpawner>();
  output->itemsHolder = k.output;
  output->itemTemplate = HotDogItemData().itemTemplate;
  k.outputProvider = Provider(*k.output, ProviderType::Output, Vector3(0.6f, -1.0f, -1.8f), Vector3(2.5f, 2.0f, 1.5f));

  auto breads = Cells("BreadSupply", *k.root, Vector3(1.6f, 1.0f, 0.0f), 4, true);
  auto bread = breads->gameObject()->AddComponent<ItemSpawner>();
  bread->itemsHolder = breads;
  bread->itemTemplate = BreadItemData().itemTemplate;
  bread->spawnAllAtStart = true;
  // The grill waiting for a bread hears of each one that lands.
  bread->invokeItemAvailable = true;
  auto refill = breads->gameObject()->AddComponent<Core::InteractableItems::Items::AutoItemSpawn>();
  refill->itemsSpawner = bread;
  refill->spawnDelay = 1.0f;

  auto grillGo = Child("Grill", *k.root, Vector3(0.4f, 1.0f, 0.0f));
  k.grill = grillGo->AddComponent<Core::Interactable::HotDogTruckProduceMachine>();
  k.grill->itemSpawner = output;
  k.grill->breadSpawner = bread;
  k.grill->assistantPoint = Child("AssistantPoint", *k.root, Vector3(0.0f, 0.0f, -2.5f))->transform();
  k.grill->delayToNext = 0.5f;
  for (int i = 0; i < 4; ++i) {
    auto go = Child("Sausage_" + std::to_string(i), *grillGo, Vector3(-0.3f + 0.2f * static_cast<float>(i), 0.05f, 0.2f));
    auto sausage = go->AddComponent<Core::InteractableItems::Other::GrilledSausage>();
    sausage->rollRotation = Vector3(90.0f, 0.0f, 0.0f);
    sausage->rollTime = 0.3f;
    sausage->rollHeight = at.y + 1.2f;
    sausage->rollDelay = 2.0f;
    sausage->shakeTime = 0.2f;
    sausage->shakeScale = Vector3(0.1f);
    k.grill->sausages.push_back(sausage);
  }
  auto bun = Child("BreadTarget", *grillGo, Vector3(0.0f, 0.05f, -0.5f));
  k.grill->breadTarget = bun->transform();
  k.grill->sausageTarget = Child("SausageTarget", *bun, Vector3(0.0f, 0.05f, 0.0f))->transform();
  k.grill->breadMoveTime = 0.3f;
  k.grill->moveOffset = Vector3(0.0f, 0.4f, 0.0f);
  k.grill->sausageMoveTime = 0.3f;
  k.grill->sausageJumpHeight = at.y + 1.6f;
  k.grill->ketchup = Child("Ketchup", *grillGo, Vector3(-0.5f, 0.2f, 0.4f))->transform();
  k.grill->mustard = Child("Mustard", *grillGo, Vector3(0.5f, 0.2f, 0.4f))->transform();
  k.grill->ketchupTarget = Child("KetchupTarget", *bun, Vector3(-0.15f, 0.4f, 0.0f))->transform();
  k.grill->mustardTarget = Child("MustardTarget", *bun, Vector3(0.15f, 0.4f, 0.0f))->transform();
  k.grill->saucesDelay = 0.1f;
  k.grill->saucesMoveTime = 0.25f;
  k.grill->saucesRotateTime = 0.2f;
  k.grill->saucesShakeTime = 0.3f;
  k.grill->saucesShakeScale = Vector3(0.15f);
  return k;
}

struct Seat {
  Ptr<Core::Interactable::HotDogTruckSitPlace> seat;
  Ptr<Core::Income::IncomeHolder> pile;
  Ptr<ItemHolder> plate;
  Ptr<ItemProvider> plateProvider;
};

// A seat and chair (a customer waits behind it), the plate the hero serves onto from the front,
// and its money pile, named after `name`, `at` under the table's root; it pays by the table's level.
Seat BuildSeat(GameObject& root, const std::string& name, Vector3 at, Core::UpgradableStuff& stuff,
               Core::Interactable::DespawnPlace& exit) {
  Seat s;
  auto seat = Child(name + " Seat", root, at + Vector3(0.0f, 0.0f, 1.0f));
  auto line = Line(*seat, name, 2, [](int i) { return Vector3(0.0f, 0.0f, 1.6f * static_cast<float>(i)); });
  s.plate = Cells(name + " Plate", root, at + Vector3(0.0f, 0.9f, 0.3f), 1);
  s.plateProvider = Provider(*s.plate, ProviderType::Input, Vector3(0.0f, -0.9f, -1.8f), Vector3(2.5f, 2.0f, 1.5f));
  s.pile = Pile(name + " Money", root, at + Vector3(1.6f, 0.0f, -0.3f));
  auto& orders = ContentAssets::Current().Get<Core::Generation::ItemData_WeightedGenerator>(
      "H1_Orders", [](Core::Generation::ItemData_WeightedGenerator& generator) {
        generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&HotDogItemData()), 10.0f);
      });
  auto chair = Child(name + " Chair", *seat, Vector3(0.0f, 0.0f, 0.3f));
  s.seat = seat->AddComponent<Core::Interactable::HotDogTruckSitPlace>();
  s.seat->chair = chair->transform();
  s.seat->sitPlacement = Child(name + " SitPoint", *chair, Vector3(0.0f, 0.0f, 0.0f))->transform();
  s.seat->chairSitPlacement = Child(name + " ChairIn", *seat, Vector3(0.0f, 0.0f, -0.2f))->transform();
  s.seat->upgradeActorMoveOffset = Vector3(0.0f, 0.3f, 0.0f);
  s.seat->upgradeActorScaleOffset = Vector3(0.1f);
  s.seat->upgradeActorMoveTime = 0.2f;
  s.seat->upgradeActorScaleTime = 0.2f;
  s.seat->actorsHolder = line;
  s.seat->incomeProvider = s.pile;
  s.seat->itemsHolder = s.plate;
  s.seat->upgradableStuff = Ptr<Core::UpgradableStuff>(&stuff);
  s.seat->itemType_WeightedGenerator = Ptr<Core::Generation::ItemData_WeightedGenerator>(&orders);
  s.seat->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(&exit)};
  s.seat->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(&exit);
  return s;
}

struct Table {
  Ptr<GameObject> root;
  Ptr<Core::UpgradableStuff> stuff;
  Ptr<Core::StuffBuilder> builder;
  Ptr<Core::Interactable::HotDogTruckSitPlace> seat;
  Ptr<Core::Income::IncomeHolder> pile;
  Ptr<ItemHolder> plate;
  Ptr<ItemProvider> plateProvider;
  // The seat an upgrade adds, when the table has one.
  Ptr<Core::Interactable::HotDogTruckSitPlace> upgradeSeat;
};

// A table with its seat, shown by its builder.
Table BuildTable(GameObject& parent, int number, Vector3 at, Core::Interactable::DespawnPlace& exit, int stars) {
  Table t;
  const std::string name = "Table_" + std::to_string(number);
  auto builderGo = Child(name + " Builder", parent, at);
  t.root = Child(name, *builderGo);
  t.root->SetActive(false);
  t.stuff = TableStuff(*t.root, "H1_Table_" + std::to_string(number));
  Seat seat = BuildSeat(*t.root, name, Vector3(0.0f), *t.stuff, exit);
  t.seat = seat.seat;
  t.pile = seat.pile;
  t.plate = seat.plate;
  t.plateProvider = seat.plateProvider;
  t.builder = builderGo->AddComponent<Core::StuffBuilder>();
  t.builder->uniqueID = "H1_Table_" + std::to_string(number) + "_Builder";
  t.builder->starsCount = stars;
  t.builder->objectsToShow = {t.root};
  t.builder->startScale = Vector3(0.0f);
  AddStarsSpawner(*builderGo);
  // A new seat is a free slot the customer spawner hears of.
  Ptr<Core::Interactable::HotDogTruckSitPlace> place = t.seat;
  t.builder->OnBuildComplete().Add([place](Core::IBuildedCallbackOwner*) {
    if (place) place->InvokeOnSlotAvailableForEditorEvents();
  });
  return t;
}

// What an upgrade of a table brings: a second seat beside it (`side` -1 left, 1 right) with two
// customers of its own, a bump of the table with a shake and a burst, and a scaffold while it runs.
void AddUpgradeReactions(Table& t, int number, float side, GameObject& site, Core::Interactable::DespawnPlace& exit) {
  const std::string name = "Table_" + std::to_string(number);
  auto body = Child(name + " Body", *t.root, Vector3(0.0f, 0.0f, 0.3f));
  auto scaffold = Child(name + " Scaffold", *t.root, Vector3(0.0f, 0.0f, 0.3f));
  scaffold->SetActive(false);

  auto group = Child(name + " Seat_2", *t.root, Vector3(side * 3.5f, 0.0f, 0.0f));
  group->SetActive(false);
  Seat second = BuildSeat(*group, name + " Seat_2", Vector3(0.0f), *t.stuff, exit);
  t.upgradeSeat = second.seat;
  // Shown from the second level on, in every style.
  auto shown = t.root->AddComponent<Core::UpgradableStuff_DisplayedObjectsController>();
  shown->upgradableStuff = t.stuff;
  Core::UpgradableStuff_DisplayedObjectsController::StuffUpgrade level2{2, {}};
  for (StyleType style : {StyleType::Style_1, StyleType::Style_2, StyleType::Style_3}) {
    Core::UpgradableStuff_DisplayedObjectsController::StuffUpgradeStyleData data;
    data.style = style;
    data.enableObjects = {group};
    level2.styleSettings.push_back(data);
  }
  shown->stuffUpgrades = {level2};

  // Two customers come in at the gate for the new seat once the upgrade is applied.
  auto customersGo = Child(name + " Upgrade Customers", site, Vector3(-8.0f, 0.0f, -13.0f) - site.transform()->position());
  customersGo->SetActive(false);
  auto spawner = customersGo->AddComponent<Core::Upgrade_ActorSpawner>();
  spawner->upgradableStuff = t.stuff;
  spawner->eventSender = Core::Upgrade_ActorSpawner::EventSender::UpgradableStuff;
  // The seat shows on the same display the pass starts on.
  spawner->delay = 0.2f;
  for (int i = 0; i < 2; ++i) spawner->spawnPoints.push_back(Child(name + " Upgrade Spawn Point" + std::to_string(i), *customersGo, Vector3(1.0f * static_cast<float>(i), 0.0f, 0.0f))->transform());
  auto customers = std::make_shared<Core::Upgrade_ActorSpawner::StuffUpgradeStyleData>();
  customers->Actors = {{CustomerTemplate(), 2}};
  customers->Places = {Ptr<Core::Interactable::InteractablePlace>(second.seat.get())};
  spawner->upgrades = {Core::UpgradableNode<Core::Upgrade_ActorSpawner::StuffUpgradeStyleData>(2, {customers})};
  customersGo->SetActive(true);

  // The bump: up, a turn and a swell, out and back.
  auto bump = t.root->AddComponent<Core::OnStuffUpgradeBehavior>();
  bump->upgradableStuff = t.stuff;
  bump->behaviorTypes = Core::OnStuffUpgradeBehavior::BehaviorType::All;
  const Engine::AnimationCurve outAndBack({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  bump->moveAnimPreset.position = Vector3(0.0f, 0.2f, 0.0f);
  bump->moveAnimPreset.duration = 0.3f;
  bump->moveAnimPreset.easing = outAndBack;
  bump->rotateAnimPreset.rotation = Vector3(0.0f, 10.0f, 0.0f);
  bump->rotateAnimPreset.duration = 0.3f;
  bump->rotateAnimPreset.easing = outAndBack;
  bump->scaleAnimPreset.scale = Vector3(0.15f);
  bump->scaleAnimPreset.duration = 0.3f;
  bump->scaleAnimPreset.easing = outAndBack;
  bump->animatedObjects = {body->transform()};
  bump->showWhileUpgrade = {scaffold};

  // With every style shown at the second level: a shake of the table's sign and a burst.
  auto sign = Child(name + " Sign", *t.root, Vector3(0.0f, 1.5f, 0.3f));
  auto shake = sign->AddComponent<Core::Effects::ShakeEffect>();
  shake->shakePreset.strength = Vector3(0.2f);
  shake->shakePreset.duration = 0.25f;
  shake->shakePreset.vibrato = 8;
  auto burstGo = Child(name + " UpgradeBurst", *t.root, Vector3(0.0f, 1.0f, 0.3f));
  burstGo->AddComponent<Engine::ParticleSystem>();
  auto burst = burstGo->AddComponent<Core::Effects::ParticleEffect>();
  auto effects = t.root->AddComponent<Core::Effects::UpgradableEffect>();
  effects->upgradableStuff = t.stuff;
  auto node = std::make_shared<Core::Effects::UpgradableEffect::EffectNode>();
  node->Effects = {Ptr<Core::Effects::EffectBase>(shake.get()), Ptr<Core::Effects::EffectBase>(burst.get())};
  effects->effects = {Core::UpgradableNode<Core::Effects::UpgradableEffect::EffectNode>(2, {node})};
}

Ptr<SpendArea> BuildSpendArea(GameObject& parent, const std::string& id, Vector3 at, bool open) {
  return Content::BuildSpendArea(parent, TruckAreaData(id), at, open);
}

// The truck's name board over the hatch: the sign shows the name the player gives the business.
Ptr<Core::Locations::NameBoard> BuildTruckNameBoard(GameObject& kitchen) {
  auto sign = Child(kTruckNameBoard, kitchen, Vector3(0.0f, 3.0f, -1.5f));
  auto board = sign->AddComponent<Core::Locations::NameBoard>();
  board->uniqueID = kTruckNameBoard;
  board->randomNames = {"Top Dog", "Bun Voyage", "Hot Dog Heaven", "Frank & Furter", "The Daily Dog"};
  board->signboardText = DataText("Name", sign->transform());
  return board;
}

void BuildTruckScene(Engine::Scene) {
  // A lot of 24 by 32 metres with a low fence; served customers leave through the gate behind the
  // hero's arrival.
  auto [queue, location, rooms, exit] =
      BuildLocationBase({"TruckGround", Vector3(24.0f, 1.0f, 32.0f), {"FenceLeft", "FenceRight"}, &TruckBusinessData(),
                         "H1_HotDog_Truck_Location", Vector3(8.0f, 0.0f, -13.0f)});

  auto site = GameObject::Create("Site");
  Kitchen kitchen = BuildKitchen(*site, Vector3(0.0f, 0.0f, 11.0f));
  Table table1 = BuildTable(*site, 1, Vector3(-5.0f, 0.0f, 3.0f), *exit, 0);
  Table table2 = BuildTable(*site, 2, Vector3(5.0f, 0.0f, 3.0f), *exit, 3);
  Table table3 = BuildTable(*site, 3, Vector3(-5.0f, 0.0f, -4.0f), *exit, 3);
  Table table4 = BuildTable(*site, 4, Vector3(5.0f, 0.0f, -4.0f), *exit, 3);
  // The first table comes with the truck; the terrace's comes with the terrace.
  for (Table* t : {&table1, &table4}) {
    t->builder->isAutoBuildOnRoomBuilded = true;
    t->builder->roomBuildStage = Core::RoomBuildStage::Complete;
  }
  AddUpgradeReactions(table1, 1, -1.0f, *site, *exit);
  AddUpgradeReactions(table2, 2, 1.0f, *site, *exit);
  kitchen.root->SetActive(true);
  for (Table* t : {&table1, &table2, &table3, &table4}) t->root->SetActive(true);

  auto kitchenRoom = BuildRoom(*site, "Kitchen", Vector3(0.0f, 0.0f, 8.0f), Vector3(8.0f, 1.0f, 8.0f), {kitchen.root}, "H1_Room_Kitchen");
  kitchenRoom->stuffBuilders = {table1.builder, table2.builder, table3.builder};
  kitchenRoom->upgradableStuff = {table1.stuff, table2.stuff, table3.stuff};
  auto terrace = BuildRoom(*site, "Terrace", Vector3(5.0f, 0.0f, -4.0f), Vector3(6.0f, 1.0f, 5.0f), {}, "H1_Room_Terrace");
  terrace->stuffBuilders = {table4.builder};
  terrace->upgradableStuff = {table4.stuff};
  rooms->rooms = {kitchenRoom, terrace};
  BuildTruckRvPlacements({kitchenRoom, terrace});
  BuildTruckManager(*site);

  // ---- Customers come in at the gate on the left and sit at whichever table has room.
  auto customersGo = Root("Customers", Vector3(-8.0f, 0.0f, -13.0f));
  customersGo->SetActive(false);
  auto spawnPoint = Child("Customers Spawn Point", *customersGo);
  auto spawner = customersGo->AddComponent<Core::Spawners::ActorSpawner>();
  spawner->spawnPointsParent = customersGo->transform();
  spawner->spawnPoints = {spawnPoint->transform()};
  spawner->actorsPresetsData = Ptr<Core::ActorsPresetsData>(&ActorsPresets());
  spawner->actorTemplate = CustomerTemplate();
  auto autoSpawn = customersGo->AddComponent<Core::Spawners::AutoActorSpawn>();
  for (Table* t : {&table1, &table2, &table3, &table4})
    autoSpawn->startPlaces.emplace_back(t->seat.get());
  // The seats the upgrades add, once shown.
  for (Table* t : {&table1, &table2}) autoSpawn->startPlaces.emplace_back(t->upgradeSeat.get());
  autoSpawn->firstSpawnRandomDelay = Engine::Vector2(0.5f, 1.0f);
  autoSpawn->spawnRandomDelay = Engine::Vector2(1.0f, 2.5f);
  autoSpawn->triggerType = Core::Spawners::AutoActorSpawn::TriggerType::StuffBuilder;
  autoSpawn->stuffBuilder = table1.builder;
  // While demand is on, the energy paces them; they take it as they set off from the gate.
  BuildTruckDemand(*customersGo, spawnPoint->transform()->position());
  customersGo->SetActive(true);

  // ---- Spend areas, under the progress manager that finds them.
  auto progressGo = Child("Progress", *location);
  auto progress = progressGo->AddComponent<Core::Locations::ProgressManager>();
  auto truckArea = BuildSpendArea(*progressGo, kTruckAreaTruck, Vector3(0.0f, 0.0f, 4.0f), true);
  auto table2Area = BuildSpendArea(*progressGo, kTruckAreaTable2, Vector3(5.0f, 0.0f, 3.0f), false);
  auto table3Area = BuildSpendArea(*progressGo, kTruckAreaTable3, Vector3(-5.0f, 0.0f, -4.0f), false);
  auto terraceArea = BuildSpendArea(*progressGo, kTruckAreaTerrace, Vector3(5.0f, 0.0f, -4.0f), false);
  truckArea->onComplete.Add([kitchenRoom] {
    if (kitchenRoom) kitchenRoom->StartBuilding();
  });
  // Bought, the truck asks for its name; the naming ends the location's first entry.
  auto nameBoard = BuildTruckNameBoard(*kitchen.root);
  location->GetComponent<Core::Locations::LocationController>()->namePlate = nameBoard;
  truckArea->onComplete.Add([nameBoard] {
    if (nameBoard) nameBoard->ChangeText();
  });
  for (auto [area, builder] : {std::pair{table2Area, table2.builder}, std::pair{table3Area, table3.builder}})
    area->onComplete.Add([builder] {
      if (builder) builder->Build();
    });
  terraceArea->onComplete.Add([terrace] {
    if (terrace) terrace->StartBuilding();
  });
  // Each upgrade area stands by the outer back corner of its table, clear of its money pile.
  auto table1Upgrade = BuildSpendArea(*progressGo, kTruckAreaTable1Upgrade, Vector3(-8.5f, 0.0f, 5.5f), false);
  auto table2Upgrade = BuildSpendArea(*progressGo, kTruckAreaTable2Upgrade, Vector3(8.5f, 0.0f, 5.5f), false);
  for (auto [area, stuff] : {std::pair{table1Upgrade, table1.stuff}, std::pair{table2Upgrade, table2.stuff}})
    area->onComplete.Add([stuff] {
      if (stuff) stuff->StartUpgrade();
    });
  BuildTruckAssistantSpot(*site, Vector3(3.5f, 0.0f, 6.5f), *BuildSpendArea(*progressGo, kTruckAreaAssistant, Vector3(3.5f, 0.0f, 6.5f), false),
                          *kitchen.grill, {table1.seat.get(), table2.seat.get(), table3.seat.get(), table4.seat.get(),
                                           table1.upgradeSeat.get(), table2.upgradeSeat.get()});

  // ---- The hero's arrival: coming from the city it stands inside the gate; back in the truck it
  // stands at the point nearest where it was. The gate is where the way back to the city starts.
  auto [analytics, spawnPoints, spawn] = BuildArrival(LocationKey::H1_HotDog_Truck, Vector3(0.0f, 0.0f, -11.0f));
  Root("PlayerSpawnPoint_Tables", Vector3(0.0f, 0.0f, 0.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  Root("PlayerSpawnPoint_Truck", Vector3(0.0f, 0.0f, 6.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  // The gate back to the city: walking into it loads the city, where the hero comes out at the
  // hot dog building's entrance point.
  CityGate(kTruckCityEntrance, Vector3(0.0f, 0.0f, -14.5f), Vector3(3.0f, 2.0f, 1.0f));
  // Arrivals from the city stand at the default point, inside the gate and clear of its zone.
  // A wall before the gate, hinged at its left end; opening swings it outwards along the fence.
  auto locker = Root("H1_ExitLocker", Vector3(0.0f, 0.0f, -13.4f));
  locker->SetActive(false);
  auto hinge = Child("Hinge", *locker, Vector3(-1.8f, 0.0f, 0.0f));
  auto wall = Child("Wall", *hinge, Vector3(1.8f, 1.0f, 0.0f));
  wall->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(3.6f, 2.0f, 0.3f));
  auto exitDoor = Root("H1_ExitDoor", Vector3(0.0f, 0.0f, -13.4f))->AddComponent<Core::DoorsSystem::OneSideRotateDoor>();
  exitDoor->targetTransform = {Ptr<Engine::Transform>(hinge->transform())};
  exitDoor->targetRotation = Vector3(0.0f, 90.0f, 0.0f);
  exitDoor->openTime = 0.5f;

  // The location is known before its areas read it; rooms start after the areas are laid out.
  // The first steps for a new player point at the customers, the hatch and the first table; they
  // start once the rooms have started, so a resumed list finds the tables standing.
  auto tutorial = BuildTruckTutorial({*autoSpawn, *kitchen.output, *kitchen.outputProvider->InteractableArea()->transform(),
                                      *table1.seat, *table1.pile, *table1.plateProvider->InteractableArea()->transform(),
                                      *table1.stuff, *truckArea, *locker, *exitDoor});
  // The old hand-made tutorial only carries its saved parts over into the list, so it wakes
  // before the list does.
  auto oldTutorial = Root("Tutorial_H1_Old", Vector3(0.0f, 0.0f, 0.0f));
  auto old = oldTutorial->AddComponent<Core::TaskSystem::Obsolete::Tutorial_H1_Old>();
  old->taskController = tutorial->GetComponent<Core::TaskSystem::TaskController>();
  old->firstPlaceSpendArea = truckArea;
  old->signboard = table1.stuff;
  old->OnValidate();
  old->saveMigrationData[0].taskSaveID = "H1_first_order";
  old->saveMigrationData[1].taskSaveID = "H1_truck_completed";
  queue->manualAwakeOwnersEditor = {analytics, location, progressGo, customersGo, spawnPoints, spawn, oldTutorial, tutorial};
  queue->manualStartOwnersEditor = {progressGo, location, spawn, tutorial};
  // The list's overlay, live once the truck wakes.
  queue->manualAwakeScriptableOwnersEditor.push_back(TutorialUnmaskUIProviderAsset());
  AddLocationSetup(*queue, {.businessTasks = true, .taskCompass = true});
}

void BuildBill(GameObject& root) {
  root.SetName("Bill");
  auto item = root.AddComponent<Core::Income::ResourceItem>();
  item->type = Infrastructure::Currencies::CurrencyType::BlueMoney;
  // A hired manager collects the bills too, and so does a push cart while the player rides it.
  item->canCollectedTypes = Core::Characters::CharacterType::Player | Core::Characters::CharacterType::Manager |
                            Core::Characters::CharacterType::Cart_Player;
  auto box = root.AddComponent<Engine::BoxCollider>();
  box->SetSize(Vector3(0.6f, 0.4f, 0.4f));
  box->SetCenter(Vector3(0.0f, 0.2f, 0.0f));
  box->SetIsTrigger(true);
}

}  // namespace

const std::vector<std::string>& TruckAreaIds() {
  static const std::vector<std::string> ids = AreaIds(kAreas);
  return ids;
}

SpendAreaData& TruckAreaData(const std::string& id) { return AreaData(kAreas, id); }

void AddTruckSpendAreas(Core::Businesses::AllSpendAreaData& areas) { AddAreas(kAreas, areas); }

Infrastructure::Services::LocationData HotDogTruckLocationData() {
  return LocationRow(LocationKey::H1_HotDog_Truck, kTruckScene, "Hot Dog Truck", "H1_HotDog_Truck_Splash");
}

void RegisterHotDogTruck() {
  Engine::Template::Register(kBillTemplate, BuildBill);
  RegisterTruckAssistants();
  Engine::SceneManager::Register(kTruckScene, BuildTruckScene);
  RegisterHotDogTruckManager();
}

}  // namespace Content
