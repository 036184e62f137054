#include "content/Cinema.h"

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
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Businesses/BusinessData.h"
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
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GetNextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveAllItemsFromHolder_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Locations/CN_Cinema/CN_PopcornMachine.h"
#include "game/Core/Locations/CN_Cinema/CN_SodaProduceMachine.h"
#include "game/Core/Locations/CN_Cinema/CinemaChairs_OnUpgradeStuffDisplayedTransistorStateChanger.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Content {

using Core::Businesses::SpendArea;
using Core::Businesses::SpendAreaData;
using Core::Interactable::ChainedInteractablePlace;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ProviderType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
namespace Steps = Core::Interactable::InteractionBehavior;
using Recept = Core::Interactable::Recept_ProduceMachine;

namespace {

// ---- The progression: one area after the other, each opening the next.

const AreaRow kAreas[] = {
    {kCinemaAreaHall, 60, 0.5f, {3, 10}, {kCinemaAreaSoda}},
    {kCinemaAreaSoda, 150, 0.6f, {5, 15}, {kCinemaAreaRow2}},
    {kCinemaAreaRow2, 220, 0.6f, {6, 18}, {kCinemaAreaRow1Upgrade}},
    {kCinemaAreaRow1Upgrade, 300, 0.7f, {8, 20}, {}},
};

// ---- Building blocks.

// A shelf the hero takes a kind from; it refills itself, one item every `delay` seconds.
Ptr<Core::InteractableItems::Items::AutoItemSpawn> Supply(GameObject& parent, const std::string& name, Vector3 at,
                                                          ItemData& kind, float delay) {
  auto cells = Cells(name, parent, at + Vector3(0.0f, 1.0f, 0.0f), 4, true);
  auto refill = Refill(*cells, kind, delay);
  Provider(*cells, ProviderType::Output, Vector3(0.0f, -1.0f, -1.8f), Vector3(1.4f, 2.0f, 1.5f));
  refill->assistantPoint = Child(name + " AssistantPoint", parent, at + Vector3(0.0f, 0.0f, -1.8f))->transform();
  return refill;
}

// A machine's input of one kind, which the hero fills from the front on the right, and its output,
// which the hero takes from the front on the left; the recipe is one input to one product.
template <class TMachine>
Ptr<TMachine> Machine(GameObject& root, const std::string& name, ItemData& input, int inputCells, ItemData& product,
                      int outputCells) {
  auto inputs = Cells(name + " Input", root, Vector3(0.8f, 1.0f, 0.0f), inputCells, true);
  inputs->SetItemsFilter(input.type);
  Provider(*inputs, ProviderType::Input, Vector3(0.0f, -1.0f, -1.8f), Vector3(1.4f, 2.0f, 1.5f));
  auto outputs = Cells(name + " Output", root, Vector3(-0.8f, 1.0f, 0.0f), outputCells);
  outputs->SetItemsFilter(product.type);
  auto spawner = outputs->gameObject()->AddComponent<Core::InteractableItems::Items::ItemSpawner>();
  spawner->itemsHolder = outputs;
  spawner->itemTemplate = product.itemTemplate;
  Provider(*outputs, ProviderType::Output, Vector3(0.0f, -1.0f, -1.8f), Vector3(1.4f, 2.0f, 1.5f));
  auto machine = Child(name, root)->AddComponent<TMachine>();
  machine->inputs = {{inputs, &input}};
  auto recept = std::make_shared<Recept::ProduceMachineRecept>();
  recept->receptInput = {{&input, 1}};
  recept->receptOutput = {{&product, 1}};
  machine->possibleRecepts = {recept};
  machine->output_ItemSpawner = spawner;
  machine->assistantPoint = Child(name + " AssistantPoint", root, Vector3(0.0f, 0.0f, -1.8f))->transform();
  return machine;
}

// The lobby's popcorn corner: the corn shelf and the machine that pops one cup from each corn.
Ptr<Core::Interactable::CN_PopcornMachine> BuildPopcorn(GameObject& root) {
  Supply(root, "CornSupply", Vector3(-3.0f, 0.0f, 0.0f), CornItemData(), 1.0f);
  auto machine = Machine<Core::Interactable::CN_PopcornMachine>(root, "PopcornMachine", CornItemData(), 4,
                                                                PopcornItemData(), 3);
  auto body = Child("PopcornMachine Body", root, Vector3(0.0f, 1.0f, 0.4f));
  machine->popcornMachine = body->transform();
  auto heap = Child("PopcornMachine Heap", *body, Vector3(0.0f, 0.6f, 0.0f));
  heap->transform()->SetLocalScale(Vector3(0.0f));
  machine->poppingMesh = heap->transform();
  machine->popcornSlotsParent = machine->output_ItemSpawner->ItemsHolder()->transform();
  auto steam = Child("PopcornMachine Steam", *body, Vector3(0.0f, 1.0f, 0.0f));
  machine->coockingParticle = steam->AddComponent<Engine::ParticleSystem>();
  machine->pocornCupOffset = 0.05f;
  machine->shakeScale = Vector3(0.05f);
  machine->shakeDuration = 0.25f;
  machine->shakeEase = Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  machine->loopCount = 4;
  machine->poppingDuration = 1.0f;
  machine->removePoppingDuration = 0.5f;
  return machine;
}

// The soda corner: the shelf of empty glasses and the fountain that fills one glass at a time.
Ptr<Core::Interactable::CN_SodaProduceMachine> BuildSoda(GameObject& root) {
  Supply(root, "GlassSupply", Vector3(3.0f, 0.0f, 0.0f), EmptyGlassItemData(), 1.0f);
  auto machine = Machine<Core::Interactable::CN_SodaProduceMachine>(root, "SodaMachine", EmptyGlassItemData(), 1,
                                                                    ColaItemData(), 1);
  auto body = Child("SodaMachine Body", root, Vector3(0.0f, 1.0f, 0.4f));
  auto jet = Child("SodaMachine Jet", *body, Vector3(0.0f, 0.8f, 0.0f));
  jet->transform()->SetLocalScale(Vector3(1.0f, 0.0f, 1.0f));
  machine->fountain = jet->transform();
  auto cup = Child("SodaMachine Cup", *body, Vector3(0.0f, 0.2f, 0.0f));
  cup->SetActive(false);
  machine->sodaCup = cup->transform();
  auto fill = Child("SodaMachine Fill", *cup, Vector3(0.0f, -0.1f, 0.0f));
  fill->transform()->SetLocalScale(Vector3(1.0f, 0.1f, 1.0f));
  machine->sodaCupFill = fill->transform();
  machine->fillDuration = 0.3f;
  machine->processDuration = 1.0f;
  machine->releaseDuration = 0.3f;
  machine->endLocalPosition = Vector3(0.0f, 1.2f, 0.0f);
  machine->sodaFillEndLocalPosition = Vector3(0.0f, 0.0f, 0.0f);
  machine->sodaFillEndLocalScale = Vector3(1.0f);
  return machine;
}

struct Row {
  Ptr<GameObject> root;
  Ptr<Core::StuffBuilder> builder;
  Ptr<Core::UpgradableStuff> stuff;
  std::vector<Ptr<ChainedInteractablePlace>> chairs;
};

// A chair: its customer orders one of `orders`, waits for it on the tray at the armrest (the hero
// serves from in front of the row), watches once the chair's gate is open, pays into the row's pile
// and leaves for the exit when it has room.
Ptr<ChainedInteractablePlace> BuildChair(GameObject& row, const std::string& name, Vector3 at, Row& owner,
                                         Core::Income::IncomeHolder& pile, Core::Interactable::DespawnPlace& exit,
                                         Core::Generation::ItemData_WeightedGenerator& orders,
                                         Steps::Transistor_InteractionBehavior*& gate) {
  return BuildOrderingSeat(
      row, {.name = name,
            .at = at,
            .plateAt = Vector3(0.5f, 0.8f, 0.0f),
            .serveAt = Vector3(-0.5f, -0.8f, -1.5f),
            .serveSize = Vector3(1.6f, 2.0f, 1.0f),
            .stuff = owner.stuff,
            .pile = &pile,
            .exit = &exit,
            .orders = &orders,
            .chain = "watch",
            .stayStep = "Watch",
            .stay = 4.0f,
            // Closed until the row's look says otherwise: a chair not yet put up shows no film.
            .afterServed = [&gate](GameObject& chair) -> std::vector<Ptr<Steps::InteractionBehaviorBase>> {
              auto screen = Child(chair.name() + " Gate", chair)->AddComponent<Steps::Transistor_InteractionBehavior>();
              screen->defaultActiveState = false;
              gate = screen.get();
              return {screen};
            }});
}

// A row of three chairs with its money pile at the aisle, put up by its builder; `orders` says
// what its audience asks for.
Row BuildRow(GameObject& parent, int number, Vector3 at, Core::Interactable::DespawnPlace& exit,
             Core::Generation::ItemData_WeightedGenerator& orders, int stars) {
  Row r;
  const std::string name = "Row_" + std::to_string(number);
  auto builderGo = Child(name + " Builder", parent, at);
  r.root = Child(name, *builderGo);
  r.root->SetActive(false);
  // Put up with its builder at the first level; the second, the new look, is bought through an area.
  r.stuff = TwoLevelStuff(*r.root, "CN_Row_" + std::to_string(number), kCinemaChairIncome, kCinemaUpgradedChairIncome);
  auto pile = Pile(name + " Money", *r.root, Vector3(5.5f, 0.0f, -0.5f));
  std::vector<Ptr<Steps::Transistor_InteractionBehavior>> gates;
  for (int i = 0; i < 3; ++i) {
    Steps::Transistor_InteractionBehavior* gate = nullptr;
    r.chairs.push_back(BuildChair(*r.root, name + " Chair_" + std::to_string(i + 1),
                                  Vector3(3.0f * static_cast<float>(i - 1), 0.0f, 0.0f), r, *pile, exit, orders, gate));
    gates.emplace_back(gate);
  }
  // Every look of the row opens its chairs' gates; a chair whose customer is watching keeps its
  // gate while the look changes.
  auto changer = builderGo->AddComponent<Steps::CinemaChairs_OnUpgradeStuffDisplayedTransistorStateChanger>();
  changer->targetUpgradableStuff = r.stuff;
  for (int level : {1, 2}) {
    std::vector<std::shared_ptr<Steps::UpgradeStuffTransistorStateStyle>> styles;
    for (StyleType style : {StyleType::Style_1, StyleType::Style_2, StyleType::Style_3}) {
      auto states = std::make_shared<Steps::UpgradeStuffTransistorStateStyle>();
      states->Style = style;
      for (const auto& gate : gates) states->Transistors.push_back({gate, true});
      styles.push_back(states);
    }
    changer->transistors.emplace_back(level, styles);
  }
  r.builder = ShowingBuilder(*builderGo, "CN_Row_" + std::to_string(number) + "_Builder", stars, r.root);
  // A new chair is a free slot the customer spawner hears of.
  std::vector<Ptr<ChainedInteractablePlace>> chairs = r.chairs;
  r.builder->OnBuildComplete().Add([chairs](Core::IBuildedCallbackOwner*) {
    for (const auto& chair : chairs)
      if (chair) chair->InvokeOnSlotAvailableForEditorEvents();
  });
  return r;
}

Core::Generation::ItemData_WeightedGenerator& Orders(const std::string& id, bool withCola) {
  return ContentAssets::Current().Get<Core::Generation::ItemData_WeightedGenerator>(
      id, [withCola](Core::Generation::ItemData_WeightedGenerator& generator) {
        generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&PopcornItemData()), 10.0f);
        if (withCola) generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&ColaItemData()), 10.0f);
      });
}

void BuildCinemaScene(Engine::Scene) {
  // ---- A hall of 24 by 32 metres between two walls; the location and its business.
  auto queue = BuildSceneEntry();
  BuildFencedLot("CinemaGround", Engine::Vector2(24.0f, 32.0f));
  LocationRoot root = BuildLocationRoot(CinemaBusinessData(), "CN_Cinema_Location");

  // The audience leaves through the door on the right of the entrance.
  auto exit = BuildExit(Vector3(8.0f, 0.0f, -13.0f), 3, [](int i) { return Vector3(-2.0f * static_cast<float>(i), 0.0f, 0.0f); });

  auto site = GameObject::Create("Site");
  // The first row asks only for popcorn, which the hall's machine makes; the second row comes after
  // the soda machine and asks for both.
  Row row1 = BuildRow(*site, 1, Vector3(0.0f, 0.0f, 3.0f), *exit, Orders("CN_Orders_Popcorn", false), 0);
  Row row2 = BuildRow(*site, 2, Vector3(0.0f, 0.0f, 8.0f), *exit, Orders("CN_Orders_All", true), 3);
  row1.builder->isAutoBuildOnRoomBuilded = true;
  row1.builder->roomBuildStage = Core::RoomBuildStage::Complete;

  auto popcornCorner = Child("PopcornCorner", *site, Vector3(-6.0f, 0.0f, -5.0f));
  popcornCorner->SetActive(false);
  auto popcorn = BuildPopcorn(*popcornCorner);
  auto sodaBuilderGo = Child("SodaCorner Builder", *site, Vector3(6.0f, 0.0f, -5.0f));
  auto sodaCorner = Child("SodaCorner", *sodaBuilderGo);
  sodaCorner->SetActive(false);
  auto soda = BuildSoda(*sodaCorner);
  auto sodaBuilder = ShowingBuilder(*sodaBuilderGo, "CN_SodaCorner_Builder", 2, sodaCorner);
  // The machines make what the chairs ask for, and ask for their inputs only then.
  for (const auto& chair : row1.chairs) popcorn->receptCheckPlaces.emplace_back(chair->gameObject());
  for (const auto& chair : row2.chairs) {
    popcorn->receptCheckPlaces.emplace_back(chair->gameObject());
    soda->receptCheckPlaces.emplace_back(chair->gameObject());
  }
  popcornCorner->SetActive(true);
  sodaCorner->SetActive(true);
  row1.root->SetActive(true);
  row2.root->SetActive(true);

  auto hall = BuildRoom(*site, "Hall", Vector3(0.0f, 0.0f, 0.0f), Vector3(22.0f, 1.0f, 26.0f), {popcornCorner},
                           "CN_Room_Hall");
  hall->stuffBuilders = {row1.builder, sodaBuilder, row2.builder};
  hall->upgradableStuff = {row1.stuff, row2.stuff};
  root.rooms->rooms = {hall};

  // ---- The audience comes in at the door on the left and takes any free chair.
  CustomerSpawn customers = BuildCustomerSpawn(Vector3(-8.0f, 0.0f, -13.0f));
  auto autoSpawn = customers.autoSpawn;
  for (const Row* row : {&row1, &row2})
    for (const auto& chair : row->chairs) autoSpawn->startPlaces.emplace_back(chair.get());
  autoSpawn->firstSpawnRandomDelay = Engine::Vector2(0.5f, 1.0f);
  autoSpawn->spawnRandomDelay = Engine::Vector2(1.5f, 3.0f);
  autoSpawn->triggerType = Core::Spawners::AutoActorSpawn::TriggerType::StuffBuilder;
  autoSpawn->stuffBuilder = row1.builder;
  customers.root->SetActive(true);

  // ---- Spend areas, under the progress manager that finds them; each stands by what it buys.
  auto progressGo = Child("Progress", *root.object);
  progressGo->AddComponent<Core::Locations::ProgressManager>();
  auto hallArea = BuildSpendArea(*progressGo, CinemaAreaData(kCinemaAreaHall), Vector3(0.0f, 0.0f, -3.0f), true);
  auto sodaArea = BuildSpendArea(*progressGo, CinemaAreaData(kCinemaAreaSoda), Vector3(6.0f, 0.0f, -9.5f), false);
  auto row2Area = BuildSpendArea(*progressGo, CinemaAreaData(kCinemaAreaRow2), Vector3(-8.5f, 0.0f, 8.0f), false);
  auto upgradeArea = BuildSpendArea(*progressGo, CinemaAreaData(kCinemaAreaRow1Upgrade), Vector3(-8.5f, 0.0f, 3.0f), false);
  hallArea->onComplete.Add([hall] {
    if (hall) hall->StartBuilding();
  });
  for (auto [area, builder] : {std::pair{sodaArea, sodaBuilder}, std::pair{row2Area, row2.builder}})
    area->onComplete.Add([builder] {
      if (builder) builder->Build();
    });
  upgradeArea->onComplete.Add([stuff = row1.stuff] {
    if (stuff) stuff->StartUpgrade();
  });

  // ---- The hero's arrival: from the city it stands inside the entrance; the entrance is where
  // the way back to the city starts.
  Arrival arrival = BuildArrival(LocationKey::CN_Cinema, Vector3(0.0f, 0.0f, -11.0f));
  Root("PlayerSpawnPoint_Hall", Vector3(0.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  CityGate(kCinemaCityEntrance, Vector3(0.0f, 0.0f, -14.5f), Vector3(3.0f, 2.0f, 1.0f));

  // The location is known before its areas read it; rooms start after the areas are laid out.
  // The first steps start once the rooms have, so a resumed list finds the first row standing.
  auto tutorial = BuildCinemaTutorial({*hallArea, *row1.root->transform(), *row1.chairs.front()->transform(), *sodaArea});
  queue->manualAwakeOwnersEditor = {arrival.analytics, root.object, progressGo, customers.root, arrival.spawnPoints,
                                    arrival.spawn, tutorial};
  queue->manualStartOwnersEditor = {progressGo, root.object, arrival.spawn, tutorial};
  // The list's overlay, live once the location wakes.
  queue->manualAwakeScriptableOwnersEditor.push_back(TutorialUnmaskUIProviderAsset());
  AddLocationSetup(*queue, {.businessTasks = true, .taskCompass = true});
}

}  // namespace

const std::vector<std::string>& CinemaAreaIds() {
  static const std::vector<std::string> ids = AreaIds(kAreas);
  return ids;
}

SpendAreaData& CinemaAreaData(const std::string& id) { return AreaData(kAreas, id); }

void AddCinemaSpendAreas(Core::Businesses::AllSpendAreaData& areas) {
  for (const AreaRow& row : kAreas) areas.allSpendAreaDataMap[row.id] = Ptr<SpendAreaData>(&CinemaAreaData(row.id));
}

Infrastructure::Services::LocationData CinemaLocationData() {
  Infrastructure::Services::LocationData cinema;
  cinema.locationKey = LocationKey::CN_Cinema;
  cinema.sceneBuildName = kCinemaScene;
  cinema.locationName = "Cinema";
  auto splash = std::make_shared<Engine::UI::Sprite>();
  splash->name = "CN_Cinema_Splash";
  cinema.locationSplash = splash;
  return cinema;
}

void RegisterCinema() { Engine::SceneManager::Register(kCinemaScene, BuildCinemaScene); }

}  // namespace Content
