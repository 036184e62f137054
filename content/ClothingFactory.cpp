#include "content/ClothingFactory.h"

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
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Businesses/UpgradableStuff_ItemsHolderChanger.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Effects/LoopShakeEffect.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GetNextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItemInHolder_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveItem_InteractionBehavior.h"
#include "game/Core/Interactable/MeshHolder.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_ClotherDyeing_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_CottonLoom.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_CottonLoom_ProducePlace.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_FabricCutter_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_FabricTape.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_ParselOutputSpot.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_RegistrySpot.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_Sewing_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_StandSpot.h"
#include "game/Core/Locations/CF_ClothingFactory/CottonLoomResources.h"
#include "game/Core/Locations/CF_ClothingFactory/CottonThread.h"
#include "game/Core/Locations/CF_ClothingFactory/DyeMixerMachine.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Content {

using Core::Businesses::SpendAreaData;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ProviderType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
namespace CF = Core::Locations::CF_ClothingFactory;
namespace Steps = Core::Interactable::InteractionBehavior;
using Recept = Core::Interactable::Recept_ProduceMachine;

namespace {

// ---- The progression: one area after the other, each opening the next.

const AreaRow kAreas[] = {
    {kFactoryAreaWorkshop, 60, 0.5f, {3, 10}, {kFactoryAreaDyeShop}},
    {kFactoryAreaDyeShop, 200, 0.6f, {6, 18}, {kFactoryAreaLoomUpgrade}},
    {kFactoryAreaLoomUpgrade, 300, 0.7f, {8, 20}, {}},
};

// ---- Item kinds of the chain, from the cotton to the dyed T-shirt.

ItemData& CottonData() { return ProductItemData("Items/CF_Cotton", "Cotton", ItemType::Cotton, 0.3f); }
ItemData& FabricData() { return ProductItemData("Items/CF_CottonFabric", "CottonFabric", ItemType::CottonFabric, 0.2f); }
ItemData& CutFabricData() {
  return ProductItemData("Items/CF_CutCottonFabric", "CutCottonFabric", ItemType::CutCottonFabric, 0.15f);
}
ItemData& WhiteShirtData() {
  return ProductItemData("Items/CF_TShirtWhite", "CottonTShirtsWhite", ItemType::CottonTShirtsWhite, 0.15f);
}
ItemData& BlueShirtData() {
  return ProductItemData("Items/CF_TShirtBlue", "CottonTShirtsBlue", ItemType::CottonTShirtsBlue, 0.15f);
}
ItemData& BluePowderData() { return ProductItemData("Items/CF_BluePowder", "BluePowder", ItemType::BluePowder, 0.25f); }
ItemData& BlueDyeData() { return ProductItemData("Items/CF_BlueDye", "BlueDye", ItemType::BlueDye, 0.3f); }

// ---- Building blocks.

// The zone in front of a holder (the hero faces +z) through which it is filled or emptied.
constexpr Vector3 kFront(0.0f, -1.0f, -1.8f);
constexpr Vector3 kFrontSize(1.4f, 2.0f, 1.5f);

// A holder of `count` cells taking only `kind`, filled by the hero from its front.
Ptr<ItemHolder> InputCells(GameObject& parent, const std::string& name, Vector3 at, int count, ItemData& kind) {
  auto cells = Cells(name, parent, at, count, true);
  cells->SetItemsFilter(kind.type);
  Provider(*cells, ProviderType::Input, kFront, kFrontSize);
  return cells;
}

// The cells a machine puts `kind` out on, emptied by the hero from their front.
Ptr<Core::InteractableItems::Items::ItemSpawner> OutputCells(GameObject& parent, const std::string& name, Vector3 at,
                                                              int count, ItemData& kind) {
  auto cells = Cells(name, parent, at, count, true);
  cells->SetItemsFilter(kind.type);
  auto spawner = cells->gameObject()->AddComponent<Core::InteractableItems::Items::ItemSpawner>();
  spawner->itemsHolder = cells;
  spawner->itemTemplate = kind.itemTemplate;
  Provider(*cells, ProviderType::Output, kFront, kFrontSize);
  return spawner;
}

// A machine of type T on `root` turning one of each `from` into one `to`; its inputs come first.
template <class T>
Ptr<T> RecipeMachine(GameObject& root, const std::string& name, std::vector<std::pair<Ptr<ItemHolder>, ItemData*>> from,
                     const Ptr<Core::InteractableItems::Items::ItemSpawner>& output, ItemData& to) {
  auto machine = Child(name, root, Vector3(0.0f, 1.0f, 0.4f))->template AddComponent<T>();
  auto recept = std::make_shared<Recept::ProduceMachineRecept>();
  for (auto& [holder, kind] : from) {
    machine->inputs.push_back({holder, kind});
    recept->receptInput.push_back({kind, 1});
  }
  recept->receptOutput = {{&to, 1}};
  machine->possibleRecepts = {recept};
  machine->output_ItemSpawner = output;
  machine->assistantPoint = Child(name + " AssistantPoint", root, Vector3(0.0f, 0.0f, -1.8f))->transform();
  return machine;
}

Ptr<Engine::Transform> Part(GameObject& parent, const std::string& name, Vector3 at = Vector3(0.0f)) {
  return Child(name, parent, at)->transform();
}

// A bar over a place or machine: hidden content with a fill and an icon.
Ptr<Core::UI::ProgressBar> Bar(GameObject& owner, const std::string& name) {
  auto go = Child(name, owner, Vector3(0.0f, 2.4f, 0.0f));
  auto bar = go->AddComponent<Core::UI::ProgressBar>();
  auto content = Child(name + " Content", *go);
  content->SetActive(false);
  bar->content = content->AddComponent<Engine::UI::CanvasGroup>();
  bar->fillBar = Child(name + " Fill", *content)->AddComponent<Engine::UI::Image>();
  bar->icon = Child(name + " Icon", *content)->AddComponent<Engine::UI::Image>();
  return bar;
}

template <class T>
Ptr<T> StepOn(GameObject& place, const std::string& name) {
  return Child(place.name() + " " + name, place)->AddComponent<T>();
}

// ---- The workshop's machines.

struct Loom {
  Ptr<GameObject> root;
  Ptr<Core::UpgradableStuff> stuff;
  Ptr<ItemHolder> cotton;
  std::vector<Ptr<CF::CF_CottonLoom_ProducePlace>> places;
};

// The looms: one cotton holder whose slots follow the equipment's level, and two weaving places
// beside it, each putting its fabric out on its own cell.
Loom BuildLoom(GameObject& root) {
  Loom loom;
  loom.root = Child("Loom", root);
  loom.stuff = TwoLevelStuff(*loom.root, "CF_Loom", kFactoryParcelIncome, kFactoryParcelIncome);
  loom.cotton = InputCells(*loom.root, "Loom Cotton", Vector3(0.0f, 1.0f, 0.0f), 1, CottonData());

  // Where the cotton's slots stand at each level, the same in every style.
  auto changer = loom.cotton->gameObject()->AddComponent<Core::UpgradableStuff_ItemsHolderChanger>();
  changer->upgradableStuff = loom.stuff;
  changer->targetItemsHolder = loom.cotton;
  changer->slotPrefab = Engine::Template("CF_LoomSlot", [](GameObject& slot) {
    slot.AddComponent<Core::InteractableItems::ItemSlot>();
  });
  for (int level : {1, 2}) {
    Core::UpgradableStuff_ItemsHolderChanger::StuffUpgrade upgrade;
    upgrade.level = level;
    std::vector<Ptr<Engine::Transform>> spots;
    for (int i = 0; i < kFactoryLoomSlots[level - 1]; ++i)
      spots.push_back(Part(*loom.root, "Loom Level" + std::to_string(level) + " Slot" + std::to_string(i),
                           Vector3(0.0f, 1.0f + 0.25f * static_cast<float>(i), 0.0f)));
    for (StyleType style : {StyleType::Style_1, StyleType::Style_2, StyleType::Style_3})
      upgrade.styleSettings.push_back({style, spots});
    changer->stuffUpgrades.push_back(upgrade);
  }
  auto threads = Child("Loom Threads", *loom.root, Vector3(0.0f, 1.5f, 0.0f));
  auto resources = threads->AddComponent<CF::CottonLoomResources>();
  resources->upgradableStuff = changer;
  resources->threadPrefab = Engine::Template("CF_LoomThread", [](GameObject& thread) { thread.AddComponent<CF::CottonThread>(); });

  for (int i = 0; i < 2; ++i) {
    const std::string name = "Loom Place_" + std::to_string(i + 1);
    const float side = i == 0 ? -1.0f : 1.0f;
    auto output = OutputCells(*loom.root, name + " Fabric", Vector3(2.0f * side, 1.0f, 0.0f), 1, FabricData());
    auto place = RecipeMachine<CF::CF_CottonLoom_ProducePlace>(*loom.root, name, {{loom.cotton, &CottonData()}}, output,
                                                                FabricData());
    place->resources = resources;
    place->loomFabric = Part(*place->gameObject(), name + " LoomFabric");
    place->outputFabric = Part(*place->gameObject(), name + " OutputFabric", Vector3(0.0f, 0.0f, 0.5f));
    loom.places.push_back(place);
  }
  auto meshGo = Child("Loom Frame", *loom.root, Vector3(0.0f, 1.0f, 0.6f));
  auto mesh = meshGo->AddComponent<Core::Interactable::MeshHolder>();
  auto shake = meshGo->AddComponent<Core::Effects::LoopShakeEffect>();
  shake->shakeAnimPreset.scale = Vector3(0.05f);
  auto driver = Child("Loom Driver", *loom.root)->AddComponent<CF::CF_CottonLoom>();
  driver->places = loom.places;
  driver->subjectHolder = loom.cotton;
  driver->upgradableStuff = loom.stuff;
  driver->shakeMesh = mesh;
  return loom;
}

// The cutter: fabric in on the right, cut fabric out on the left; its tape unrolls over the table.
Ptr<CF::CF_FabricCutter_ProduceMachine> BuildCutter(GameObject& root, const Ptr<Core::UpgradableStuff>& stuff) {
  auto input = InputCells(root, "Cutter Fabric", Vector3(0.8f, 1.0f, 0.0f), 2, FabricData());
  auto output = OutputCells(root, "Cutter Cut", Vector3(-0.8f, 1.0f, 0.0f), 2, CutFabricData());
  auto cutter = RecipeMachine<CF::CF_FabricCutter_ProduceMachine>(root, "Cutter", {{input, &FabricData()}}, output,
                                                                   CutFabricData());
  GameObject& body = *cutter->gameObject();
  cutter->upgradableStuff = stuff;
  cutter->produceDuration = 3.0f;
  cutter->iterations = 2;
  cutter->animatedItem = Part(body, "Cutter Table Fabric");
  cutter->animatedItem->SetLocalScale(Vector3(0.0f));
  cutter->cutterDevice = Part(body, "Cutter Device", Vector3(0.0f, 0.5f, 0.0f));
  cutter->cutterHead = Part(*cutter->cutterDevice->gameObject(), "Cutter Head");
  cutter->tapeTargetLocalPosition = Vector3(0.0f, 0.0f, 0.5f);
  cutter->tapeScaleDuration = 0.3f;
  cutter->tapeMoveDuration = 0.3f;
  cutter->tapeMoveTransitionTime = 0.1f;
  cutter->fabricScaleDuration = 0.3f;
  auto tapeGo = Child("Cutter Tape", body, Vector3(0.0f, 0.1f, 0.0f));
  auto tape = tapeGo->AddComponent<CF::CF_FabricTape>();
  tape->parent = tapeGo->transform();
  tape->hideDuration = 0.2f;
  auto roll = Part(body, "Cutter Tape Roll", Vector3(0.0f, 0.2f, -0.5f));
  for (int i = 0; i < 2; ++i) {
    CF::CF_FabricTape::FabricPart part;
    part.ReferenceTransform = Part(*tapeGo, "Cutter Tape Part_" + std::to_string(i + 1), Vector3(0.0f, 0.0f, 0.3f * static_cast<float>(i)));
    part.Angle = Vector3(90.0f, 0.0f, 0.0f);
    part.PositionOffset = Vector3(0.0f, 0.05f, -0.2f);
    part.Parent = roll;
    part.RotationDuration = 0.2f;
    part.ChangePositionDuration = 0.2f;
    tape->parts.push_back(part);
  }
  cutter->fabricTape = tape;
  return cutter;
}

// The sewing machine: cut fabric in, white T-shirts out, the decal sewn on under the needle.
Ptr<CF::CF_Sewing_ProduceMachine> BuildSewing(GameObject& root) {
  auto input = InputCells(root, "Sewing Cut", Vector3(0.8f, 1.0f, 0.0f), 2, CutFabricData());
  auto output = OutputCells(root, "Sewing Shirts", Vector3(-0.8f, 1.0f, 0.0f), 3, WhiteShirtData());
  auto sewing = RecipeMachine<CF::CF_Sewing_ProduceMachine>(root, "Sewing", {{input, &CutFabricData()}}, output,
                                                            WhiteShirtData());
  GameObject& body = *sewing->gameObject();
  sewing->produceTime = 1.0f;
  sewing->duration = 1.0f;
  sewing->cutFabric = Part(body, "Sewing Fabric");
  sewing->cutFabric->SetLocalScale(Vector3(0.0f));
  sewing->decal = Part(*sewing->cutFabric->gameObject(), "Sewing Decal");
  sewing->decal->SetLocalScale(Vector3(0.0f));
  auto shake = [&body](const std::string& name, Engine::Transform* target) {
    auto effect = Child(name, body)->AddComponent<Core::Effects::LoopShakeEffect>();
    effect->objectToShake = Ptr<Engine::Transform>(target);
    effect->shakeAnimPreset.scale = Vector3(0.03f);
    return effect;
  };
  sewing->shakeEffect = shake("Sewing Shake", body.transform());
  sewing->cutFabricShakeEffect = shake("Sewing Fabric Shake", sewing->cutFabric.get());
  return sewing;
}

// ---- The dye shop's machines.

// The dye mixer: blue powder in, blue dye out once the lid has closed, shaken and opened again.
Ptr<CF::DyeMixerMachine> BuildMixer(GameObject& root) {
  auto input = InputCells(root, "Mixer Powder", Vector3(0.8f, 1.0f, 0.0f), 2, BluePowderData());
  auto output = OutputCells(root, "Mixer Dye", Vector3(-0.8f, 1.0f, 0.0f), 2, BlueDyeData());
  auto mixer = RecipeMachine<CF::DyeMixerMachine>(root, "Mixer", {{input, &BluePowderData()}}, output, BlueDyeData());
  GameObject& body = *mixer->gameObject();
  mixer->mixer = Part(body, "Mixer Bowl");
  mixer->mixerTop = Part(*mixer->mixer->gameObject(), "Mixer Lid", Vector3(0.0f, 0.6f, 0.0f));
  auto open = Part(body, "Mixer Lid Open", Vector3(0.0f, 0.9f, 0.3f));
  open->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
  mixer->mixerTopOpenTarget = open;
  mixer->powderBar = Bar(body, "Mixer PowderBar");
  mixer->threePowderIcon = Engine::Rendering::Sprite::Create("Icon_CF_ThreePowders", Engine::Rect());
  auto vfx = Child("Mixer Work", body)->AddComponent<Engine::ParticleSystem>();
  vfx->main.playOnAwake = false;
  mixer->workVFX = vfx;
  return mixer;
}

// The dyeing machine: a white T-shirt and its dye in, the blue T-shirt out after the drum's turns.
Ptr<CF::CF_ClotherDyeing_ProduceMachine> BuildDyer(GameObject& root) {
  auto shirts = InputCells(root, "Dyer Shirt", Vector3(0.8f, 1.0f, 0.0f), 1, WhiteShirtData());
  auto dye = InputCells(root, "Dyer Dye", Vector3(2.4f, 1.0f, 0.0f), 1, BlueDyeData());
  auto output = OutputCells(root, "Dyer Shirts", Vector3(-0.8f, 1.0f, 0.0f), 2, BlueShirtData());
  auto dyer = RecipeMachine<CF::CF_ClotherDyeing_ProduceMachine>(
      root, "Dyer", {{shirts, &WhiteShirtData()}, {dye, &BlueDyeData()}}, output, BlueShirtData());
  GameObject& body = *dyer->gameObject();
  dyer->produceDuration = 2.0f;
  dyer->iterationsCount = 2;
  dyer->rotatingMechanism = Part(body, "Dyer Drum");
  dyer->ballon = Part(body, "Dyer Balloon", Vector3(0.0f, 0.8f, 0.0f));
  dyer->ballonScale = Vector3(0.1f);
  auto paint = Child("Dyer Paint", body)->AddComponent<Engine::ParticleSystem>();
  paint->main.playOnAwake = false;
  dyer->paintEffect = paint;
  return dyer;
}

// ---- Where customers go.

struct Stand {
  Ptr<GameObject> root;
  Ptr<CF::CF_StandSpot> place;
  Ptr<ItemHolder> stock;
};

// A stand of `garment`: the hero stocks its rack from the front, a customer waits at the back for
// one, takes it and goes on.
Stand BuildStand(GameObject& parent, const std::string& name, Vector3 at, ItemData& garment) {
  Stand s;
  s.root = Child(name, parent, at);
  s.root->SetActive(false);
  // One garment on show at a time: what the line makes beyond it goes on to the next machine.
  s.stock = InputCells(*s.root, name + " Rack", Vector3(0.0f, 1.0f, 0.0f), 1, garment);
  auto line = Line(*s.root, name, 2, [](int i) { return Vector3(0.0f, 0.0f, 1.5f + 1.6f * static_cast<float>(i)); });
  s.place = s.root->AddComponent<CF::CF_StandSpot>();
  s.place->actorsHolder = line;
  s.place->itemData = &garment;
  s.place->itemsHolder = s.stock;
  s.place->progressBar = Bar(*s.root, name + " StockBar");
  s.place->assistantPoint = Part(*s.root, name + " AssistantPoint", Vector3(0.0f, 0.0f, -1.8f));

  auto choice = StepOn<Steps::GenerateItem_InteractionBehavior>(*s.root, "Choose");
  choice->isUsedItemGenerator = false;
  choice->itemData = Ptr<ItemData>(&garment);
  auto wait = StepOn<Steps::NeedItemInHolder_InteractionBehavior>(*s.root, "WaitStock");
  wait->generatedNeedItem = choice;
  wait->itemsHolder = s.stock;
  wait->assistantPoint = s.place->assistantPoint;
  auto take = StepOn<Steps::RemoveItem_InteractionBehavior>(*s.root, "Take");
  take->itemsHolderBase = s.stock;
  take->isUseGenerateItemBehavior = false;
  take->itemDataToRemove = Ptr<ItemData>(&garment);
  auto next = StepOn<Steps::GetNextPlace_InteractionBehavior>(*s.root, "FindNext");
  auto leave = StepOn<Steps::ActorLeave_InteractionBehavior>(*s.root, "Leave");
  leave->workPlace = s.place;
  leave->useGetter = true;
  leave->getter = next;
  s.place->possibleInteractionChain = {{"browse", {choice, wait, take, next, leave}}};
  return s;
}

struct Counter {
  Ptr<GameObject> root;
  Ptr<CF::CF_RegistrySpot> registry;
  Ptr<CF::CF_ParselOutputSpot> parcels;
  Ptr<Core::Income::IncomeHolder> pile;
};

// The registry, where the hero registers each customer's purchase from behind the desk, and the
// parcel output beside it, where the purchase is packed and paid for.
Counter BuildCounter(GameObject& parent, Vector3 at, Core::Interactable::DespawnPlace& exit) {
  Counter c;
  c.root = Child("Counter", parent, at);
  c.root->SetActive(false);
  auto registryGo = Child("Registry", *c.root);
  auto registryLine = Line(*registryGo, "Registry", 3, [](int i) { return Vector3(-1.6f * static_cast<float>(i), 0.0f, 1.5f); });
  auto desk = Child("Registry Desk", *registryGo, Vector3(0.0f, 0.0f, -1.5f));
  c.registry = registryGo->AddComponent<CF::CF_RegistrySpot>();
  c.registry->actorsHolder = registryLine;
  c.registry->interactableArea = FloorArea(*desk, Vector3(2.0f, 2.0f, 2.0f), InteractableArea::InteractionType::InteractWhenStopped);
  c.registry->interactionTime = 1.0f;
  c.registry->assistantSlot = desk->transform();
  c.registry->progressBar = Bar(*registryGo, "Registry Bar");
  c.registry->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(&exit);

  auto parcelsGo = Child("ParcelOutput", *c.root, Vector3(4.0f, 0.0f, 0.0f));
  auto parcelsLine = Line(*parcelsGo, "ParcelOutput", 2, [](int i) { return Vector3(0.0f, 0.0f, 1.5f + 1.6f * static_cast<float>(i)); });
  c.pile = Pile("ParcelOutput Money", *parcelsGo, Vector3(2.0f, 0.0f, -1.0f));
  c.parcels = parcelsGo->AddComponent<CF::CF_ParselOutputSpot>();
  c.parcels->actorsHolder = parcelsLine;
  c.parcels->incomeProvider = c.pile;
  c.parcels->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(&exit)};
  c.parcels->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(&exit);
  auto pack = StepOn<Steps::AutoWaitTime_InteractionBehavior>(*parcelsGo, "Pack");
  pack->interactionTime = 1.5f;
  pack->useProgressBar = false;
  auto pay = StepOn<Steps::AddIncome_InteractionBehavior>(*parcelsGo, "Pay");
  pay->workPlace = c.parcels;
  pay->income = kFactoryParcelIncome;
  auto findExit = StepOn<Steps::GetNextPlace_InteractionBehavior>(*parcelsGo, "FindExit");
  auto leave = StepOn<Steps::ActorLeave_InteractionBehavior>(*parcelsGo, "Leave");
  leave->workPlace = c.parcels;
  leave->useGetter = true;
  leave->getter = findExit;
  c.parcels->possibleInteractionChain = {{"pack", {pack, pay, findExit, leave}}};

  // Registered customers go on to be packed; a VIP skips no step here, so both routes lead there.
  c.registry->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(c.parcels.get())};
  c.registry->VIPNextPlaces = c.registry->nextPlaces;
  return c;
}

void BuildFactoryScene(Engine::Scene) {
  // ---- A hall of 28 by 32 metres between two walls; customers who paid leave on the right.
  auto [queue, location, rooms, exit] =
      BuildLocationBase({"FactoryGround", Vector3(28.0f, 1.0f, 32.0f), {"FactoryWallLeft", "FactoryWallRight"},
                         &ClothingFactoryBusinessData(), "CF_Clothing_Factory_Location", Vector3(10.0f, 0.0f, -13.0f)});

  auto site = GameObject::Create("Site");
  // The workshop's line along the back wall: cotton, looms, cutter, sewing machine.
  auto workshop = Child("WorkshopLine", *site, Vector3(0.0f, 0.0f, 6.0f));
  workshop->SetActive(false);
  SupplyShelf(*workshop, "CottonSupply", Vector3(-12.0f, 1.0f, 0.0f), CottonData(), 4, 1.0f, Vector3(0.0f, -1.0f, -1.8f));
  auto loomRoot = Child("LoomCorner", *workshop, Vector3(-7.0f, 0.0f, 0.0f));
  Loom loom = BuildLoom(*loomRoot);
  auto cutterRoot = Child("CutterCorner", *workshop, Vector3(-1.5f, 0.0f, 0.0f));
  auto cutterStuff = TwoLevelStuff(*cutterRoot, "CF_Cutter", kFactoryParcelIncome, kFactoryParcelIncome);
  auto cutter = BuildCutter(*cutterRoot, cutterStuff);
  auto sewingRoot = Child("SewingCorner", *workshop, Vector3(3.0f, 0.0f, 0.0f));
  auto sewing = BuildSewing(*sewingRoot);

  // The dye shop on the right: the powder shelf and the mixer behind the dyeing machine.
  auto dyeShop = Child("DyeShopLine", *site, Vector3(9.0f, 0.0f, 6.0f));
  dyeShop->SetActive(false);
  auto dyer = BuildDyer(*dyeShop);
  auto mixerRoot = Child("MixerCorner", *dyeShop, Vector3(0.0f, 0.0f, 5.0f));
  auto mixer = BuildMixer(*mixerRoot);
  SupplyShelf(*mixerRoot, "PowderSupply", Vector3(3.5f, 1.0f, 0.0f), BluePowderData(), 4, 1.0f, Vector3(0.0f, -1.0f, -1.8f));

  // The stands in the middle of the hall, the counter in front of them.
  Counter counter = BuildCounter(*site, Vector3(-2.0f, 0.0f, -6.0f), *exit);
  Stand whiteStand = BuildStand(*site, "WhiteStand", Vector3(-6.0f, 0.0f, -1.0f), WhiteShirtData());
  Stand blueStand = BuildStand(*site, "BlueStand", Vector3(6.0f, 0.0f, -1.0f), BlueShirtData());
  for (Stand* s : {&whiteStand, &blueStand}) {
    s->place->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(counter.registry.get())};
    // A VIP's purchase needs no registration: it goes straight to be packed.
    s->place->VIPNextPlaces = {Ptr<Core::Interactable::InteractablePlace>(counter.parcels.get())};
  }

  // Each machine makes what the next one or a stand asks for, and only then asks for its inputs.
  for (const auto& place : loom.places) place->receptCheckPlaces = {cutter->gameObject()};
  cutter->receptCheckPlaces = {sewing->gameObject()};
  sewing->receptCheckPlaces = {whiteStand.root, dyer->gameObject()};
  mixer->receptCheckPlaces = {dyer->gameObject()};
  dyer->receptCheckPlaces = {blueStand.root};

  // Where goods nobody asks for any more go, so the hands are free for the next load.
  Ptr<GameObject> bin(BuildTrashCan(*site, "Bin", Vector3(0.0f, 0.0f, 1.0f))->gameObject());
  for (const auto& root : {workshop, dyeShop, counter.root, whiteStand.root, blueStand.root, bin}) root->SetActive(true);

  auto workshopRoom = BuildRoom(*site, "Workshop", Vector3(-3.0f, 0.0f, 1.0f), Vector3(20.0f, 1.0f, 16.0f),
                                {workshop, counter.root, whiteStand.root, bin}, "CF_Room_Workshop");
  workshopRoom->upgradableStuff = {loom.stuff, cutterStuff};
  auto dyeRoom = BuildRoom(*site, "DyeShop", Vector3(9.0f, 0.0f, 5.0f), Vector3(8.0f, 1.0f, 16.0f),
                           {dyeShop, blueStand.root}, "CF_Room_DyeShop");
  rooms->rooms = {workshopRoom, dyeRoom};
  // A stand put up with its room is a free place the customer spawner hears of.
  for (auto [room, stand] : {std::pair{workshopRoom, whiteStand.place}, std::pair{dyeRoom, blueStand.place}})
    room->builder->OnBuildComplete().Add([stand](Core::IBuildedCallbackOwner*) {
      if (stand) stand->InvokeOnSlotAvailableForEditorEvents();
    });

  // ---- Customers come in at the door on the left and go to any stand with room; they start once
  // the looms stand.
  CustomerSpawn customers = BuildCustomerSpawn(Vector3(-10.0f, 0.0f, -13.0f));
  customers.autoSpawn->startPlaces = {whiteStand.place.get(), blueStand.place.get()};
  customers.autoSpawn->firstSpawnRandomDelay = Engine::Vector2(0.5f, 1.0f);
  customers.autoSpawn->spawnRandomDelay = Engine::Vector2(2.0f, 4.0f);
  customers.autoSpawn->triggerType = Core::Spawners::AutoActorSpawn::TriggerType::UpgradableStuff;
  customers.autoSpawn->nameBoard = loom.stuff;
  customers.root->SetActive(true);

  // ---- Spend areas, under the progress manager that finds them; each stands by what it buys.
  auto progressGo = Child("Progress", *location);
  progressGo->AddComponent<Core::Locations::ProgressManager>();
  auto area = [&](const char* id, Vector3 at, bool open) { return BuildSpendArea(*progressGo, FactoryAreaData(id), at, open); };
  auto workshopArea = area(kFactoryAreaWorkshop, Vector3(-4.0f, 0.0f, -10.0f), true);
  workshopArea->onComplete.Add([workshopRoom] {
    if (workshopRoom) workshopRoom->StartBuilding();
  });
  auto dyeShopArea = area(kFactoryAreaDyeShop, Vector3(10.0f, 0.0f, -4.0f), false);
  dyeShopArea->onComplete.Add([dyeRoom] {
    if (dyeRoom) dyeRoom->StartBuilding();
  });
  area(kFactoryAreaLoomUpgrade, Vector3(-11.0f, 0.0f, 1.0f), false)->onComplete.Add([stuff = loom.stuff] {
    if (stuff) stuff->StartUpgrade();
  });

  // ---- The hero's arrival inside the door, another point to come back to, and the door to the city.
  Arrival arrival = BuildArrival(LocationKey::CF_Clothing_Factory, Vector3(0.0f, 0.0f, -11.0f));
  Root("PlayerSpawnPoint_Workshop", Vector3(0.0f, 0.0f, 0.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  CityGate(kFactoryCityEntrance, Vector3(0.0f, 0.0f, -14.5f), Vector3(3.0f, 2.0f, 1.0f));

  // The location is known before its areas read it; rooms start after the areas are laid out.
  // The first steps start once the rooms have, so a resumed list finds the workshop standing.
  auto tutorial = BuildFactoryTutorial({*workshopArea, *loomRoot->transform(), *whiteStand.root->transform(), *dyeShopArea});
  queue->manualAwakeOwnersEditor = {arrival.analytics, location, progressGo, customers.root, arrival.spawnPoints,
                                    arrival.spawn, tutorial};
  queue->manualStartOwnersEditor = {progressGo, location, arrival.spawn, tutorial};
  // The list's overlay, live once the location wakes.
  queue->manualAwakeScriptableOwnersEditor.push_back(TutorialUnmaskUIProviderAsset());
  AddLocationSetup(*queue, {.businessTasks = true, .taskCompass = true});
}

}  // namespace

const std::vector<std::string>& FactoryAreaIds() {
  static const std::vector<std::string> ids = AreaIds(kAreas);
  return ids;
}

SpendAreaData& FactoryAreaData(const std::string& id) { return AreaData(kAreas, id); }

void AddFactorySpendAreas(Core::Businesses::AllSpendAreaData& areas) { AddAreas(kAreas, areas); }

Infrastructure::Services::LocationData ClothingFactoryLocationData() {
  return LocationRow(LocationKey::CF_Clothing_Factory, kFactoryScene, "Clothing Factory", "CF_Clothing_Factory_Splash");
}

void RegisterClothingFactory() { Engine::SceneManager::Register(kFactoryScene, BuildFactoryScene); }

}  // namespace Content
