#include "content/JewelryStore.h"

#include <memory>
#include <utility>

#include "content/Businesses.h"
#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "content/LocationParts.h"
#include "content/LocationSetup.h"
#include "content/TutorialScreens.h"
#include "content/VenueTutorialLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/ProduceMachineGroup.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GetNextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveAllItemsFromHolder_InteractionBehavior.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Locations/JS_Jewelry/JS_Form_ProduceMachine.h"
#include "game/Core/Locations/JS_Jewelry/JS_Foundry_ProduceMachine.h"
#include "game/Core/Locations/JS_Jewelry/JS_Jewelry_ProduceMachine.h"
#include "game/Core/Locations/JS_Jewelry/JS_Miner_ProduceMachine.h"
#include "game/Core/Locations/JS_Jewelry/JS_Polish_ProduceMachine.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Content {

using Core::Businesses::SpendAreaData;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::GroupProduceMachineLifecycle;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ProviderType;
using Core::InteractableItems::Items::ItemSpawner;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
namespace Steps = Core::Interactable::InteractionBehavior;
namespace JS = Core::Locations::JS_Jewelry;
using Recept = Core::Interactable::Recept_ProduceMachine;

namespace {

// ---- The progression: one area after the other, each opening the next.

const AreaRow kAreas[] = {
    {kJewelryAreaWorkshop, 80, 0.5f, {3, 10}, {kJewelryAreaCounter2}},
    {kJewelryAreaCounter2, 200, 0.6f, {5, 15}, {kJewelryAreaFoundry2}},
    {kJewelryAreaFoundry2, 300, 0.7f, {8, 20}, {}},
};

// ---- Item kinds, from the mine to the counter: the ore, the hot ingot held by its tong, the
// pressed blank, the pendant worked from it and the necklace the polished pendant hangs on.

ItemData& OreData() { return ProductItemData("Items/JS_SilverOre", "SilverOre", ItemType::JS_SilverOre, 0.25f); }
ItemData& IngotData() {
  return ProductItemData("Items/JS_HotIngot", "HotIngotWithTong", ItemType::JS_HotlgnotWithTong, 0.2f);
}
ItemData& BlankData() { return ProductItemData("Items/JS_SilverBlank", "SilverBlank", ItemType::JS_SilverBlank, 0.1f); }
ItemData& PendantData() { return ProductItemData("Items/JS_Pendant", "Pendant", ItemType::JS_Pendant, 0.15f); }
ItemData& NecklaceData() { return ProductItemData("Items/JS_Necklace", "Necklace", ItemType::JS_Necklace, 0.15f); }

Core::Generation::ItemData_WeightedGenerator& Orders() {
  return ContentAssets::Current().Get<Core::Generation::ItemData_WeightedGenerator>(
      "JS_Orders", [](Core::Generation::ItemData_WeightedGenerator& generator) {
        generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&NecklaceData()), 10.0f);
      });
}

// ---- The workshop line. Each station stands at its own spot along x; the hero fills its input
// from the front on the right and takes its products from the front on the left, so the line runs
// from left to right.

Ptr<Engine::Transform> Part(GameObject& parent, const std::string& name, Vector3 at, float scale = 1.0f) {
  auto go = Child(name, parent, at);
  go->transform()->SetLocalScale(Vector3(scale));
  return go->transform();
}

Ptr<Engine::ParticleSystem> Effect(GameObject& parent, const std::string& name, Vector3 at) {
  auto effect = Child(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  effect->main.playOnAwake = false;
  return effect;
}

// The cells a station lays its products out in, the spawner that makes them and where they are taken.
Ptr<ItemSpawner> Products(GameObject& station, const std::string& name, ItemData& product, int cells) {
  auto holder = Cells(name + " Output", station, Vector3(-0.8f, 1.0f, 0.0f), cells);
  holder->SetItemsFilter(product.type);
  auto spawner = holder->gameObject()->AddComponent<ItemSpawner>();
  spawner->itemsHolder = holder;
  spawner->itemTemplate = product.itemTemplate;
  Provider(*holder, ProviderType::Output, Vector3(0.0f, -1.0f, -1.8f), Vector3(1.4f, 2.0f, 1.5f));
  return spawner;
}

// Gives the recipe machine its input cells (one kind), its products' cells and its one recipe: one
// input into `count` products.
void Wire(Recept& machine, GameObject& station, const std::string& name, ItemData& input, int inputCells,
          ItemData& product, int count, int outputCells) {
  auto holder = Cells(name + " Input", station, Vector3(0.8f, 1.0f, 0.0f), inputCells, true);
  holder->SetItemsFilter(input.type);
  Provider(*holder, ProviderType::Input, Vector3(0.0f, -1.0f, -1.8f), Vector3(1.4f, 2.0f, 1.5f));
  machine.inputs = {{holder, &input}};
  auto recipe = std::make_shared<Recept::ProduceMachineRecept>();
  recipe->receptInput = {{&input, 1}};
  recipe->receptOutput = {{&product, count}};
  machine.possibleRecepts = {recipe};
  machine.output_ItemSpawner = Products(station, name, product, outputCells);
  machine.assistantPoint = Child(name + " AssistantPoint", station, Vector3(0.0f, 0.0f, -1.8f))->transform();
}

Ptr<JS::JS_Miner_ProduceMachine> BuildMiner(GameObject& line, Vector3 at) {
  auto station = Child("Miner", line, at);
  auto miner = station->AddComponent<JS::JS_Miner_ProduceMachine>();
  miner->outputItem = &OreData();
  miner->itemSpawner = Products(*station, "Miner", OreData(), 4);
  miner->assistantPoint = Child("Miner AssistantPoint", *station, Vector3(0.0f, 0.0f, -1.8f))->transform();
  miner->machine = Part(*station, "Miner Body", Vector3(0.0f, 1.0f, 0.6f));
  miner->boer = Part(*miner->machine->gameObject(), "Miner Arm", Vector3(0.0f, 0.8f, 0.0f));
  miner->drill = Part(*miner->boer->gameObject(), "Miner Drill", Vector3(0.0f, -0.6f, 0.0f));
  miner->processVFX = Effect(*station, "Miner Dust", Vector3(0.0f, 0.2f, 0.6f));
  miner->shakeStrength = Vector3(0.05f);
  miner->shakeDuration = 0.15f;
  miner->angle = Vector3(35.0f, 0.0f, 0.0f);
  miner->angleChangeDuration = 0.3f;
  miner->produceDuration = 1.2f;
  return miner;
}

Ptr<JS::JS_Foundry_ProduceMachine> BuildFoundry(GameObject& parent, const std::string& name, Vector3 at) {
  auto station = Child(name, parent, at);
  auto foundry = station->AddComponent<JS::JS_Foundry_ProduceMachine>();
  foundry->lifecycle = GroupProduceMachineLifecycle::Group;
  Wire(*foundry, *station, name, OreData(), 3, IngotData(), 1, 2);
  foundry->body = Part(*station, name + " Body", Vector3(0.0f, 1.0f, 0.6f));
  foundry->button = Part(*foundry->body->gameObject(), name + " Button", Vector3(0.5f, 0.4f, -0.4f));
  foundry->lava = Part(*foundry->body->gameObject(), name + " Lava", Vector3(0.0f, 0.3f, 0.0f), 0.0f);
  auto laser = Child(name + " Laser", *foundry->body->gameObject(), Vector3(0.0f, 0.8f, 0.0f))->AddComponent<Engine::MeshRenderer>();
  laser->SetSharedMaterial(std::make_shared<Engine::Rendering::Material>());
  foundry->laser = laser;
  foundry->steamEffect = Effect(*station, name + " Steam", Vector3(0.0f, 2.0f, 0.6f));
  foundry->lavaBoiling = Effect(*station, name + " Boiling", Vector3(0.0f, 1.3f, 0.6f));
  foundry->lavaSteam = Effect(*station, name + " LavaSteam", Vector3(0.0f, 1.5f, 0.6f));
  foundry->hideLavaVFX = Effect(*station, name + " Cooled", Vector3(0.0f, 1.3f, 0.6f));
  foundry->warmTime = 0.6f;
  foundry->coolingTime = 0.6f;
  foundry->shakeStrength = Vector3(0.04f);
  foundry->shakeDuration = 0.12f;
  foundry->pressOffset = 0.05f;
  foundry->pressDuration = 0.15f;
  foundry->offset = 0.5f;
  foundry->offsetDurationIn = 0.4f;
  foundry->offsetDurationOut = 0.3f;
  foundry->fillDuration = 0.8f;
  return foundry;
}

// The press turns one ingot into two blanks.
Ptr<JS::JS_Form_ProduceMachine> BuildPress(GameObject& line, Vector3 at) {
  auto station = Child("FormPress", line, at);
  auto press = station->AddComponent<JS::JS_Form_ProduceMachine>();
  press->lifecycle = GroupProduceMachineLifecycle::Group;
  Wire(*press, *station, "FormPress", IngotData(), 2, BlankData(), 2, 4);
  press->body = Part(*station, "FormPress Body", Vector3(0.0f, 1.0f, 0.6f));
  press->press = Part(*press->body->gameObject(), "FormPress Ram", Vector3(0.0f, 1.0f, 0.0f));
  press->pressMetal = Part(*press->body->gameObject(), "FormPress Metal", Vector3(0.0f, 0.1f, 0.0f), 0.0f);
  press->fakeItem = Part(*press->body->gameObject(), "FormPress Ingot", Vector3(0.0f), 0.0f);
  press->fallPoint = Part(*press->body->gameObject(), "FormPress Anvil", Vector3(0.0f, 0.1f, 0.2f));
  for (int i = 0; i < 2; ++i)
    press->fakeSilverBlanks.push_back(Part(*press->body->gameObject(), "FormPress Blank_" + std::to_string(i + 1),
                                           Vector3(0.2f * static_cast<float>(i) - 0.1f, 0.1f, 0.2f), 0.0f));
  press->pressEffect = Effect(*station, "FormPress Hit", Vector3(0.0f, 1.1f, 0.8f));
  press->sparksEffect = Effect(*station, "FormPress Sparks", Vector3(0.0f, 1.1f, 0.8f));
  press->steamEffect = Effect(*station, "FormPress Steam", Vector3(0.0f, 1.4f, 0.8f));
  press->shakeStrength = Vector3(0.06f);
  press->shakeDuration = 0.12f;
  press->moveDistance = 0.6f;
  press->moveDuration = 0.3f;
  press->moveBackwardDuration = 0.3f;
  press->fakeItemMoveDistance = 0.3f;
  press->fakeItemMoveDuration = 0.15f;
  press->fakeItemHideDuration = 0.2f;
  press->fakeItemJumpPower = 0.2f;
  press->fakeItemJumpDuration = 0.25f;
  press->bounceStrenght = 0.1f;
  press->bounceDuration = 0.1f;
  press->bounceScaleStrenght = Vector3(0.1f);
  return press;
}

Ptr<JS::JS_Jewelry_ProduceMachine> BuildWorkbench(GameObject& line, Vector3 at) {
  auto station = Child("Workbench", line, at);
  auto bench = station->AddComponent<JS::JS_Jewelry_ProduceMachine>();
  Wire(*bench, *station, "Workbench", BlankData(), 3, PendantData(), 1, 2);
  auto top = Child("Workbench Top", *station, Vector3(0.0f, 1.0f, 0.6f));
  bench->mechHand = Part(*top, "Workbench Hand", Vector3(-0.3f, 0.3f, 0.0f));
  bench->glass = Part(*top, "Workbench Magnifier", Vector3(0.3f, 0.5f, 0.0f));
  bench->lamp = Part(*top, "Workbench Lamp", Vector3(0.0f, 0.8f, 0.0f));
  bench->processVFX = Effect(*top, "Workbench Glow", Vector3(0.0f, 0.1f, 0.0f));
  bench->mechRotation = {Vector3(0.0f, 0.0f, 40.0f), 0.25f, {}};
  bench->glassRotation = {Vector3(30.0f, 0.0f, 0.0f), 0.2f, {}};
  bench->lampStartRotation = {Vector3(0.0f, 0.0f, 45.0f), 0.2f, {}};
  return bench;
}

Ptr<JS::JS_Polish_ProduceMachine> BuildPolisher(GameObject& line, Vector3 at) {
  auto station = Child("Polisher", line, at);
  auto polisher = station->AddComponent<JS::JS_Polish_ProduceMachine>();
  Wire(*polisher, *station, "Polisher", PendantData(), 3, NecklaceData(), 1, 3);
  polisher->body = Part(*station, "Polisher Body", Vector3(0.0f, 1.0f, 0.6f));
  polisher->lever = Part(*polisher->body->gameObject(), "Polisher Lever", Vector3(0.5f, 0.5f, 0.0f));
  polisher->circle = Part(*polisher->body->gameObject(), "Polisher Disc", Vector3(0.0f, 0.4f, -0.2f));
  polisher->spinEffect = Effect(*station, "Polisher Spin", Vector3(0.0f, 1.4f, 0.4f));
  polisher->sparksEffect = Effect(*station, "Polisher Sparks", Vector3(0.0f, 1.4f, 0.4f));
  polisher->punchStrength = Vector3(0.08f);
  polisher->punchDuration = 0.2f;
  polisher->shakeScale = Vector3(0.03f);
  polisher->shakeDuration = 0.1f;
  polisher->leverRotationAngle = 40.0f;
  polisher->leverRotationDurationIn = 0.2f;
  polisher->leverRotationDurationOut = 0.2f;
  return polisher;
}

// ---- The counters: each has two places where a customer asks for a necklace, waits for it on the
// tray in front of it (the hero serves from the shop side), looks at it a moment, pays into the
// counter's pile and leaves.

struct Counter {
  Ptr<GameObject> root;
  Ptr<Core::StuffBuilder> builder;
  Ptr<Core::UpgradableStuff> stuff;
  std::vector<Ptr<ChainedInteractablePlace>> places;
};

template <class T>
Ptr<T> StepOn(GameObject& place, const std::string& name) {
  return Child(place.name() + " " + name, place)->AddComponent<T>();
}

Ptr<ChainedInteractablePlace> BuildCounterPlace(GameObject& counter, const std::string& name, Vector3 at, Counter& owner,
                                                Core::Income::IncomeHolder& pile, Core::Interactable::DespawnPlace& exit) {
  auto go = Child(name, counter, at);
  auto line = Line(*go, name, 1, [](int) { return Vector3(0.0f); });
  auto tray = Cells(name + " Tray", *go, Vector3(0.0f, 0.9f, -0.8f), 1);
  auto trayProvider = Provider(*tray, ProviderType::Input, Vector3(0.0f, -0.9f, -1.0f), Vector3(1.6f, 2.0f, 1.0f));
  auto place = go->AddComponent<ChainedInteractablePlace>();
  place->actorsHolder = line;
  place->incomeProvider = Ptr<Core::Income::IncomeHolder>(&pile);
  place->upgradableStuff = owner.stuff;
  place->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(&exit)};
  place->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(&exit);

  auto order = StepOn<Steps::GenerateItem_InteractionBehavior>(*go, "Order");
  order->itemType_WeightedGenerator = Ptr<Core::Generation::ItemData_WeightedGenerator>(&Orders());
  auto wait = StepOn<Steps::NeedItem_InteractionBehavior>(*go, "WaitOrder");
  wait->generatedNeedItem = order;
  wait->itemsHolder = tray;
  wait->progressBar = OrderBar(*go, name);
  wait->assistantPoint = trayProvider->transform();
  auto admire = StepOn<Steps::AutoWaitTime_InteractionBehavior>(*go, "Admire");
  admire->interactionTime = 1.5f;
  admire->useProgressBar = false;
  auto wrap = StepOn<Steps::RemoveAllItemsFromHolder_InteractionBehavior>(*go, "Wrap");
  wrap->itemsHolder = tray;
  auto pay = StepOn<Steps::AddIncome_InteractionBehavior>(*go, "Pay");
  pay->workPlace = place;
  auto findExit = StepOn<Steps::GetNextPlace_InteractionBehavior>(*go, "FindExit");
  auto leave = StepOn<Steps::ActorLeave_InteractionBehavior>(*go, "Leave");
  leave->workPlace = place;
  leave->useGetter = true;
  leave->getter = findExit;
  place->possibleInteractionChain = {{"buy", {order, wait, admire, wrap, pay, findExit, leave}}};
  return place;
}

Counter BuildCounter(GameObject& parent, int number, Vector3 at, Core::Interactable::DespawnPlace& exit, int stars) {
  Counter c;
  const std::string name = "Counter_" + std::to_string(number);
  auto builderGo = Child(name + " Builder", parent, at);
  c.root = Child(name, *builderGo);
  c.root->SetActive(false);
  c.stuff = TwoLevelStuff(*c.root, "JS_" + name, kJewelryCounterIncome, kJewelryUpgradedCounterIncome);
  auto pile = Pile(name + " Money", *c.root, Vector3(0.0f, 0.0f, -2.5f));
  for (int i = 0; i < 2; ++i)
    c.places.push_back(BuildCounterPlace(*c.root, name + " Place_" + std::to_string(i + 1),
                                         Vector3(3.0f * static_cast<float>(i) - 1.5f, 0.0f, 0.0f), c, *pile, exit));
  c.builder = ShowingBuilder(*builderGo, "JS_" + name + "_Builder", stars, c.root);
  // A new place is a free slot the customer spawner hears of.
  std::vector<Ptr<ChainedInteractablePlace>> places = c.places;
  c.builder->OnBuildComplete().Add([places](Core::IBuildedCallbackOwner*) {
    for (const auto& place : places)
      if (place) place->InvokeOnSlotAvailableForEditorEvents();
  });
  return c;
}

void BuildJewelryScene(Engine::Scene) {
  // ---- A shop of 24 by 32 metres between two walls; customers who paid leave through the door on
  // the right of the entrance.
  auto [queue, location, rooms, exit] =
      BuildLocationBase({"JewelryGround", Vector3(24.0f, 1.0f, 32.0f), {"JewelryWallLeft", "JewelryWallRight"},
                         &JewelryStoreBusinessData(), "JS_JewerlyStore_Location", Vector3(8.0f, 0.0f, -13.0f)});

  auto site = GameObject::Create("Site");
  // The workshop line along the back wall: the miner, two foundries (the second bought later), the
  // press, the workbench and the polisher.
  auto lineBuilderGo = Child("Line Builder", *site, Vector3(0.0f, 0.0f, 6.0f));
  auto line = Child("Line", *lineBuilderGo);
  line->SetActive(false);
  auto miner = BuildMiner(*line, Vector3(-10.0f, 0.0f, 0.0f));
  auto foundry1 = BuildFoundry(*line, "Foundry_1", Vector3(-6.0f, 0.0f, 0.0f));
  auto foundry2Go = Child("Foundry_2 Builder", *line, Vector3(-2.0f, 0.0f, 0.0f));
  auto foundry2Root = Child("Foundry_2 Stand", *foundry2Go);
  foundry2Root->SetActive(false);
  auto foundry2 = BuildFoundry(*foundry2Root, "Foundry_2", Vector3(0.0f));
  auto press = BuildPress(*line, Vector3(2.0f, 0.0f, 0.0f));
  auto bench = BuildWorkbench(*line, Vector3(6.0f, 0.0f, 0.0f));
  auto polisher = BuildPolisher(*line, Vector3(10.0f, 0.0f, 0.0f));

  // The foundries and the press work as one group that the workbench asks for blanks; the
  // foundries make the ingots the group asks for; the polisher makes what the counters sell.
  auto groupGo = Child("Foundry Group", *line);
  auto group = groupGo->AddComponent<Core::Interactable::ProduceMachineGroup>();
  group->produceMachines = {foundry1->gameObject(), foundry2->gameObject(), press->gameObject()};
  group->receptCheckPlaces = {bench->gameObject()};
  for (const auto& foundry : {foundry1, foundry2}) foundry->receptCheckPlaces = {groupGo};
  bench->receptCheckPlaces = {polisher->gameObject()};

  Counter counter1 = BuildCounter(*site, 1, Vector3(5.0f, 0.0f, -2.0f), *exit, 0);
  Counter counter2 = BuildCounter(*site, 2, Vector3(-5.0f, 0.0f, -2.0f), *exit, 3);
  for (const Counter* c : {&counter1, &counter2})
    for (const auto& place : c->places) polisher->receptCheckPlaces.emplace_back(place->gameObject());

  // The line and the first counter come with the workshop. The miner starts once its line stands,
  // built now or on an earlier visit; it has no equipment of its own to be shown by.
  auto lineBuilder = ShowingBuilder(*lineBuilderGo, "JS_Line_Builder", 0, line);
  auto foundry2Builder = ShowingBuilder(*foundry2Go, "JS_Foundry_2_Builder", 3, foundry2Root);
  for (const auto& builder : {lineBuilder, counter1.builder}) {
    builder->isAutoBuildOnRoomBuilded = true;
    builder->roomBuildStage = Core::RoomBuildStage::Complete;
  }
  for (auto* built : {&lineBuilder->OnBuildComplete(), &lineBuilder->OnBuildImmediately()})
    built->Add([miner](Core::IBuildedCallbackOwner*) {
      if (miner) miner->TryStartProduce();
    });
  foundry2Root->SetActive(true);
  line->SetActive(true);
  counter1.root->SetActive(true);
  counter2.root->SetActive(true);

  auto workshop = BuildRoom(*site, "Workshop", Vector3(0.0f, 0.0f, 2.0f), Vector3(24.0f, 1.0f, 20.0f), {}, "JS_Room_Workshop");
  workshop->stuffBuilders = {lineBuilder, counter1.builder, counter2.builder, foundry2Builder};
  workshop->upgradableStuff = {counter1.stuff, counter2.stuff};
  rooms->rooms = {workshop};

  // ---- Customers come in at the door on the left and take any free place at a counter.
  CustomerSpawn customers = BuildCustomerSpawn(Vector3(-8.0f, 0.0f, -13.0f));
  for (const Counter* c : {&counter1, &counter2})
    for (const auto& place : c->places) customers.autoSpawn->startPlaces.emplace_back(place.get());
  customers.autoSpawn->firstSpawnRandomDelay = Engine::Vector2(0.5f, 1.0f);
  customers.autoSpawn->spawnRandomDelay = Engine::Vector2(2.0f, 4.0f);
  customers.autoSpawn->triggerType = Core::Spawners::AutoActorSpawn::TriggerType::StuffBuilder;
  customers.autoSpawn->stuffBuilder = counter1.builder;
  customers.root->SetActive(true);

  // ---- Spend areas, under the progress manager that finds them; each stands by what it buys.
  auto progressGo = Child("Progress", *location);
  progressGo->AddComponent<Core::Locations::ProgressManager>();
  auto area = [&](const char* id, Vector3 at, bool open) { return BuildSpendArea(*progressGo, JewelryAreaData(id), at, open); };
  auto workshopArea = area(kJewelryAreaWorkshop, Vector3(0.0f, 0.0f, -7.0f), true);
  workshopArea->onComplete.Add([workshop] {
    if (workshop) workshop->StartBuilding();
  });
  Ptr<Core::Businesses::SpendArea> counter2Area;
  for (auto [id, at, builder] : {std::tuple{kJewelryAreaCounter2, Vector3(-5.0f, 0.0f, -6.5f), counter2.builder},
                                 std::tuple{kJewelryAreaFoundry2, Vector3(-2.0f, 0.0f, 1.5f), foundry2Builder}}) {
    auto paid = area(id, at, false);
    paid->onComplete.Add([builder] {
      if (builder) builder->Build();
    });
    if (id == std::string(kJewelryAreaCounter2)) counter2Area = paid;
  }

  // ---- The hero's arrival inside the door, another point to come back to, and the door to the city.
  auto [analytics, spawnPoints, spawn] = BuildArrival(LocationKey::JS_JewerlyStore, Vector3(0.0f, 0.0f, -11.0f));
  Root("PlayerSpawnPoint_Workshop", Vector3(0.0f, 0.0f, 0.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  CityGate(kJewelryCityEntrance, Vector3(0.0f, 0.0f, -14.5f), Vector3(3.0f, 2.0f, 1.0f));

  // The location is known before its areas read it; rooms start after the areas are laid out.
  // The first steps start once the rooms have, so a resumed list finds the first counter standing.
  auto tutorial = BuildJewelryTutorial({*workshopArea, *counter1.root->transform(), *counter1.places.front()->transform(),
                                        *counter2Area});
  queue->manualAwakeOwnersEditor = {analytics, location, progressGo, customers.root, spawnPoints, spawn, tutorial};
  queue->manualStartOwnersEditor = {progressGo, location, spawn, tutorial};
  // The list's overlay, live once the location wakes.
  queue->manualAwakeScriptableOwnersEditor.push_back(TutorialUnmaskUIProviderAsset());
  AddLocationSetup(*queue, {.businessTasks = true, .taskCompass = true});
}

}  // namespace

const std::vector<std::string>& JewelryAreaIds() {
  static const std::vector<std::string> ids = AreaIds(kAreas);
  return ids;
}

SpendAreaData& JewelryAreaData(const std::string& id) { return AreaData(kAreas, id); }

void AddJewelrySpendAreas(Core::Businesses::AllSpendAreaData& areas) { AddAreas(kAreas, areas); }

Infrastructure::Services::LocationData JewelryStoreLocationData() {
  return LocationRow(LocationKey::JS_JewerlyStore, kJewelryScene, "Jewelry Store", "JS_JewerlyStore_Splash");
}

void RegisterJewelryStore() { Engine::SceneManager::Register(kJewelryScene, BuildJewelryScene); }

}  // namespace Content
