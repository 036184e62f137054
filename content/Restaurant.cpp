#include "content/Restaurant.h"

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
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/DoorsSystem/OneSideRotateDoor.h"
#include "game/Core/Effects/LoopShakeEffect.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/Complex_ProduceMachine.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/FluidStorage.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GetNextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveAllItemsFromHolder_InteractionBehavior.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Interactions/AnimatedMachineHolder.h"
#include "game/Core/Interactions/AnimatedMachineSlot.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Locations/RS_Restaurant/RS_Cooker_AnimatedMachine.h"
#include "game/Core/Locations/RS_Restaurant/RS_DeepFryer_ProduceMachine.h"
#include "game/Core/Locations/RS_Restaurant/RS_Fortepiano.h"
#include "game/Core/Locations/RS_Restaurant/RS_FortepianoAudioSpot.h"
#include "game/Core/Locations/RS_Restaurant/RS_GrillProduceMachine.h"
#include "game/Core/Locations/RS_Restaurant/RS_Oven_ProduceMachine.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Content {

using Core::Businesses::SpendAreaData;
using Core::Interactable::ChainedInteractablePlace;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ProviderType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
namespace RS = Core::Locations::RS_Restaurant;
namespace Steps = Core::Interactable::InteractionBehavior;
using Recept = Core::Interactable::Recept_ProduceMachine;

namespace {

// ---- The progression: one area after the other, each opening the next.

const AreaRow kAreas[] = {
    {kRestaurantAreaHall, 80, 0.5f, {3, 10}, {kRestaurantAreaGrill}},
    {kRestaurantAreaGrill, 160, 0.6f, {5, 15}, {kRestaurantAreaOven}},
    {kRestaurantAreaOven, 240, 0.6f, {6, 18}, {kRestaurantAreaFortepianoUpgrade}},
    {kRestaurantAreaFortepianoUpgrade, 320, 0.7f, {8, 20}, {}},
};

// A supply's cells stand a metre up; the hero takes from a zone in front of them, on the floor.
const Vector3 kFront(0.0f, -1.0f, -1.8f);

// The cells a kitchen machine is fed through (on its right, filled from the front, with its bar)
// and the cells its products come out into (on its left, taken from the front).
struct KitchenCells {
  Ptr<ItemHolder> input;
  Ptr<Core::InteractableItems::Items::ItemSpawner> output;
  Ptr<Core::UI::ProgressBar> bar;
};
KitchenCells FeedAndTake(GameObject& root, const std::string& name, ItemData& input, int inputCells, ItemData& product) {
  KitchenCells cells;
  cells.input = Cells(name + " Input", root, Vector3(0.8f, 1.0f, 0.0f), inputCells, true);
  cells.input->SetItemsFilter(input.type);
  Provider(*cells.input, ProviderType::Input, kFront, Vector3(1.4f, 2.0f, 1.5f));
  auto output = Cells(name + " Output", root, Vector3(-0.8f, 1.0f, 0.0f), 3);
  output->SetItemsFilter(product.type);
  cells.output = output->gameObject()->AddComponent<Core::InteractableItems::Items::ItemSpawner>();
  cells.output->itemsHolder = output;
  cells.output->itemTemplate = product.itemTemplate;
  Provider(*output, ProviderType::Output, kFront, Vector3(1.4f, 2.0f, 1.5f));
  cells.bar = BubbleBar(root, name + " Bar", 2.5f);
  return cells;
}

std::shared_ptr<Recept::ProduceMachineRecept> OneToOne(ItemData& input, ItemData& product) {
  auto recipe = std::make_shared<Recept::ProduceMachineRecept>();
  recipe->receptInput = {{&input, 1}};
  recipe->receptOutput = {{&product, 1}};
  return recipe;
}

// One of the fryer, the grill and the oven: one input makes one product; the bar on the input.
template <class TMachine>
Ptr<TMachine> Kitchen(GameObject& root, const std::string& name, ItemData& input, ItemData& product, float produceTime) {
  KitchenCells cells = FeedAndTake(root, name, input, 2, product);
  auto machine = Child(name, root)->AddComponent<TMachine>();
  machine->inputs = {{cells.input, &input, cells.bar}};
  machine->possibleRecepts = {OneToOne(input, product)};
  machine->output_ItemSpawner = cells.output;
  machine->produceTime = produceTime;
  machine->assistantPoint = Child(name + " AssistantPoint", root, Vector3(0.0f, 0.0f, -1.8f))->transform();
  return machine;
}

Ptr<Engine::ParticleSystem> Effect(GameObject& parent, const std::string& name, Vector3 at) {
  return Child(name, parent, at)->AddComponent<Engine::ParticleSystem>();
}

// The fryer's corner: the cheese shelf and the fryer that turns each piece into cheese sticks.
Ptr<RS::RS_DeepFryer_ProduceMachine> BuildFryer(GameObject& root) {
  SupplyShelf(root, "CheeseSupply", Vector3(-3.0f, 1.0f, 0.0f), RestaurantCheeseData(), 4, 1.0f, kFront);
  auto fryer = Kitchen<RS::RS_DeepFryer_ProduceMachine>(root, "DeepFryer", RestaurantCheeseData(),
                                                        RestaurantCheeseSticksData(), 2.0f);
  auto basket = Child("DeepFryer Basket", root, Vector3(0.0f, 1.2f, 0.4f));
  fryer->deepFryer = basket->transform();
  auto cheese = Child("DeepFryer Cheese", *basket);
  cheese->transform()->SetLocalScale(Vector3(0.0f));
  fryer->cheese = cheese->transform();
  fryer->moveOffset = Vector3(0.0f, -0.3f, 0.0f);
  fryer->moveDuration = 0.2f;
  fryer->positionAnimPreset.strength = Vector3(0.0f, 0.05f, 0.0f);
  fryer->positionAnimPreset.duration = 0.2f;
  fryer->loopCount = 3;
  fryer->produceVFX = Effect(root, "DeepFryer Bubbles", Vector3(0.0f, 1.2f, 0.4f));
  return fryer;
}

// The grill: the meat shelf, and the grill that turns a raw piece into a steak on the fire.
Ptr<RS::RS_GrillProduceMachine> BuildGrill(GameObject& root) {
  SupplyShelf(root, "MeatSupply", Vector3(-3.0f, 1.0f, 0.0f), RestaurantRawMeatData(), 4, 1.0f, kFront);
  auto grill = Kitchen<RS::RS_GrillProduceMachine>(root, "Grill", RestaurantRawMeatData(), RestaurantSteakData(), 3.0f);
  grill->fryStrength = Vector3(0.1f);
  grill->fryDuration = 0.25f;
  grill->stretchValue = Vector3(0.0f, 0.2f, 0.0f);
  grill->stretchDuration = 0.1f;
  grill->squashValue = Vector3(0.0f, -0.2f, 0.0f);
  grill->squashDuration = 0.1f;
  grill->toOriginalScaleTime = 0.2f;
  grill->fireVfx = Effect(root, "Grill Fire", Vector3(0.8f, 0.9f, 0.0f));
  return grill;
}

// The oven: the raw pizza shelf, and the oven that bakes behind its door, which swings open for
// whoever walks up to it.
Ptr<RS::RS_Oven_ProduceMachine> BuildOven(GameObject& root) {
  SupplyShelf(root, "DoughSupply", Vector3(-3.0f, 1.0f, 0.0f), RestaurantPizzaRawData(), 4, 1.0f, kFront);
  auto oven = Kitchen<RS::RS_Oven_ProduceMachine>(root, "Oven", RestaurantPizzaRawData(), RestaurantPizzaData(), 4.0f);
  auto body = Child("Oven Body", root, Vector3(0.0f, 1.0f, 0.6f));
  auto flap = Child("Oven Flap", *body, Vector3(0.0f, -0.4f, -0.5f));
  auto door = body->AddComponent<Core::DoorsSystem::OneSideRotateDoor>();
  door->targetTransform = {flap->transform()};
  door->targetRotation = Vector3(90.0f, 0.0f, 0.0f);
  oven->door = door;
  auto shake = body->AddComponent<Core::Effects::LoopShakeEffect>();
  shake->objectToShake = body->transform();
  shake->shakeAnimPreset.scale = Vector3(1.05f);
  shake->shakeAnimPreset.duration = 0.2f;
  oven->shakeEffect = shake;
  auto doorZone = Child("Oven DoorZone", root, Vector3(0.0f, 0.0f, -1.8f));
  oven->interactableArea = FloorArea(*doorZone, Vector3(3.0f, 2.0f, 1.5f), InteractableArea::InteractionType::InteractWhenTriggered);
  oven->interactableArea->interactableCharacters = Core::Characters::CharacterType::Player | Core::Characters::CharacterType::Assistant;
  return oven;
}

// The soup station: a complex machine whose two cookers each turn a piece of cheese into a soup,
// side by side, fed from the fryer's cheese shelf.
Ptr<Core::Interactable::Complex_ProduceMachine> BuildCookers(GameObject& root) {
  KitchenCells cells = FeedAndTake(root, "Cookers", RestaurantCheeseData(), 3, RestaurantCheeseSoupData());
  auto machineGo = Child("Cookers", root);
  auto models = Child("Cookers Models", *machineGo, Vector3(0.0f, 1.0f, 0.6f));
  auto holder = models->AddComponent<Core::Interactions::AnimatedMachineHolder>();
  for (int i = 0; i < 2; ++i) {
    const std::string name = "Cooker_" + std::to_string(i + 1);
    auto pot = Child(name, *models, Vector3(0.7f * static_cast<float>(2 * i - 1), 0.0f, 0.0f));
    auto cooker = pot->AddComponent<RS::RS_Cooker_AnimatedMachine>();
    auto cheese = Child(name + " Cheese", *pot, Vector3(0.0f, 0.6f, 0.0f));
    cooker->cookingCheese = cheese->transform();
    cooker->cheeseMoveVector = Vector3(0.0f, -0.4f, 0.0f);
    cooker->cover = Child(name + " Cover", *pot, Vector3(0.4f, 0.3f, 0.0f))->transform();
    cooker->coverEndPoint = Child(name + " CoverOn", *pot, Vector3(0.0f, 0.3f, 0.0f))->transform();
    auto soup = Child(name + " Soup", *pot, Vector3(0.0f, 0.2f, 0.0f));
    soup->SetActive(false);
    cooker->soup = soup->transform();
    auto shaker = pot->AddComponent<Core::Effects::LoopShakeEffect>();
    shaker->objectToShake = pot->transform();
    shaker->shakeAnimPreset.scale = Vector3(1.03f);
    cooker->shaker = shaker;
    cooker->shakeStrength = Vector3(0.0f, 0.03f, 0.0f);
    cooker->shakeDuration = 0.15f;
    cooker->cookingVFX = Effect(*pot, name + " Steam", Vector3(0.0f, 0.5f, 0.0f));
    // Its run: the cheese and the cover, ten rattles, the cover back and the soup away.
    cooker->produceTime = 3.0f * RS::RS_Cooker_AnimatedMachine::kStepTime + static_cast<float>(cooker->loops) * cooker->shakeDuration +
                          RS::RS_Cooker_AnimatedMachine::kSoupDelay + RS::RS_Cooker_AnimatedMachine::kSoupShrinkTime;
    auto slot = pot->AddComponent<Core::Interactions::AnimatedMachineSlot>();
    slot->machine = cooker;
    holder->slots.push_back(slot);
  }
  auto machine = machineGo->AddComponent<Core::Interactable::Complex_ProduceMachine>();
  machine->animatedMachineHolder = holder;
  machine->inputs = {{cells.input, &RestaurantCheeseData(), cells.bar}};
  machine->possibleRecepts = {OneToOne(RestaurantCheeseData(), RestaurantCheeseSoupData())};
  machine->output_ItemSpawner = cells.output;
  machine->assistantPoint = Child("Cookers AssistantPoint", root, Vector3(0.0f, 0.0f, -1.8f))->transform();
  return machine;
}

struct Fortepiano {
  Ptr<GameObject> root;
  Ptr<RS::RS_Fortepiano> place;
  Ptr<RS::RS_FortepianoAudioSpot> music;
};

// The fortepiano by the door: arriving guests queue in front of it and dance while the hero plays
// at the keys, then go on to a free seat. The music plays while anyone is near the instrument.
Fortepiano BuildFortepiano(GameObject& parent, Vector3 at, Core::Interactable::DespawnPlace& exit) {
  Fortepiano f;
  f.root = Child("Fortepiano", parent, at);
  f.root->SetActive(false);
  auto line = Line(*f.root, "Fortepiano", 3, [](int i) { return Vector3(0.0f, 0.0f, -1.6f * static_cast<float>(i)); });
  auto keys = Child("Fortepiano Keys", *f.root, Vector3(2.0f, 0.0f, 0.0f));
  f.place = f.root->AddComponent<RS::RS_Fortepiano>();
  f.place->actorsHolder = line;
  f.place->interactableArea = FloorArea(*keys, Vector3(2.0f, 2.0f, 2.0f), InteractableArea::InteractionType::InteractWhenStopped);
  f.place->interactionTime = 1.5f;
  f.place->assistantSlot = keys->transform();
  f.place->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(&exit);
  f.place->progressBar = BubbleBar(*f.root, "Fortepiano Bar", 2.3f);
  f.place->dancingAnimation.StateName = "Dance";
  f.place->stayingAnimatin.StateName = "Idle";
  f.place->transitionSettings.TransitionDuration = 0.2f;
  // Put up with the hall; its new look is bought through the last area.
  f.place->upgradableStuff = TwoLevelStuff(*f.root, "RS_Fortepiano", 0, 0);

  auto spot = Child("Fortepiano Music", *f.root, Vector3(1.0f, 0.0f, 0.0f));
  f.music = spot->AddComponent<RS::RS_FortepianoAudioSpot>();
  f.music->interactableArea = FloorArea(*spot, Vector3(4.0f, 2.0f, 3.0f), InteractableArea::InteractionType::InteractWhenTriggered);
  f.music->interactableArea->interactableCharacters = Core::Characters::CharacterType::Player | Core::Characters::CharacterType::Client;
  f.music->notes = Effect(*spot, "Fortepiano Notes", Vector3(0.0f, 2.0f, 0.0f));
  f.music->soundSource = spot->transform();
  return f;
}

struct Table {
  Ptr<GameObject> root;
  Ptr<Core::StuffBuilder> builder;
  Ptr<Core::UpgradableStuff> stuff;
  std::vector<Ptr<ChainedInteractablePlace>> seats;
};

// A table of two seats facing the kitchen, its money pile at its front, put up by its builder.
Table BuildTable(GameObject& parent, int number, Vector3 at, Core::Interactable::DespawnPlace& exit,
                 Core::Generation::ItemData_WeightedGenerator& orders, int stars) {
  Table t;
  const std::string name = "Table_" + std::to_string(number);
  auto builderGo = Child(name + " Builder", parent, at);
  t.root = Child(name, *builderGo);
  t.root->SetActive(false);
  t.stuff = TwoLevelStuff(*t.root, "RS_Table_" + std::to_string(number), kRestaurantTableIncome, kRestaurantUpgradedTableIncome);
  auto pile = Pile(name + " Money", *t.root, Vector3(0.0f, 0.0f, -3.2f));
  // A guest orders, waits for the dish on the plate (the hero serves from in front of the table),
  // eats, pays into the table's pile and leaves for the exit.
  for (int i = 0; i < 2; ++i)
    t.seats.push_back(BuildOrderingSeat(*t.root, {.name = name + " Seat_" + std::to_string(i + 1),
                                                  .at = Vector3(i == 0 ? -1.5f : 1.5f, 0.0f, 0.0f),
                                                  .plateAt = Vector3(0.0f, 0.8f, 0.6f),
                                                  .serveAt = Vector3(0.0f, -0.8f, -2.1f),
                                                  .serveSize = Vector3(1.4f, 2.0f, 1.0f),
                                                  .stuff = t.stuff,
                                                  .pile = pile.get(),
                                                  .exit = &exit,
                                                  .orders = &orders,
                                                  .chain = "dine",
                                                  .stayStep = "Eat",
                                                  .stay = 3.0f}));
  t.builder = ShowingBuilder(*builderGo, "RS_Table_" + std::to_string(number) + "_Builder", stars, t.root);
  // A new seat is a free slot the fortepiano hears of.
  std::vector<Ptr<ChainedInteractablePlace>> seats = t.seats;
  t.builder->OnBuildComplete().Add([seats](Core::IBuildedCallbackOwner*) {
    for (const auto& seat : seats)
      if (seat) seat->InvokeOnSlotAvailableForEditorEvents();
  });
  return t;
}

Core::Generation::ItemData_WeightedGenerator& Menu(const std::string& id, std::vector<ItemData*> dishes) {
  return ContentAssets::Current().Get<Core::Generation::ItemData_WeightedGenerator>(
      id, [&dishes](Core::Generation::ItemData_WeightedGenerator& generator) {
        for (ItemData* dish : dishes) generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(dish), 10.0f);
      });
}

// A corner of the kitchen that its builder shows once its area is paid.
struct Corner {
  Ptr<GameObject> root;
  Ptr<Core::StuffBuilder> builder;
};
Corner BuiltCorner(GameObject& parent, const std::string& name, Vector3 at, int stars) {
  auto builderGo = Child(name + " Builder", parent, at);
  Corner c{Child(name, *builderGo), nullptr};
  c.root->SetActive(false);
  c.builder = ShowingBuilder(*builderGo, "RS_" + name + "_Builder", stars, c.root);
  return c;
}

// The water tank by the right wall: barrels carried from their shelf into its cells vanish into
// it, and the water rises a step for each.
Ptr<GameObject> BuildTank(GameObject& parent, Vector3 at) {
  auto root = Child("WaterTank", parent, at);
  root->SetActive(false);
  SupplyShelf(*root, "BarrelSupply", Vector3(0.0f, 1.0f, -5.0f), RestaurantWaterBarrelData(), 3, 2.0f, kFront);
  auto cells = Cells("WaterTank Cells", *root, Vector3(0.0f, 1.0f, 0.0f), kRestaurantTankCells, true);
  cells->SetItemsFilter(RestaurantWaterBarrelData().type);
  Provider(*cells, ProviderType::Input, kFront, Vector3(1.6f, 2.0f, 1.5f));
  auto body = Child("WaterTank Body", *root, Vector3(0.0f, 0.0f, 1.2f));
  auto fluid = Child("WaterTank Fluid", *body);
  fluid->transform()->SetLocalScale(Vector3(1.0f, 0.0f, 1.0f));
  auto tank = body->AddComponent<Core::Interactable::FluidStorage>();
  tank->itemsHolder = cells;
  tank->fluid = fluid->transform();
  tank->fluidLevelMarker = Child("WaterTank Marker", *body, Vector3(0.0f, 2.0f, 0.0f))->transform();
  tank->itemData = &RestaurantWaterBarrelData();
  tank->fluidLevelPerItem = kRestaurantFluidPerBarrel;
  return root;
}

void BuildRestaurantScene(Engine::Scene) {
  // ---- A dining hall of 24 by 32 metres between two walls; guests leave by the door on the right.
  auto [queue, location, rooms, exit] =
      BuildLocationBase({"RestaurantGround", Vector3(24.0f, 1.0f, 32.0f), {"RestaurantWallLeft", "RestaurantWallRight"},
                         &RestaurantBusinessData(), "RS_Restaurant_Location", Vector3(8.0f, 0.0f, -13.0f)});

  auto site = GameObject::Create("Site");
  // The first table asks for what the fryer makes; the grill's table for steaks too, and the
  // oven's for pizza and the cookers' soup.
  Table table1 = BuildTable(*site, 1, Vector3(-4.0f, 0.0f, 1.0f), *exit, Menu("RS_Menu_Fryer", {&RestaurantCheeseSticksData()}), 0);
  Table table2 = BuildTable(*site, 2, Vector3(4.0f, 0.0f, 1.0f), *exit,
                            Menu("RS_Menu_Grill", {&RestaurantCheeseSticksData(), &RestaurantSteakData()}), 3);
  Table table3 = BuildTable(*site, 3, Vector3(0.0f, 0.0f, 5.0f), *exit,
                            Menu("RS_Menu_Oven", {&RestaurantPizzaData(), &RestaurantCheeseSoupData()}), 4);
  table1.builder->isAutoBuildOnRoomBuilded = true;
  table1.builder->roomBuildStage = Core::RoomBuildStage::Complete;

  auto fryerCorner = Child("FryerCorner", *site, Vector3(-7.0f, 0.0f, 10.0f));
  fryerCorner->SetActive(false);
  auto fryer = BuildFryer(*fryerCorner);
  Corner grillCorner = BuiltCorner(*site, "GrillCorner", Vector3(-1.0f, 0.0f, 10.0f), 2);
  auto grill = BuildGrill(*grillCorner.root);
  Corner ovenCorner = BuiltCorner(*site, "OvenCorner", Vector3(5.0f, 0.0f, 10.0f), 2);
  auto oven = BuildOven(*ovenCorner.root);
  auto cookers = BuildCookers(*Child("Soup", *ovenCorner.root, Vector3(4.0f, 0.0f, 0.0f)));
  Fortepiano fortepiano = BuildFortepiano(*site, Vector3(-6.0f, 0.0f, -7.0f), *exit);
  auto tank = BuildTank(*site, Vector3(10.0f, 0.0f, 0.0f));

  // Guests greeted at the fortepiano take any free seat; the machines make what the seats ask for
  // and ask for their inputs only then.
  for (const Table* table : {&table1, &table2, &table3})
    for (const auto& seat : table->seats) fortepiano.place->nextPlaces.emplace_back(seat.get());
  for (const Table* table : {&table1, &table2})
    for (const auto& seat : table->seats) fryer->receptCheckPlaces.emplace_back(seat->gameObject());
  for (const auto& seat : table2.seats) grill->receptCheckPlaces.emplace_back(seat->gameObject());
  for (const auto& seat : table3.seats) {
    oven->receptCheckPlaces.emplace_back(seat->gameObject());
    cookers->receptCheckPlaces.emplace_back(seat->gameObject());
  }
  for (const auto& root : {fryerCorner, grillCorner.root, ovenCorner.root, fortepiano.root, tank, table1.root, table2.root,
                           table3.root})
    root->SetActive(true);

  auto hall = BuildRoom(*site, "Hall", Vector3(0.0f, 0.0f, 0.0f), Vector3(22.0f, 1.0f, 26.0f),
                        {fortepiano.root, fryerCorner, tank}, "RS_Room_Hall");
  hall->stuffBuilders = {table1.builder, grillCorner.builder, table2.builder, ovenCorner.builder, table3.builder};
  hall->upgradableStuff = {table1.stuff, table2.stuff, table3.stuff, fortepiano.place->upgradableStuff};
  rooms->rooms = {hall};

  // ---- Guests come in at the door on the left and queue at the fortepiano.
  CustomerSpawn guests = BuildCustomerSpawn(Vector3(-8.0f, 0.0f, -13.0f));
  guests.autoSpawn->startPlaces.emplace_back(fortepiano.place.get());
  guests.autoSpawn->firstSpawnRandomDelay = Engine::Vector2(0.5f, 1.0f);
  guests.autoSpawn->spawnRandomDelay = Engine::Vector2(2.0f, 4.0f);
  guests.autoSpawn->triggerType = Core::Spawners::AutoActorSpawn::TriggerType::StuffBuilder;
  guests.autoSpawn->stuffBuilder = table1.builder;
  guests.root->SetActive(true);

  // ---- Spend areas, under the progress manager that finds them; each stands by what it buys.
  auto progressGo = Child("Progress", *location);
  progressGo->AddComponent<Core::Locations::ProgressManager>();
  auto area = [&](const char* id, Vector3 at, bool open) { return BuildSpendArea(*progressGo, RestaurantAreaData(id), at, open); };
  auto hallArea = area(kRestaurantAreaHall, Vector3(2.0f, 0.0f, -8.0f), true);
  hallArea->onComplete.Add([hall] {
    if (hall) hall->StartBuilding();
  });
  auto grillArea = area(kRestaurantAreaGrill, Vector3(-8.0f, 0.0f, 4.0f), false);
  grillArea->onComplete.Add([corner = grillCorner.builder, table = table2.builder] {
    if (corner) corner->Build();
    if (table) table->Build();
  });
  area(kRestaurantAreaOven, Vector3(6.0f, 0.0f, 5.0f), false)->onComplete.Add([corner = ovenCorner.builder, table = table3.builder] {
    if (corner) corner->Build();
    if (table) table->Build();
  });
  area(kRestaurantAreaFortepianoUpgrade, Vector3(-9.5f, 0.0f, -3.0f), false)->onComplete.Add([stuff = fortepiano.place->upgradableStuff] {
    if (stuff) stuff->StartUpgrade();
  });

  // ---- The hero's arrival inside the door, a point to come back to, and the door to the city.
  auto [analytics, spawnPoints, spawn] = BuildArrival(LocationKey::RS_Restaurant, Vector3(0.0f, 0.0f, -11.0f));
  Root("PlayerSpawnPoint_Hall", Vector3(0.0f, 0.0f, -2.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  CityGate(kRestaurantCityEntrance, Vector3(0.0f, 0.0f, -14.5f), Vector3(3.0f, 2.0f, 1.0f));

  // The location is known before its areas read it; rooms start after the areas are laid out.
  // The first steps start once the rooms have, so a resumed list finds the first table standing.
  auto tutorial = BuildRestaurantTutorial({*hallArea, *table1.root->transform(), *table1.seats.front()->transform(), *grillArea});
  queue->manualAwakeOwnersEditor = {analytics, location, progressGo, guests.root, spawnPoints, spawn, tutorial};
  queue->manualStartOwnersEditor = {progressGo, location, spawn, tutorial};
  // The list's overlay, live once the location wakes.
  queue->manualAwakeScriptableOwnersEditor.push_back(TutorialUnmaskUIProviderAsset());
  AddLocationSetup(*queue, {.businessTasks = true, .taskCompass = true});
}

}  // namespace

ItemData& RestaurantCheeseData() { return ProductItemData("Items/RS_Cheese", "Cheese", ItemType::Cheese, 0.2f); }
ItemData& RestaurantCheeseSticksData() {
  return ProductItemData("Items/RS_CheeseSticks", "CheeseSticks", ItemType::CheeseSticks, 0.2f);
}
ItemData& RestaurantRawMeatData() { return ProductItemData("Items/RS_RawMeat", "RawMeat", ItemType::RawMeat, 0.15f); }
ItemData& RestaurantSteakData() { return ProductItemData("Items/RS_Steak", "Steak", ItemType::Steak, 0.15f); }
ItemData& RestaurantPizzaRawData() { return ProductItemData("Items/RS_PizzaRaw", "PizzaRaw", ItemType::PizzaRaw, 0.1f); }
ItemData& RestaurantPizzaData() { return ProductItemData("Items/RS_Pizza", "Pizza", ItemType::Pizza, 0.1f); }
ItemData& RestaurantCheeseSoupData() {
  return ProductItemData("Items/RS_CheeseSoup", "CheeseSoup", ItemType::CheeseSoup, 0.25f);
}
ItemData& RestaurantWaterBarrelData() {
  return ProductItemData("Items/RS_WaterBarrel", "WaterBarrel", ItemType::WaterBarrel, 0.5f);
}

const std::vector<std::string>& RestaurantAreaIds() {
  static const std::vector<std::string> ids = AreaIds(kAreas);
  return ids;
}

SpendAreaData& RestaurantAreaData(const std::string& id) { return AreaData(kAreas, id); }

void AddRestaurantSpendAreas(Core::Businesses::AllSpendAreaData& areas) { AddAreas(kAreas, areas); }

Infrastructure::Services::LocationData RestaurantLocationData() {
  return LocationRow(LocationKey::RS_Restaurant, kRestaurantScene, "Restaurant", "RS_Restaurant_Splash");
}

void RegisterRestaurant() { Engine::SceneManager::Register(kRestaurantScene, BuildRestaurantScene); }

}  // namespace Content
