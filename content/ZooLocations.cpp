#include "content/ZooLocations.h"

#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "content/Businesses.h"
#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "content/LocationParts.h"
#include "content/LocationSetup.h"
#include "content/TutorialScreens.h"
#include "content/VenueTutorialLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/Helpers/ItemActorHelper.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveAllItemsFromHolder_InteractionBehavior.h"
#include "game/Core/Interactable/TransferableCharacter_ChainInteractablePlace.h"
#include "game/Core/InteractableItems/Character_DespawnableBehavior.h"
#include "game/Core/InteractableItems/ItemActorTypeActionHelper.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/InteractableItems/TransferableCharacter_TakeableBehaviorPart.h"
#include "game/Core/InteractableItems/TransferableCharacter_TransferableBehaviorPart.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/BS_BeautySalon/ActorToItemGeneratorSpot.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Locations/Z1_Zoo/Z1_AppleCaramel_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_AppleStick_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_CandyCotton_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_DonutFryer_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_Icing_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_MeatCut_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_TerrariumPlace.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Content {

using Core::Businesses::SpendAreaData;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::TransferableCharacter_ChainInteractablePlace;
using Core::Interactable::Z1_TerrariumPlace;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ProviderType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
namespace Steps = Core::Interactable::InteractionBehavior;
namespace Zoo = Core::Locations::Z1_Zoo;
using Recept = Core::Interactable::Recept_ProduceMachine;

namespace {

constexpr const char* kAnimalTemplate = "Characters/Z1_Animal";

// ---- The progression of each part: one area after the other.

const AreaRow kZoo1Areas[] = {
    {kZoo1AreaTurtles, 80, 0.5f, {3, 10}, {kZoo1AreaCaramel}},
    {kZoo1AreaCaramel, 200, 0.6f, {5, 15}, {kZoo1AreaUpgrade}},
    {kZoo1AreaUpgrade, 300, 0.7f, {8, 20}, {}},
};
const AreaRow kZoo2Areas[] = {
    {kZoo2AreaPenguins, 150, 0.5f, {4, 12}, {kZoo2AreaDonuts}},
    {kZoo2AreaDonuts, 300, 0.6f, {6, 16}, {kZoo2AreaCandy}},
    {kZoo2AreaCandy, 400, 0.7f, {8, 20}, {}},
};

// ---- Item kinds: the food and what it is made of, and the animals' kinds as icons.

constexpr float kFoodHeight = 0.25f;
const ProductLook kFoods[] = {
    {"Items/Z1_Apple", "Apple", ItemType::Apple, kFoodHeight},
    {"Items/Z1_AppleStick", "AppleStick", ItemType::AppleStick, kFoodHeight},
    {"Items/Z1_AppleCaramel", "AppleCaramel", ItemType::AppleCaramel, kFoodHeight},
    {"Items/Z1_FoodMeat", "FoodMeat", ItemType::FoodMeat, kFoodHeight},
    {"Items/Z1_MeatCutted", "MeatCutted", ItemType::MeatCutted, kFoodHeight},
    {"Items/Z1_DonutTray", "DonutTray", ItemType::DonutTray, kFoodHeight},
    {"Items/Z1_Donut", "Donut", ItemType::Donut, kFoodHeight},
    {"Items/Z1_PinkSprinkleDonut", "PinkSprinkleDonut", ItemType::PinkSprinkleDonut, kFoodHeight},
    {"Items/Z1_SugarBag", "SugarBag", ItemType::SugarBag, kFoodHeight},
    {"Items/Z1_CottonCandy", "CottonCandy", ItemType::CottonCandy, kFoodHeight},
};

ItemData& Food(ItemType kind) {
  const ProductLook* look = &kFoods[0];
  for (const ProductLook& food : kFoods)
    if (food.kind == kind) look = &food;
  return ProductItemData(look->address, look->name, look->kind, look->height);
}

std::shared_ptr<Engine::Rendering::Sprite> Icon(ItemType kind) {
  const std::string id = "Z1_Icon_" + ToString(kind);
  auto& data = ContentAssets::Current().Get<ItemData>(id, [kind, id](ItemData& d) {
    d.type = kind;
    d.icon = Engine::Rendering::Sprite::Create(id, Engine::Rect());
  });
  return data.icon;
}

// An animal: walks in like a customer, is carried like an item lying across the hero's arms, and
// shows what it waits for above its head.
void BuildAnimal(GameObject& root) {
  root.SetName("Animal");
  BuildCustomerParts(root);
  auto carried = root.AddComponent<Core::InteractableItems::Tools::TransferableCharacter>();
  root.AddComponent<Core::InteractableItems::Items::TransferableCharacter_TransferableBehaviorPart>();
  auto pose = root.AddComponent<Core::InteractableItems::Items::TransferableCharacter_TakeableBehaviorPart>();
  if (auto model = root.GetComponentInChildren<Core::Characters::CharacterModel>()) pose->takeMovePart = model->transform();
  pose->takeLocalPositionOffset = Vector3(0.0f, 1.2f, 0.3f);
  pose->takeLocalRotationOffset = Vector3(90.0f, 0.0f, 0.0f);
  root.AddComponent<Core::InteractableItems::Items::Character_DespawnableBehavior>();
  auto helper = root.AddComponent<Core::Characters::Actors::Helpers::ItemActorHelper>();
  helper->progressBar = BubbleBar(root, "Animal Bar", Vector3(0.0f, 2.3f, 0.0f));
  helper->transferableCharacter = carried;
}

template <class T>
Ptr<T> StepOn(GameObject& owner, const std::string& name) {
  return Child(owner.name() + " " + name, owner)->AddComponent<T>();
}

// Zones stand this far in front of (towards -z) what they serve.
constexpr float kReach = 1.6f;
const Vector3 kZone(1.6f, 2.0f, 1.5f);

// A crate of `count` stacked `kind` the hero takes from the front; it refills itself.
void Shelf(GameObject& parent, const std::string& name, Vector3 at, ItemData& kind, int count, float delay) {
  auto cells = Cells(name, parent, at + Vector3(0.0f, 1.0f, 0.0f), count, true);
  Refill(*cells, kind, delay);
  Provider(*cells, ProviderType::Output, Vector3(0.0f, -1.0f, -kReach), kZone);
}

// ---- The food machines: an input of one kind filled from the front on the right, an output taken
// from the front on the left, one input to one product; `tune` adds the moving parts.

template <class TMachine>
Ptr<TMachine> Machine(GameObject& parent, const std::string& name, Vector3 at, ItemData& input, int inputCells,
                      ItemData& product, const std::function<void(TMachine&, GameObject&)>& tune) {
  auto go = Child(name, parent, at);
  go->SetActive(false);
  auto inputs = Cells(name + " Input", *go, Vector3(0.8f, 1.0f, 0.0f), inputCells, true);
  inputs->SetItemsFilter(input.type);
  Provider(*inputs, ProviderType::Input, Vector3(0.0f, -1.0f, -kReach), kZone);
  auto outputs = Cells(name + " Output", *go, Vector3(-0.8f, 1.0f, 0.0f), 2, true);
  outputs->SetItemsFilter(product.type);
  auto spawner = outputs->gameObject()->AddComponent<Core::InteractableItems::Items::ItemSpawner>();
  spawner->itemsHolder = outputs;
  spawner->itemTemplate = product.itemTemplate;
  Provider(*outputs, ProviderType::Output, Vector3(0.0f, -1.0f, -kReach), kZone);
  auto machine = go->AddComponent<TMachine>();
  machine->inputs = {{inputs, &input}};
  auto recept = std::make_shared<Recept::ProduceMachineRecept>();
  recept->receptInput = {{&input, 1}};
  recept->receptOutput = {{&product, 1}};
  machine->possibleRecepts = {recept};
  machine->output_ItemSpawner = spawner;
  machine->assistantPoint = Child(name + " AssistantPoint", *go, Vector3(0.0f, 0.0f, -kReach))->transform();
  tune(*machine, *go);
  return machine;
}

Ptr<Engine::Transform> Part(GameObject& parent, const std::string& name, Vector3 at = Vector3(0.0f)) {
  return Child(name, parent, at)->transform();
}
std::vector<Ptr<Engine::Transform>> Points(GameObject& parent, const std::string& name, std::initializer_list<Vector3> at) {
  std::vector<Ptr<Engine::Transform>> points;
  for (const Vector3& p : at) points.push_back(Part(parent, name + std::to_string(points.size() + 1), p));
  return points;
}

void TuneAppleStick(Zoo::Z1_AppleStick_ProduceMachine& m, GameObject& go) {
  m.apple = Part(go, "Apple", Vector3(0.0f, 1.2f, 0.4f));
  m.appleTail = Part(*m.apple->gameObject(), "AppleTail", Vector3(0.0f, 0.2f, 0.0f));
  m.stick = Part(go, "Stick", Vector3(0.0f, 1.0f, 0.8f));
  m.stickJumpPoint = Part(go, "StickJumpPoint", Vector3(0.0f, 1.3f, 0.4f));
  m.appleSplashVFX = Child("AppleSplash", go, Vector3(0.0f, 1.3f, 0.4f))->AddComponent<Engine::ParticleSystem>();
  m.hideAppleTailDuration = 0.2f;
  m.bounceStrength = 1.15f;
  m.bounceDuration = 0.3f;
}

void TuneAppleCaramel(Zoo::Z1_AppleCaramel_ProduceMachine& m, GameObject& go) {
  m.apple = Part(go, "Apple", Vector3(0.0f, 1.2f, 0.4f));
  m.appleCaramel = Part(*m.apple->gameObject(), "Caramel");
  m.cauldronPoint = Part(go, "Cauldron", Vector3(0.0f, 1.5f, 0.6f));
  m.cookingPath = Points(go, "CookingPath", {Vector3(0.2f, 1.4f, 0.6f), Vector3(0.0f, 1.3f, 0.8f), Vector3(-0.2f, 1.4f, 0.6f)});
  m.jumpPower = 0.8f;
  m.jumpDuration = 0.4f;
  m.pathDuration = 1.2f;
}

void TuneMeatCut(Zoo::Z1_MeatCut_ProduceMachine& m, GameObject& go) {
  m.knife = Part(go, "Knife", Vector3(0.0f, 1.6f, 0.5f));
  m.meatPoint = Part(go, "Block", Vector3(0.0f, 1.1f, 0.5f));
  m.cutPath = Points(go, "CutPath", {Vector3(-0.2f, 1.3f, 0.5f), Vector3(0.0f, 1.3f, 0.5f), Vector3(0.2f, 1.3f, 0.5f)});
  m.meatJumpPower = 0.6f;
  m.meatJumpDuration = 0.3f;
  m.pathMoveDuration = 0.25f;
  m.moveDistance = 0.2f;
  m.moveDuration = 0.2f;
  m.rotationAngle = 30.0f;
  m.rotationDuration = 0.2f;
  m.cutShakeStrength = 0.1f;
  m.cutShakeDuration = 0.1f;
}

void TuneDonutFryer(Zoo::Z1_DonutFryer_ProduceMachine& m, GameObject& go) {
  Zoo::Z1_DonutFryer_ProduceMachine::AnimatedPart part;
  part.Type = ItemType::DonutTray;
  part.Tray = Part(go, "Tray", Vector3(0.0f, 1.0f, 0.4f));
  part.Plate = Part(*part.Tray->gameObject(), "Plate");
  part.Donuts = Points(*part.Tray->gameObject(), "TrayDonut", {Vector3(-0.15f, 0.05f, 0.0f), Vector3(0.15f, 0.05f, 0.0f)});
  m.animatedParts = {part};
  m.deepFryer = Part(go, "DeepFryer", Vector3(0.0f, 1.2f, 0.8f));
  m.fryPoints = Points(*m.deepFryer->gameObject(), "FryPoint", {Vector3(-0.15f, 0.0f, 0.0f), Vector3(0.15f, 0.0f, 0.0f)});
  m.produceVFX = Child("FryerBubbles", go, Vector3(0.0f, 1.3f, 0.8f))->AddComponent<Engine::ParticleSystem>();
  m.donutJumpPower = 0.4f;
  m.donutJumpDuration = 0.2f;
  m.moveOffset = Vector3(0.0f, -0.3f, 0.0f);
  m.moveDuration = 0.2f;
  m.positionAnimPreset.strength = Vector3(0.0f, 0.05f, 0.0f);
  m.positionAnimPreset.duration = 0.2f;
  m.loopCount = 2;
  m.donutRemoveDuration = 0.2f;
  m.plateRemoveDuration = 0.2f;
}

void TuneIcing(Zoo::Z1_Icing_ProduceMachine& m, GameObject& go) {
  m.donut = Part(go, "Donut", Vector3(0.0f, 1.1f, 0.4f));
  m.donutGalzur = Part(*m.donut->gameObject(), "Glaze");
  m.donutSprinnkles = Part(*m.donut->gameObject(), "Sprinkles");
  m.moveDistance = 0.3f;
  m.moveDuration = 0.3f;
  m.rotationDuration = 0.4f;
  m.splashVector = Vector3(0.15f);
  m.splashDuration = 0.2f;
  m.sprinklingDuration = 1.0f;
  m.servingDuration = 1.0f;
}

void TuneCandyCotton(Zoo::Z1_CandyCotton_ProduceMachine& m, GameObject& go) {
  m.rotatingPart = Part(go, "Bowl", Vector3(0.0f, 1.0f, 0.5f));
  m.candy = Part(*m.rotatingPart->gameObject(), "Candy", Vector3(0.0f, 0.3f, 0.0f));
  m.cottonCandy = Part(*m.candy->gameObject(), "Cotton");
  m.hideVFX = Child("CandyPuff", go, Vector3(0.0f, 1.4f, 0.5f))->AddComponent<Engine::ParticleSystem>();
  m.showCandyDuration = 0.3f;
  m.zOffset = 10.0f;
  m.zOffsetDuration = 0.3f;
  m.bounceStrength = 0.05f;
  m.bounceDuration = 0.3f;
  m.produceDuration = 2.0f;
  m.hideCandyDuration = 0.3f;
}

// ---- The animals' places.

struct Terrarium {
  Ptr<GameObject> root;
  Ptr<Z1_TerrariumPlace> place;
  Ptr<Core::UpgradableStuff> stuff;
  Ptr<Core::StuffBuilder> builder;
};

// A terrarium for `accepts` under a builder that shows it: the hand-in zone in front, the animal's
// spot inside, the cell it waits in to be carried on at the side and its pile. With a `food` it has
// a tray: mostly the animal is fed and leaves as `leavesAs`, now and then it rests first and is fed
// after. Without, the animal is washed and leaves, its chain needing no setting of what follows.
Terrarium BuildTerrarium(GameObject& parent, const std::string& name, Vector3 at, ItemType accepts, ItemType leavesAs,
                         ItemData* food, int stars) {
  Terrarium t;
  auto builderGo = Child(name + " Builder", parent, at);
  t.root = Child(name, *builderGo);
  t.root->SetActive(false);
  t.stuff = TwoLevelStuff(*t.root, "Z1_" + name, kZooFeedIncome, kZooUpgradedFeedIncome);
  auto kind = t.root->AddComponent<Core::InteractableItems::ItemActorTypeActionHelper>();
  kind->SetWorkActorType(accepts);
  auto line = Line(*t.root, name, 1, [](int) { return Vector3(0.0f, 0.0f, 1.2f); });
  auto input = Cells(name + " Input", *t.root, Vector3(0.0f, 0.8f, 0.0f), 1);
  auto handIn = ZonedProvider(*input, ProviderType::Input, Vector3(0.0f, -0.8f, -kReach), kZone);
  auto output = Cells(name + " Output", *t.root, Vector3(2.6f, 0.8f, 0.0f), 1);
  Provider(*output, ProviderType::Output, Vector3(0.0f, -0.8f, -kReach), kZone);

  auto place = t.root->AddComponent<Z1_TerrariumPlace>();
  t.place = place;
  auto approach = Child(name + " Approach", *t.root, Vector3(0.0f, 0.0f, -kReach));
  place->interactableArea = FloorArea(*approach, Vector3(1.8f, 2.0f, 1.6f), InteractableArea::InteractionType::InteractWhenTriggered);
  place->actorsHolder = line;
  place->charactersItemsHolder = input;
  place->charactersItemsSpawner = output;
  place->itemActorTypeHelper = kind;
  place->assistantPoint = handIn->transform();
  place->upgradableStuff = t.stuff;
  place->incomeProvider = Pile(name + " Money", *t.root, Vector3(-1.0f, 0.0f, -3.8f));
  place->progressBar = BubbleBar(*t.root, name + " Bar", Vector3(0.0f, 2.5f, 0.0f));
  // The marker on the floor that shows while the terrarium can take an animal.
  auto marker = Child(name + " Marker", *approach);
  place->visualArea = marker->AddComponent<InteractableArea>();
  place->nodes = {{ItemType::Any, leavesAs}};
  for (ItemType shown : {accepts, leavesAs}) place->visualSettings.push_back({shown, Icon(shown)});

  auto pay = StepOn<Steps::AddIncome_InteractionBehavior>(*t.root, "Pay");
  pay->workPlace = place;
  if (!food) {
    auto wash = StepOn<Steps::AutoWaitTime_InteractionBehavior>(*t.root, "Wash");
    wash->interactionTime = 1.5f;
    wash->useProgressBar = false;
    place->possibleInteractionChain = {{"Wash", {wash, pay}}};
  } else {
    auto tray = Cells(name + " Tray", *t.root, Vector3(-2.6f, 1.0f, 0.0f), 1);
    auto trayZone = Provider(*tray, ProviderType::Input, Vector3(0.0f, -1.0f, -kReach), kZone);
    auto order = StepOn<Steps::GenerateItem_InteractionBehavior>(*t.root, "Food");
    order->isUsedItemGenerator = false;
    order->itemData = Ptr<ItemData>(food);
    auto wait = StepOn<Steps::NeedItem_InteractionBehavior>(*t.root, "WaitFood");
    wait->generatedNeedItem = order;
    wait->itemsHolder = tray;
    wait->progressBar = BubbleBar(*t.root, name + " FoodBar", Vector3(-2.6f, 2.3f, 0.0f));
    wait->assistantPoint = trayZone->transform();
    auto eat = StepOn<Steps::RemoveAllItemsFromHolder_InteractionBehavior>(*t.root, "Eat");
    eat->itemsHolder = tray;
    auto digest = StepOn<Steps::AutoWaitTime_InteractionBehavior>(*t.root, "Digest");
    digest->interactionTime = 1.5f;
    digest->useProgressBar = false;
    auto rest = StepOn<Steps::AutoWaitTime_InteractionBehavior>(*t.root, "Rest");
    rest->interactionTime = 1.0f;
    rest->useProgressBar = false;
    place->possibleInteractionChain = {{"Feed", {order, wait, eat, digest, pay}}, {"Rest", {rest}}};
    place->transitions = {{"Feed", Z1_TerrariumPlace::TransitionAction::Exit, {}},
                          {"Rest", Z1_TerrariumPlace::TransitionAction::Restart, {}}};
    auto& chains = ContentAssets::Current().Get<Core::Generation::String_WeightedGenerator>(
        "Z1_TerrariumChains", [](Core::Generation::String_WeightedGenerator& g) {
          g.default_DataToGeneration->emplace_back(std::string("Feed"), 3.0f);
          g.default_DataToGeneration->emplace_back(std::string("Rest"), 1.0f);
        });
    place->chain_WeightedGenerator = Ptr<Core::Generation::String_WeightedGenerator>(&chains);
  }

  t.builder = ShowingBuilder(*builderGo, "Z1_" + name + "_Builder", stars, t.root);
  // A new terrarium is a free slot the pen hears of.
  t.builder->OnBuildComplete().Add([place](Core::IBuildedCallbackOwner*) {
    if (place) place->InvokeOnSlotAvailableForEditorEvents();
  });
  return t;
}

struct Care {
  Ptr<GameObject> root;
  Ptr<TransferableCharacter_ChainInteractablePlace> place;
};

// Where an animal of `accepts` is looked after and sent home: the hero lays it down in front, it is
// seen to, pays into the pile and walks out.
Care BuildCare(GameObject& parent, const std::string& name, Vector3 at, ItemType accepts, Core::Interactable::DespawnPlace& exit) {
  Care c;
  c.root = Child(name, parent, at);
  c.root->SetActive(false);
  auto place = c.root->AddComponent<TransferableCharacter_ChainInteractablePlace>();
  c.place = place;
  place->actorsHolder = Line(*c.root, name, 1, [](int) { return Vector3(0.0f, 0.0f, 0.5f); });
  auto approach = Child(name + " Area", *c.root, Vector3(0.0f, 0.0f, -kReach));
  place->interactableArea = FloorArea(*approach, Vector3(2.2f, 2.0f, 2.0f), InteractableArea::InteractionType::InteractWhenTriggered);
  auto spot = Cells(name + " Spot", *c.root, Vector3(0.0f, 0.8f, 0.5f), 1);
  spot->SetItemsFilter(accepts);
  place->charactersItemsHolder = spot;
  place->charactersItemsProvider = ZonedProvider(*spot, ProviderType::Input, Vector3(0.0f, -0.8f, -0.5f - kReach), kZone);
  place->incomeProvider = Pile(name + " Money", *c.root, Vector3(1.8f, 0.0f, -0.5f));
  place->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(&exit)};
  place->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(&exit);
  place->assistantPoint = approach->transform();
  auto see = StepOn<Steps::AutoWaitTime_InteractionBehavior>(*c.root, "SeeTo");
  see->interactionTime = 2.0f;
  see->useProgressBar = false;
  auto pay = StepOn<Steps::AddIncome_InteractionBehavior>(*c.root, "Pay");
  pay->workPlace = place;
  pay->income = kZooCareIncome;
  auto leave = StepOn<Steps::ActorLeave_InteractionBehavior>(*c.root, "Leave");
  leave->workPlace = place;
  place->possibleInteractionChain = {{"Care", {see, pay, leave}}};
  return c;
}

struct Pen {
  Ptr<GameObject> root;
  Ptr<Core::Interactable::ActorToItemGeneratorSpot> place;
};

// Where animals come in and wait, as `kind`, to be carried to a terrarium of theirs with room.
Pen BuildPen(GameObject& parent, Vector3 at, ItemType kind, const std::vector<Terrarium*>& terrariums) {
  Pen p;
  p.root = Child(kZooPen, parent, at);
  p.root->SetActive(false);
  auto line = Line(*p.root, kZooPen, 2, [](int i) { return Vector3(0.0f, 0.0f, -1.6f * static_cast<float>(i)); });
  auto waiting = Cells("AnimalPen Waiting", *p.root, Vector3(1.5f, 0.0f, 0.0f), 2);
  auto pickUp = Provider(*waiting, ProviderType::Output, Vector3(1.5f, 0.0f, 0.0f), Vector3(1.5f, 2.0f, 2.0f));
  p.place = p.root->AddComponent<Core::Interactable::ActorToItemGeneratorSpot>();
  p.place->actorsHolder = line;
  p.place->itemsHolder = waiting;
  p.place->itemsProvider = pickUp;
  p.place->assistantPoint = pickUp->transform();
  p.place->nodes = {{ItemType::Any, kind}};
  p.place->visualSettings = {{kind, Icon(kind)}};
  for (Terrarium* t : terrariums) p.place->nextPlaces.emplace_back(t->place.get());
  return p;
}

// Animals come in at the gate on the left once the first terrarium stands.
Ptr<GameObject> BuildAnimalGate(Pen& pen, const Ptr<Core::StuffBuilder>& first) {
  CustomerSpawn gate = BuildCustomerSpawn(Vector3(-9.0f, 0.0f, -13.0f));
  gate.root->GetComponent<Core::Spawners::ActorSpawner>()->actorTemplate = Engine::Template::Find(kAnimalTemplate);
  gate.autoSpawn->startPlaces.emplace_back(pen.place.get());
  gate.autoSpawn->firstSpawnRandomDelay = Engine::Vector2(0.5f, 1.0f);
  gate.autoSpawn->spawnRandomDelay = Engine::Vector2(2.0f, 4.0f);
  gate.autoSpawn->triggerType = Core::Spawners::AutoActorSpawn::TriggerType::StuffBuilder;
  gate.autoSpawn->stuffBuilder = first;
  gate.root->SetActive(true);
  return gate.root;
}

// The progress manager under the location, with the part's first area, open from the start, which
// puts up `hall`.
struct Progress {
  Ptr<GameObject> root;
  Ptr<Core::Businesses::SpendArea> firstArea;
};
Progress BuildProgress(LocationBase& base, const char* firstArea, const Ptr<Core::Room>& hall) {
  auto progress = Child("Progress", *base.location);
  progress->AddComponent<Core::Locations::ProgressManager>();
  auto area = BuildSpendArea(*progress, ZooLocationAreaData(firstArea), Vector3(0.0f, 0.0f, -5.0f), true);
  area->onComplete.Add([hall] {
    if (hall) hall->StartBuilding();
  });
  return {progress, area};
}

// An area that, once paid, puts up a corner and the terrarium it feeds.
Ptr<Core::Businesses::SpendArea> AreaPutsUp(GameObject& progress, const char* id, Vector3 at,
                                            std::vector<Ptr<Core::StuffBuilder>> builders) {
  auto area = BuildSpendArea(progress, ZooLocationAreaData(id), at, false);
  area->onComplete.Add([builders] {
    for (const auto& builder : builders)
      if (builder) builder->Build();
  });
  return area;
}

// What both parts end with: the hero's arrival inside the gate, the gate back to the city, and the
// queue's owners; the part's first steps start once the rooms have, so a resumed list finds the
// first terrarium standing.
void FinishScene(LocationKey key, LocationBase& base, const Ptr<GameObject>& progress, const Ptr<GameObject>& animals,
                 const Ptr<GameObject>& tutorial) {
  Arrival arrival = BuildArrival(key, Vector3(0.0f, 0.0f, -11.0f));
  Root("PlayerSpawnPoint_Terrariums", Vector3(-2.0f, 0.0f, -2.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  CityGate(kZooCityEntrance, Vector3(0.0f, 0.0f, -14.5f), Vector3(3.0f, 2.0f, 1.0f));
  base.queue->manualAwakeOwnersEditor = {arrival.analytics, base.location, progress, animals, arrival.spawnPoints, arrival.spawn,
                                         tutorial};
  base.queue->manualStartOwnersEditor = {progress, base.location, arrival.spawn, tutorial};
  // The list's overlay, live once the part wakes.
  base.queue->manualAwakeScriptableOwnersEditor.push_back(TutorialUnmaskUIProviderAsset());
  AddLocationSetup(*base.queue, {.businessTasks = true, .taskCompass = true});
}

// ---- The first part: turtles fed with apples on sticks, then with caramel apples, washed in the
// shower terrarium, and sent home by the vet.

void BuildZoo1Scene(Engine::Scene) {
  LocationBase base = BuildLocationBase({"ZooGround", Vector3(28.0f, 1.0f, 32.0f), {"ZooWallLeft", "ZooWallRight"},
                                         &ZooBusinessData(LocationKey::Z1_Zoo_Part_1), "Z1_Zoo_Part_1_Location",
                                         Vector3(9.0f, 0.0f, -13.0f)});
  auto site = GameObject::Create("Site");
  // A fed turtle goes on to the shower, and a washed one to the vet.
  const ItemType turtle = ItemType::TurtleCharacter, fed = ItemType::ShowerCharacter, washed = ItemType::MedicalCharacter;
  Terrarium turtles1 = BuildTerrarium(*site, "Terrarium_1", Vector3(-8.0f, 0.0f, 2.0f), turtle, fed, &Food(ItemType::AppleStick), 0);
  Terrarium turtles2 = BuildTerrarium(*site, "Terrarium_2", Vector3(-8.0f, 0.0f, 9.0f), turtle, fed, &Food(ItemType::AppleCaramel), 3);
  Terrarium shower = BuildTerrarium(*site, "Shower", Vector3(4.0f, 0.0f, -3.0f), fed, washed, nullptr, 0);
  for (Terrarium* t : {&turtles1, &shower}) {
    t->builder->isAutoBuildOnRoomBuilded = true;
    t->builder->roomBuildStage = Core::RoomBuildStage::Complete;
  }
  Care vet = BuildCare(*site, "Vet", Vector3(7.0f, 0.0f, 4.0f), washed, *base.exit);
  Pen pen = BuildPen(*site, Vector3(-7.0f, 0.0f, -7.0f), turtle, {&turtles1, &turtles2});

  auto kitchen = Child("Kitchen", *site, Vector3(4.0f, 0.0f, 10.0f));
  kitchen->SetActive(false);
  Shelf(*kitchen, "AppleCrate", Vector3(-3.5f, 0.0f, 0.0f), Food(ItemType::Apple), 4, 1.0f);
  auto sticks = Machine<Zoo::Z1_AppleStick_ProduceMachine>(*kitchen, "AppleStickMachine", Vector3(0.0f), Food(ItemType::Apple), 1,
                                                           Food(ItemType::AppleStick), TuneAppleStick);
  // Apples the machines have no room for go into the bin.
  BuildTrashCan(*kitchen, "TrashCan", Vector3(-6.0f, 0.0f, 0.0f));
  auto caramelBuilderGo = Child("CaramelCorner Builder", *site, Vector3(8.0f, 0.0f, 10.0f));
  auto caramelCorner = Child("CaramelCorner", *caramelBuilderGo);
  caramelCorner->SetActive(false);
  auto caramel = Machine<Zoo::Z1_AppleCaramel_ProduceMachine>(*caramelCorner, "AppleCaramelMachine", Vector3(0.0f),
                                                              Food(ItemType::AppleStick), 2, Food(ItemType::AppleCaramel),
                                                              TuneAppleCaramel);
  auto caramelBuilder = ShowingBuilder(*caramelBuilderGo, "Z1_CaramelCorner_Builder", 2, caramelCorner);
  // The machines make what the terrariums ask for, and ask for their inputs only then; the stick
  // machine also feeds the caramel machine.
  sticks->receptCheckPlaces = {turtles1.root, Ptr<GameObject>(caramel->gameObject())};
  caramel->receptCheckPlaces = {turtles2.root};
  for (GameObject* go : {turtles1.root.get(), turtles2.root.get(), shower.root.get(), vet.root.get(), pen.root.get(),
                         sticks->gameObject(), caramel->gameObject()})
    go->SetActive(true);
  kitchen->SetActive(true);
  caramelCorner->SetActive(true);

  auto hall = BuildRoom(*site, "Turtles", Vector3(-1.0f, 0.0f, 1.0f), Vector3(24.0f, 1.0f, 22.0f),
                        {pen.root, vet.root, kitchen}, "Z1P1_Room_Turtles");
  hall->stuffBuilders = {turtles1.builder, shower.builder, caramelBuilder, turtles2.builder};
  hall->upgradableStuff = {turtles1.stuff, shower.stuff, turtles2.stuff};
  base.rooms->rooms = {hall};

  auto animals = BuildAnimalGate(pen, turtles1.builder);

  auto progress = BuildProgress(base, kZoo1AreaTurtles, hall);
  auto caramelArea = AreaPutsUp(*progress.root, kZoo1AreaCaramel, Vector3(2.0f, 0.0f, 6.0f), {caramelBuilder, turtles2.builder});
  BuildSpendArea(*progress.root, ZooLocationAreaData(kZoo1AreaUpgrade), Vector3(-3.0f, 0.0f, -1.0f), false)
      ->onComplete.Add([stuff = turtles1.stuff] {
        if (stuff) stuff->StartUpgrade();
      });
  auto tutorial = BuildZoo1Tutorial({{*progress.firstArea, *kitchen->transform(), *turtles1.root->transform(), *caramelArea},
                                     *turtles1.place});
  FinishScene(LocationKey::Z1_Zoo_Part_1, base, progress.root, animals, tutorial);
}

// ---- The second part: penguins fed with cut meat, iced donuts and cotton candy; the shower sends
// them home.

void BuildZoo2Scene(Engine::Scene) {
  LocationBase base = BuildLocationBase({"ZooGround", Vector3(28.0f, 1.0f, 32.0f), {"ZooWallLeft", "ZooWallRight"},
                                         &ZooBusinessData(LocationKey::Z1_Zoo_Part_2), "Z1_Zoo_Part_2_Location",
                                         Vector3(9.0f, 0.0f, -13.0f)});
  auto site = GameObject::Create("Site");
  const ItemType penguin = ItemType::PenguinCharacter, washed = ItemType::ShowerCharacter;
  Terrarium pool1 = BuildTerrarium(*site, "Terrarium_1", Vector3(-8.0f, 0.0f, 0.0f), penguin, washed, &Food(ItemType::MeatCutted), 0);
  Terrarium pool2 = BuildTerrarium(*site, "Terrarium_2", Vector3(-8.0f, 0.0f, 6.0f), penguin, washed,
                                   &Food(ItemType::PinkSprinkleDonut), 3);
  Terrarium pool3 = BuildTerrarium(*site, "Terrarium_3", Vector3(-8.0f, 0.0f, 12.0f), penguin, washed, &Food(ItemType::CottonCandy), 3);
  pool1.builder->isAutoBuildOnRoomBuilded = true;
  pool1.builder->roomBuildStage = Core::RoomBuildStage::Complete;
  Care shower = BuildCare(*site, "Shower", Vector3(7.0f, 0.0f, -4.0f), washed, *base.exit);
  Pen pen = BuildPen(*site, Vector3(-7.0f, 0.0f, -7.0f), penguin, {&pool1, &pool2, &pool3});

  auto butcher = Child("Butcher", *site, Vector3(4.0f, 0.0f, 1.0f));
  butcher->SetActive(false);
  Shelf(*butcher, "MeatFridge", Vector3(-3.5f, 0.0f, 0.0f), Food(ItemType::FoodMeat), 4, 1.0f);
  auto meat = Machine<Zoo::Z1_MeatCut_ProduceMachine>(*butcher, "MeatCutMachine", Vector3(0.0f), Food(ItemType::FoodMeat), 2,
                                                      Food(ItemType::MeatCutted), TuneMeatCut);

  // Food the machines have no room for goes into the bin.
  BuildTrashCan(*butcher, "TrashCan", Vector3(-6.0f, 0.0f, 0.0f));
  auto donutsBuilderGo = Child("DonutKitchen Builder", *site, Vector3(3.0f, 0.0f, 7.0f));
  auto donuts = Child("DonutKitchen", *donutsBuilderGo);
  donuts->SetActive(false);
  Shelf(*donuts, "DoughTrays", Vector3(-3.5f, 0.0f, 0.0f), Food(ItemType::DonutTray), 3, 1.5f);
  auto fryer = Machine<Zoo::Z1_DonutFryer_ProduceMachine>(*donuts, "DonutFryer", Vector3(0.0f), Food(ItemType::DonutTray), 1,
                                                          Food(ItemType::Donut), TuneDonutFryer);
  auto icing = Machine<Zoo::Z1_Icing_ProduceMachine>(*donuts, "IcingMachine", Vector3(5.0f, 0.0f, 0.0f), Food(ItemType::Donut), 2,
                                                     Food(ItemType::PinkSprinkleDonut), TuneIcing);
  auto donutsBuilder = ShowingBuilder(*donutsBuilderGo, "Z1_DonutKitchen_Builder", 2, donuts);

  auto candyBuilderGo = Child("CandyStand Builder", *site, Vector3(3.0f, 0.0f, 13.0f));
  auto candy = Child("CandyStand", *candyBuilderGo);
  candy->SetActive(false);
  Shelf(*candy, "SugarBags", Vector3(-3.5f, 0.0f, 0.0f), Food(ItemType::SugarBag), 3, 1.5f);
  auto cotton = Machine<Zoo::Z1_CandyCotton_ProduceMachine>(*candy, "CandyCottonMachine", Vector3(0.0f), Food(ItemType::SugarBag), 1,
                                                            Food(ItemType::CottonCandy), TuneCandyCotton);
  auto candyBuilder = ShowingBuilder(*candyBuilderGo, "Z1_CandyStand_Builder", 2, candy);

  meat->receptCheckPlaces = {pool1.root};
  fryer->receptCheckPlaces = {pool2.root, Ptr<GameObject>(icing->gameObject())};
  icing->receptCheckPlaces = {pool2.root};
  cotton->receptCheckPlaces = {pool3.root};
  for (GameObject* go : {pool1.root.get(), pool2.root.get(), pool3.root.get(), shower.root.get(), pen.root.get(),
                         meat->gameObject(), fryer->gameObject(), icing->gameObject(), cotton->gameObject()})
    go->SetActive(true);
  for (const auto& go : {butcher, donuts, candy}) go->SetActive(true);

  auto hall = BuildRoom(*site, "Penguins", Vector3(-1.0f, 0.0f, 1.0f), Vector3(24.0f, 1.0f, 24.0f),
                        {pen.root, shower.root, butcher}, "Z1P2_Room_Penguins");
  hall->stuffBuilders = {pool1.builder, donutsBuilder, pool2.builder, candyBuilder, pool3.builder};
  hall->upgradableStuff = {pool1.stuff, pool2.stuff, pool3.stuff};
  base.rooms->rooms = {hall};

  auto animals = BuildAnimalGate(pen, pool1.builder);

  auto progress = BuildProgress(base, kZoo2AreaPenguins, hall);
  auto donutsArea = AreaPutsUp(*progress.root, kZoo2AreaDonuts, Vector3(-3.0f, 0.0f, 4.0f), {donutsBuilder, pool2.builder});
  AreaPutsUp(*progress.root, kZoo2AreaCandy, Vector3(-3.0f, 0.0f, 10.0f), {candyBuilder, pool3.builder});
  auto tutorial = BuildZoo2Tutorial({{*progress.firstArea, *butcher->transform(), *pool1.root->transform(), *donutsArea},
                                     *pool1.place});
  FinishScene(LocationKey::Z1_Zoo_Part_2, base, progress.root, animals, tutorial);
}

std::span<const AreaRow> AreasOf(LocationKey part) {
  if (part == LocationKey::Z1_Zoo_Part_2) return kZoo2Areas;
  return kZoo1Areas;
}

}  // namespace

const std::vector<std::string>& ZooAreaIds(LocationKey part) {
  static const std::vector<std::string> first = AreaIds(kZoo1Areas), second = AreaIds(kZoo2Areas);
  return part == LocationKey::Z1_Zoo_Part_2 ? second : first;
}

SpendAreaData& ZooLocationAreaData(const std::string& id) {
  for (const AreaRow& row : kZoo2Areas)
    if (id == row.id) return AreaData(kZoo2Areas, id);
  return AreaData(kZoo1Areas, id);
}

void AddZooLocationSpendAreas(Core::Businesses::AllSpendAreaData& areas) {
  for (LocationKey part : {LocationKey::Z1_Zoo_Part_1, LocationKey::Z1_Zoo_Part_2}) AddAreas(AreasOf(part), areas);
}

Infrastructure::Services::LocationData ZooLocationData(LocationKey part) {
  if (part == LocationKey::Z1_Zoo_Part_2)
    return LocationRow(LocationKey::Z1_Zoo_Part_2, kZoo2Scene, "Zoo Safari", "Z1_Zoo_Part_2_Splash");
  return LocationRow(LocationKey::Z1_Zoo_Part_1, kZoo1Scene, "Zoo", "Z1_Zoo_Part_1_Splash");
}

void RegisterZooLocations() {
  Engine::Template::Register(kAnimalTemplate, BuildAnimal);
  Engine::SceneManager::Register(kZoo1Scene, BuildZoo1Scene);
  Engine::SceneManager::Register(kZoo2Scene, BuildZoo2Scene);
}

}  // namespace Content
