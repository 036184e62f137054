/*
 * Builds the post office: its parcel kinds, trucks, spend areas and the whole scene.
 * RegisterPostOffice hands the products, the two truck templates and the scene builder to the
 * engine; the scene builder then looks the trucks up by name. Parcels take two ways through the
 * hall: coloured ones from the intake truck over the shelves to the output counter, packed ones
 * from the input counter and the benches over one shared tray to the dispatch truck. Most objects
 * are made asleep, wired to each other and woken only when their fields are set, so the order of
 * steps in the scene builder matters. Paid areas then decide when the builders show each piece.
 */
#include "content/PostOffice.h"

#include <functional>
#include <memory>
#include <string>

#include "content/Businesses.h"
#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "content/LocationParts.h"
#include "content/LocationSetup.h"
#include "content/Progression.h"
#include "content/PushCart.h"
#include "content/TutorialScreens.h"
#include "content/VenueTutorialLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/SplinePath.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/MoveFakeItemFromCharacterToHolder_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SpawnAndAddItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInArea_InteractionBehavior.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/Locations/PO_PostOffice/ColorParcelItemSpawner.h"
#include "game/Core/Locations/PO_PostOffice/OutputParcelStorage.h"
#include "game/Core/Locations/PO_PostOffice/OutputParcelTrack.h"
#include "game/Core/Locations/PO_PostOffice/PO_ActorSpawnerHelper.h"
#include "game/Core/Locations/PO_PostOffice/PO_FragileParcelBoxParselingAnimation_InteractionBehavior.h"
#include "game/Core/Locations/PO_PostOffice/PO_FragileParcelBoxResetAnimation_InteractionBehavior.h"
#include "game/Core/Locations/PO_PostOffice/PO_ParcelBoxParselingAnimation_InteractionBehavior.h"
#include "game/Core/Locations/PO_PostOffice/PO_ParcelBoxResetAnimation_InteractionBehavior.h"
#include "game/Core/Locations/PO_PostOffice/PO_ParselInputSpot.h"
#include "game/Core/Locations/PO_PostOffice/PO_ParselOutputSpot.h"
#include "game/Core/Locations/PO_PostOffice/PO_ParselPackingSpot.h"
#include "game/Core/Locations/PO_PostOffice/ParcelTrack.h"
#include "game/Core/Locations/PO_PostOffice/ParcelTrackMoveController.h"
#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnSetup.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"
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
namespace PO = Core::Locations::PO_PostOffice;
namespace Steps = Core::Interactable::InteractionBehavior;

namespace {

// ---- The parcel kinds.

constexpr ProductLook kGreenParcel{"Items/GreenParcel", "GreenParcel", ItemType::GreenParselBox, 0.35f};
// The two coloured kinds travel only from the intake truck over the shelves to the customer at the
// output counter.
constexpr ProductLook kPurpleParcel{"Items/PurpleParcel", "PurpleParcel", ItemType::PurpleParselBox, 0.35f};
// Packed and fragile parcels are what the tray and the dispatch truck accept.
constexpr ProductLook kPackedParcel{"Items/PackedParcel", "PackedParcel", ItemType::ParselBox, 0.35f};
constexpr ProductLook kFragileParcel{"Items/FragileParcel", "FragileParcel", ItemType::FragileParselBox, 0.4f};
// Goods that customers bring to the benches. The plain bench turns ItemToPack into a packed
// parcel, the other one turns FragileItemToPack into a fragile parcel.
constexpr ProductLook kItemToPack{"Items/ItemToPack", "ItemToPack", ItemType::SmallItemToParsel, 0.2f};
constexpr ProductLook kFragileItemToPack{"Items/FragileItemToPack", "FragileItemToPack", ItemType::FragileItemToParsel, 0.25f};

// Names under which RegisterPostOffice registers the trucks and BuildPostOfficeScene finds them
// again.
constexpr const char* kIntakeTruck = "PostOffice/IntakeTruck";
constexpr const char* kDispatchTruck = "PostOffice/DispatchTruck";

// ---- The progression.

const AreaRow kAreas[] = {
    {kPostOfficeAreaHall, 120, 0.5f, {4, 12}, {kPostOfficeAreaPacking, kPostOfficeAreaDispatch}},
    {kPostOfficeAreaPacking, 160, 0.6f, {5, 15}, {kPostOfficeAreaFragile}},
    {kPostOfficeAreaDispatch, 180, 0.6f, {5, 15}, {}},
    {kPostOfficeAreaFragile, 400, 0.7f, {8, 20}, {}},
};

// ---- Layout: a hall of 30 by 40 metres. The hero comes in at the south gate; the counters stand
// in a row across the middle with their queues to the south; the shelves, the dock of the
// incoming trucks (east) and the dispatch dock (west) are at the north wall.

constexpr float kCounterZ = 4.0f;
// A dock is the point where a truck stands. The hero's zone for it lies 3.5 further south, at z
// 12.5 for both docks.
const Vector3 kIntakeDock(10.0f, 0.0f, 16.0f);
const Vector3 kDispatchDock(-9.0f, 0.0f, 16.0f);
const Vector3 kCustomersGate(-4.0f, 0.0f, -18.0f);
const Vector3 kExitGate(8.0f, 0.0f, -17.0f);
const Vector3 kPushCartHomeAt(12.0f, 0.0f, 3.0f);

// A transfer point whose zone has an object of its own: the truck points hide the zone between
// trucks, which must not switch off the point itself.
Ptr<ItemProvider> DockProvider(GameObject& parent, const std::string& name, ProviderType type, Vector3 at, Vector3 size) {
  // The provider sits on the outer object and its floor area on a child, which can be hidden
  // alone.
  auto go = Child(name, parent, at);
  // Asleep while the component is added and its fields are set, so that it wakes with its area and
  // type in place.
  go->SetActive(false);
  auto zone = Child(name + " Zone", *go);
  auto provider = go->AddComponent<ItemProvider>();
  provider->interactableArea = FloorArea(*zone, size, InteractableArea::InteractionType::InteractWhenTriggered);
  provider->providerType = type;
  go->SetActive(true);
  return provider;
}

// A dock road: trucks back from 18 metres north of the dock to it and leave from it to the side.
struct Road {
  // The two path pieces of a road and the creator that names them as start and end.
  Ptr<Core::TrafficSystem::PathCreator> creator;
  Ptr<Core::TrafficSystem::PathNode> enter;
  Ptr<Core::TrafficSystem::PathNode> exit;
};

// The sign of `sideways` picks the side for leaving. The intake dock at (10, 0, 16) with 20 gets a
// way in between z 16 and z 34 and a way out to x 30; the dispatch dock at x -9 with -20 leaves to
// x -29.
Road BuildRoad(const std::string& name, Vector3 dock, float sideways) {
  auto root = Root(name, Vector3(0.0f));
  // The root stands at the origin, so waypoints written in scene coordinates are also right as
  // coordinates under it.
  auto piece = [&root](const std::string& part, Vector3 from, Vector3 to) {
    auto node = Child(part, *root)->AddComponent<Core::TrafficSystem::PathNode>();
    node->path = std::make_shared<Engine::SmoothPath>(std::vector<Engine::SmoothPath::Waypoint>{{from, 0.0f}, {to, 0.0f}});
    return node;
  };
  Road road;
  // Written from the dock outwards like the way out, although trucks come in the other way; the
  // first waypoint is therefore where the truck stands.
  road.enter = piece(name + " In", dock, dock + Vector3(0.0f, 0.0f, 18.0f));
  road.exit = piece(name + " Out", dock, dock + Vector3(sideways, 0.0f, 0.0f));
  road.creator = root->AddComponent<Core::TrafficSystem::PathCreator>();
  road.creator->startNode = road.enter;
  road.creator->endNode = road.exit;
  return road;
}

// A box truck: a cargo space of `slots` cells accepting `filter` and two rear doors that swing
// out; an outgoing one is the template kind the dispatch dock takes.
void BuildTruck(GameObject& root, int slots, const std::vector<ItemType>& filter, bool outgoing) {
  // Runs inside the truck templates' builders. The kind of truck is chosen only at the end; cargo
  // and doors are the same for both.
  root.AddComponent<PO::ParcelTrackMoveController>();
  auto cargo = Cells(root.name() + " Cargo", root, Vector3(-0.4f, 1.0f, -1.0f), slots);
  cargo->inputItemsFilter = filter;
  // Gives the hinge and a target for its open position. The target is a child at the hinge's own
  // place and differs only in its turn, so it describes the open door relative to the closed one.
  auto door = [&root](const std::string& side, float x, float yaw) {
    auto hinge = Child(side + "Door", root, Vector3(x, 1.2f, -2.4f));
    auto open = Child(side + "DoorOpen", *hinge);
    open->transform()->SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
    return std::pair{Ptr<Engine::Transform>(hinge->transform()), Ptr<Engine::Transform>(open->transform())};
  };
  // Mirrored values: the left door turns by -100 degrees and the right one by 100, so both swing
  // away from the middle.
  auto [left, leftOpen] = door("Left", -0.9f, -100.0f);
  auto [right, rightOpen] = door("Right", 0.9f, 100.0f);
  // The two branches have different component types, so the outgoing one is converted to the base
  // type first. The lines below then set the shared fields once for both.
  Ptr<PO::ParcelTrack> truck = outgoing ? Ptr<PO::ParcelTrack>(root.AddComponent<PO::OutputParcelTrack>().get())
                                        : root.AddComponent<PO::ParcelTrack>();
  truck->itemHolder = cargo;
  truck->leftDoor = left;
  truck->leftDoorOpenTarget = leftOpen;
  truck->rightDoor = right;
  truck->rightDoorOpenTarget = rightOpen;
}

// A parcel shelf of six cells for one kind: parcels go on from the south side and are taken off
// from the north side.
Ptr<ItemHolder> BuildShelf(GameObject& parent, const std::string& name, ItemType kind, Vector3 at) {
  // The cells start 1 to the left of and 1 above the given place, and the zones undo that with (1,
  // -1). For the green shelf at (-1, 0, 14) the cells start at (-2, 1, 14), the input zone lies at
  // (-1, 0, 12.4) and the output zone at (-1, 0, 15.6).
  auto shelf = Cells(name, parent, at + Vector3(-1.0f, 1.0f, 0.0f), 6);
  // Exactly one kind is let in, which keeps the colours apart.
  shelf->inputItemsFilter = {kind};
  Provider(*shelf, ProviderType::Input, Vector3(1.0f, -1.0f, -1.6f), Vector3(2.2f, 2.0f, 1.2f));
  Provider(*shelf, ProviderType::Output, Vector3(1.0f, -1.0f, 1.6f), Vector3(2.2f, 2.0f, 1.2f));
  return shelf;
}

// Puts each step on a child object of its own under the owner. While the owner sleeps the step
// sleeps too, so its fields can be set after this returns.
template <class T>
Ptr<T> StepOn(GameObject& owner, const std::string& name) {
  return Child(name, owner)->AddComponent<T>();
}

// A counter or bench: its queue of three to the south, the worker's zone behind it to the north
// and its money pile beside the queue. Its steps are added by the caller, then it is woken.
struct Counter {
  // Handles that the step helpers below share: Serve uses the zone, Pay the pile, Leave the place,
  // and all of them hang their steps under the root.
  Ptr<GameObject> root;
  Ptr<Core::Interactable::ChainedInteractablePlace> place;
  Ptr<InteractableArea> workerZone;
  Ptr<Core::Income::IncomeHolder> pile;
};

// Spot must be a kind of ChainedInteractablePlace with the fields set below. The result keeps only
// the base type, which is enough for the chain and the next places.
template <class Spot>
Counter BuildCounter(GameObject& parent, const std::string& name, float x) {
  Counter c;
  c.root = Child(name, parent, Vector3(x, 0.0f, kCounterZ));
  // The caller still has to add the chain, so the root stays asleep until the end of the wiring in
  // BuildPostOfficeScene.
  c.root->SetActive(false);
  // Places stand 1.6 apart, starting 1.2 south of the counter: offsets -1.2, -2.8 and -4.4, which
  // is z 2.8, 1.2 and -0.4 in the hall.
  auto line = Line(*c.root, name, 3, [](int i) { return Vector3(0.0f, 0.0f, -1.2f - 1.6f * static_cast<float>(i)); });
  auto zoneGo = Child(name + " WorkerZone", *c.root, Vector3(0.0f, 0.0f, 1.8f));
  // This zone uses the stopped mode, while the docks' zones use the triggered one. Serve waits on
  // this same area.
  c.workerZone = FloorArea(*zoneGo, Vector3(2.0f, 2.0f, 1.2f), InteractableArea::InteractionType::InteractWhenStopped);
  c.pile = Pile(name + " Money", *c.root, Vector3(1.0f, 0.0f, -3.5f));
  auto place = c.root->AddComponent<Spot>();
  place->actorsHolder = line;
  place->interactableArea = c.workerZone;
  place->incomeProvider = c.pile;
  // A hired helper is sent to the same spot where the hero would stand.
  place->assistantPoint = zoneGo->transform();
  c.place = Ptr<Core::Interactable::ChainedInteractablePlace>(place.get());
  return c;
}

// The worker serves the customer for `seconds` while standing in the zone.
Ptr<Steps::WaitTimeInArea_InteractionBehavior> Serve(Counter& c, float seconds) {
  // Each call makes a new step on the counter's own worker zone. The zone stays visible and there
  // is no progress bar.
  auto wait = StepOn<Steps::WaitTimeInArea_InteractionBehavior>(*c.root, "Serve");
  wait->interactableArea = c.workerZone;
  wait->isHideInteractableArea = false;
  wait->useProgressBar = false;
  wait->interactionTime = seconds;
  return wait;
}

// The income lands on the counter's own pile, the one BuildCounter also gave to the place as its
// income provider.
Ptr<Steps::AddIncome_InteractionBehavior> Pay(Counter& c, uint64_t income) {
  auto pay = StepOn<Steps::AddIncome_InteractionBehavior>(*c.root, "Pay");
  pay->incomeSource = Steps::AddIncome_InteractionBehavior::IncomeSource::IncomeHolder;
  pay->incomeHolder = c.pile;
  pay->income = income;
  return pay;
}

// Belongs at the end of a chain, because the steps before it still need the customer at the
// counter. It is tied to the counter's place, so BuildCounter must have run.
Ptr<Steps::ActorLeave_InteractionBehavior> Leave(Counter& c) {
  auto leave = StepOn<Steps::ActorLeave_InteractionBehavior>(*c.root, "Leave");
  leave->workPlace = Ptr<Core::Interactable::InteractablePlace>(c.place.get());
  return leave;
}

// Takes the customer's item of the kind off its hands.
Ptr<Steps::RemoveItem_InteractionBehavior> TakeFromCustomer(Counter& c, ItemData& kind) {
  // Removes a fixed kind, which has to be the one that the spawner helper gives to customers of
  // this counter. The output counter does not use this; its hand-over removes whatever kind was
  // drawn.
  auto take = StepOn<Steps::RemoveItem_InteractionBehavior>(*c.root, "TakeFromCustomer");
  take->removeSource = Core::Interactable::Enums::RemoveItemSource::FromActor;
  take->isUseGenerateItemBehavior = false;
  take->itemDataToRemove = Ptr<ItemData>(&kind);
  return take;
}

// Adds a newly made item straight to the holder instead of to a character. The kind must be one
// the tray's filter lets in.
Ptr<Steps::SpawnAndAddItem_InteractionBehavior> PutOnTray(Counter& c, ItemHolder& tray, ItemData& kind) {
  auto put = StepOn<Steps::SpawnAndAddItem_InteractionBehavior>(*c.root, "PutOnTray");
  put->addMode = Steps::SpawnAndAddItem_InteractionBehavior::AddMode::Holder;
  put->itemsHolderBase = Ptr<Core::InteractableItems::ItemHolderBase>(&tray);
  put->isUseGenerateItemBehavior = false;
  put->itemDataToSpawn = Ptr<ItemData>(&kind);
  return put;
}

// A bare child without components, used as a moving piece or as a target for one.
Ptr<Engine::Transform> Part(GameObject& parent, const std::string& name, Vector3 at) {
  return Ptr<Engine::Transform>(Child(name, parent, at)->transform());
}

// The plain bench's box: two flaps, a tape strip and the dispenser that runs over it.
std::pair<Ptr<PO::PO_ParcelBoxResetAnimation_InteractionBehavior>, Ptr<PO::PO_ParcelBoxParselingAnimation_InteractionBehavior>>
PlainPackingSteps(Counter& c) {
  // Returns the step that resets the box first and the packing step second. The caller puts the
  // first before the serving and the second after it.
  auto& bench = *Child("Bench", *c.root, Vector3(0.0f, 1.0f, 0.4f));
  auto box = Part(bench, "Box", Vector3(0.0f));
  // Flaps and tape are children of the box and go along when it moves; the dispenser belongs to
  // the bench and stays behind.
  auto& boxGo = *box->gameObject();
  auto reset = StepOn<PO::PO_ParcelBoxResetAnimation_InteractionBehavior>(*c.root, "NewBox");
  reset->box = box;
  auto pack = StepOn<PO::PO_ParcelBoxParselingAnimation_InteractionBehavior>(*c.root, "Pack");
  pack->box = box;
  pack->boxLeftDoor = Part(boxGo, "LeftFlap", Vector3(-0.2f, 0.2f, 0.0f));
  // The target lies exactly where the flap does and differs only in its turn: 100 degrees on the
  // left, -100 on the right.
  pack->boxLeftDoorTarget = Part(boxGo, "LeftFlapOpen", Vector3(-0.2f, 0.2f, 0.0f));
  pack->boxLeftDoorTarget->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 100.0f));
  pack->boxRightDoor = Part(boxGo, "RightFlap", Vector3(0.2f, 0.2f, 0.0f));
  pack->boxRightDoorTarget = Part(boxGo, "RightFlapOpen", Vector3(0.2f, 0.2f, 0.0f));
  pack->boxRightDoorTarget->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -100.0f));
  pack->scoth = Part(boxGo, "Tape", Vector3(0.0f, 0.25f, 0.0f));
  pack->provessTapeHolder = Part(bench, "Dispenser", Vector3(-0.6f, 0.3f, 0.0f));
  // The dispenser rests 0.6 to the left, and this target is right above the middle of the box.
  pack->provessTapeHolderTarget = Part(bench, "DispenserOverBox", Vector3(0.0f, 0.4f, 0.0f));
  return {reset, pack};
}

// The fragile bench's box: a lid that swings open and foam in its bottom and over the goods.
std::pair<Ptr<PO::PO_FragileParcelBoxResetAnimation_InteractionBehavior>,
          Ptr<PO::PO_FragileParcelBoxParselingAnimation_InteractionBehavior>>
FragilePackingSteps(Counter& c) {
  // Same order of the returned pair as for the plain bench, so both benches can build their chains
  // alike.
  auto& bench = *Child("Bench", *c.root, Vector3(0.0f, 1.0f, 0.4f));
  auto box = Part(bench, "Box", Vector3(0.0f));
  auto& boxGo = *box->gameObject();
  // Reset and pack get the same lid and the same open target, so the one closes what the other has
  // opened.
  auto lid = Part(boxGo, "Lid", Vector3(0.0f, 0.3f, 0.0f));
  auto lidOpen = Part(boxGo, "LidOpen", Vector3(0.4f, 0.3f, 0.0f));
  lidOpen->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 120.0f));
  auto foam = [&boxGo](const std::string& name, float y) {
    auto parent = Child(name, boxGo, Vector3(0.0f, y, 0.0f));
    // Six pieces in two rows of three: the remainder gives the column and the whole division the
    // row. Piece 4 is at x 0.08 * 1 - 0.08 = 0 and z 0.08 * 1 = 0.08.
    for (int i = 0; i < 6; ++i)
      Child(name + std::to_string(i), *parent, Vector3(0.08f * static_cast<float>(i % 3) - 0.08f, 0.0f, 0.08f * static_cast<float>(i / 3)));
    return Ptr<Engine::Transform>(parent->transform());
  };
  auto reset = StepOn<PO::PO_FragileParcelBoxResetAnimation_InteractionBehavior>(*c.root, "NewBox");
  reset->box = box;
  reset->boxDoor = lid;
  reset->boxDoorOpenTarget = lidOpen;
  // The bottom foam goes to the reset step and the upper foam to the packing step, which has to
  // cover the goods.
  reset->downFoamParrent = foam("BottomFoam", 0.05f);
  auto pack = StepOn<PO::PO_FragileParcelBoxParselingAnimation_InteractionBehavior>(*c.root, "Pack");
  pack->box = box;
  pack->boxDoor = lid;
  pack->boxDoorOpenTarget = lidOpen;
  pack->upperFoamParrent = foam("UpperFoam", 0.22f);
  return {reset, pack};
}

// What a building of the hall shows, with the stars it sends out.
Ptr<Core::StuffBuilder> Builder(GameObject& parent, const std::string& id, const std::vector<Ptr<GameObject>>& shows,
                                int stars) {
  // The list names the roots to show, not their parts, so whatever hangs under a root comes with
  // it. The id doubles as the object's name and must differ between builders.
  auto go = Child(id, parent);
  auto builder = go->AddComponent<Core::StuffBuilder>();
  builder->uniqueID = id;
  builder->starsCount = stars;
  builder->objectsToShow = shows;
  // The objects start from a scale of zero.
  builder->startScale = Vector3(0.0f);
  AddStarsSpawner(*go);
  return builder;
}

// Works in phases: make sleeping roots, wire them, make the builders, wake the roots, then add
// customers, areas and the arrival, and fill the queue last. A reference can only be set once its
// target has been made, so pieces can't be moved freely between phases.
void BuildPostOfficeScene(Engine::Scene) {
  auto queue = BuildSceneEntry();
  // ---- A hall of 30 by 40 metres; customers walk its navigation mesh.
  BuildFencedLot("PostOfficeGround", Engine::Vector2(30.0f, 40.0f));
  auto [location, rooms] = BuildLocationRoot(PostOfficeBusinessData(), "PO_Post_Office_Location");
  // Four leaving points 1.5 apart, from x 8 to x 12.5.
  auto exit = BuildExit(kExitGate, 4, [](int i) { return Vector3(1.5f * static_cast<float>(i), 0.0f, 0.0f); });
  // The same object under its base type, as the lists of next places need it. The despawn fields
  // take `exit` itself.
  Ptr<Core::Interactable::InteractablePlace> exitPlace(exit.get());

  auto site = GameObject::Create("Site");

  // ---- The shelves and the dock of the incoming trucks.
  auto storeRoot = Child("Store", *site);
  // Stays asleep because the intake dock gets its owner only after the builders are made, far
  // below.
  storeRoot->SetActive(false);
  auto green = BuildShelf(*storeRoot, "GreenShelf", ItemType::GreenParselBox, Vector3(-1.0f, 0.0f, 14.0f));
  auto purple = BuildShelf(*storeRoot, "PurpleShelf", ItemType::PurpleParselBox, Vector3(3.0f, 0.0f, 14.0f));
  auto intakeRoad = BuildRoad("IntakeRoad", kIntakeDock, 20.0f);
  auto intakeGo = Child(kPostOfficeIntake, *storeRoot, kIntakeDock);
  auto intake = intakeGo->AddComponent<PO::ColorParcelItemSpawner>();
  // The provider is a sibling of the intake object, not a child, so its place is the dock plus an
  // offset and not the offset alone.
  intake->itemsProvider = DockProvider(*storeRoot, "IntakeDock", ProviderType::Output,
                                       kIntakeDock + Vector3(0.0f, 0.0f, -3.5f), Vector3(3.0f, 2.0f, 1.5f));
  intake->assistantPoint = intake->itemsProvider->transform();
  intake->pathCreator = intakeRoad.creator;
  intake->enterNode = intakeRoad.enter;
  intake->exitNode = intakeRoad.exit;
  intake->trackPrefabSettings = {{"", Engine::Template::Find(kIntakeTruck)}};
  // A further colour needs an entry here, a shelf of its own below since each shelf accepts one
  // kind, a place in the intake truck's filter in RegisterPostOffice and a weight in the colours
  // asset of the output counter.
  intake->posibleItemToSpawn = {Ptr<ItemData>(&GreenParcelItemData()), Ptr<ItemData>(&PurpleParcelItemData())};
  intake->controllItemsHolder = {green, purple};

  // ---- The counters, left to right: output, input, plain and fragile packing.
  Counter output = BuildCounter<PO::PO_ParselOutputSpot>(*site, kPostOfficeOutputCounter, -10.0f);
  {
    // The customer asks for a parcel of one colour; the hero brings it from the shelf onto the
    // counter and hands it over.
    auto counterTop = Cells(std::string(kPostOfficeOutputCounter) + " Top", *output.root, Vector3(0.0f, 1.0f, 0.4f), 1);
    // Beside the worker's zone and not in it: both are 2 wide, and this one is centred 2.2 to the
    // right, so the worker's reaches to 1.0 and this begins at 1.2. Putting the parcel down and
    // serving are thus two separate spots.
    Provider(*counterTop, ProviderType::Input, Vector3(2.2f, -1.0f, 1.4f), Vector3(2.0f, 2.0f, 1.2f));
    // Two equal weights of 10 give each colour an even chance. The filler belongs to the asset,
    // which is shared by name.
    auto& colours = ContentAssets::Current().Get<Core::Generation::ItemData_WeightedGenerator>(
        "PO_ParcelColours", [](Core::Generation::ItemData_WeightedGenerator& generator) {
          generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&GreenParcelItemData()), 10.0f);
          generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&PurpleParcelItemData()), 10.0f);
        });
    // One draw feeds both the request and the hand-over, so the parcel taken off the counter is of
    // the colour the customer asked for. Two separate draws could differ.
    auto draw = StepOn<Steps::GenerateItem_InteractionBehavior>(*output.root, "DrawColour");
    draw->itemType_WeightedGenerator = Ptr<Core::Generation::ItemData_WeightedGenerator>(&colours);
    auto need = StepOn<Steps::NeedItem_InteractionBehavior>(*output.root, "NeedParcel");
    need->generatedNeedItem = draw;
    need->itemsHolder = counterTop;
    need->assistantPoint = Ptr<Engine::Transform>(counterTop->transform());
    auto handOver = StepOn<Steps::RemoveItem_InteractionBehavior>(*output.root, "HandOver");
    handOver->itemsHolderBase = counterTop;
    handOver->itemToRemove = draw;
    output.place->nextPlaces = {exitPlace};
    output.place->despawnPlace = exit;
    // The order carries the meaning: draw a colour, wait for that parcel, serve for a second, take
    // it away, then pay and let the customer go.
    output.place->possibleInteractionChain = {
        {"collect", {draw, need, Serve(output, 1.0f), handOver, Pay(output, kPostOfficeCounterIncome), Leave(output)}}};
  }

  // Packed parcels wait on the tray by the benches for the dispatch trucks.
  auto trayRoot = Child("Tray", *site);
  // The tray is made before the input counter and the benches because their steps point to it. It
  // wakes with the other roots below.
  trayRoot->SetActive(false);
  auto tray = Cells(kPostOfficePackedParcels, *trayRoot, Vector3(3.0f, 1.0f, 9.0f), 6);
  // Both packed kinds, the same two that the dispatch truck's filter lists. A kind allowed here
  // but not there could not leave the hall by truck.
  tray->inputItemsFilter = {ItemType::ParselBox, ItemType::FragileParselBox};
  // There is only a zone for taking off; parcels get onto the tray through the steps of the
  // counters.
  Provider(*tray, ProviderType::Output, Vector3(1.0f, -1.0f, 1.6f), Vector3(2.4f, 2.0f, 1.2f));

  Counter input = BuildCounter<PO::PO_ParselInputSpot>(*site, kPostOfficeInputCounter, -5.0f);
  {
    // The customer hands in a parcel ready to go: it jumps onto the tray.
    auto onTray = StepOn<Steps::MoveFakeItemFromCharacterToHolder_InteractionBehavior>(*input.root, "OntoTray");
    onTray->targetHolder = tray;
    onTray->fakeItemData = Ptr<ItemData>(&PackedParcelItemData());
    input.place->nextPlaces = {exitPlace};
    input.place->despawnPlace = exit;
    input.place->possibleInteractionChain = {
        {"send", {Serve(input, 1.0f), onTray, TakeFromCustomer(input, PackedParcelItemData()),
                  Pay(input, kPostOfficeCounterIncome), Leave(input)}}};
  }

  Counter plain = BuildCounter<PO::PO_ParselPackingSpot>(*site, kPostOfficePlainPacking, 0.0f);
  {
    // newBox and pack are already children of the counter; here they only get their places in the
    // chain.
    auto [newBox, pack] = PlainPackingSteps(plain);
    plain.place->nextPlaces = {exitPlace};
    plain.place->despawnPlace = exit;
    // The box is made ready before the worker arrives, so the half second of serving begins at an
    // open box. After the packing the customer's goods are removed, and a packed parcel appears on
    // the tray in their stead.
    plain.place->possibleInteractionChain = {
        {"pack", {newBox, Serve(plain, 0.5f), pack, TakeFromCustomer(plain, ItemToPackItemData()),
                  PutOnTray(plain, *tray, PackedParcelItemData()), Pay(plain, kPostOfficeCounterIncome), Leave(plain)}}};
  }

  Counter fragile = BuildCounter<PO::PO_ParselPackingSpot>(*site, kPostOfficeFragilePacking, 5.0f);
  {
    auto [newBox, pack] = FragilePackingSteps(fragile);
    fragile.place->nextPlaces = {exitPlace};
    fragile.place->despawnPlace = exit;
    // The same chain as at the plain bench with the fragile kinds: FragileItemToPack is taken and
    // a fragile parcel goes onto the common tray.
    fragile.place->possibleInteractionChain = {
        {"pack", {newBox, Serve(fragile, 0.5f), pack, TakeFromCustomer(fragile, FragileItemToPackItemData()),
                  PutOnTray(fragile, *tray, FragileParcelItemData()), Pay(fragile, kPostOfficeCounterIncome),
                  Leave(fragile)}}};
  }

  // ---- The dispatch dock.
  auto dispatchRoot = Child("DispatchDock", *site);
  dispatchRoot->SetActive(false);
  auto dispatchRoad = BuildRoad("DispatchRoad", kDispatchDock, -20.0f);
  auto dispatchGo = Child(kPostOfficeDispatch, *dispatchRoot, kDispatchDock);
  // Asleep in its own right besides the sleeping root; it is switched on below, after its owner
  // has been set.
  dispatchGo->SetActive(false);
  auto dispatch = dispatchGo->AddComponent<PO::OutputParcelStorage>();
  dispatch->itemsProvider = DockProvider(*dispatchRoot, "DispatchLoading", ProviderType::Input,
                                         kDispatchDock + Vector3(0.0f, 0.0f, -3.5f), Vector3(3.0f, 2.0f, 1.5f));
  dispatch->assistantPoint = dispatch->itemsProvider->transform();
  // At (-6.5, 0, 9), well south of the loading zone, so loading and collecting the money don't
  // mix.
  dispatch->incomeHolder = Pile("DispatchMoney", *dispatchRoot, kDispatchDock + Vector3(2.5f, 0.0f, -7.0f));
  dispatch->pathCreator = dispatchRoad.creator;
  dispatch->enterNode = dispatchRoad.enter;
  dispatch->exitNode = dispatchRoad.exit;
  // Filled first and then copied into the list, so all of its fields have to be set before that
  // line.
  PO::ParcelTrackIncomeSettingsPart van;
  van.partID = "van";
  van.trackPrefab = Engine::Template::Find(kDispatchTruck);
  van.onFillTrackIncome = kPostOfficeFullTruckBonus;
  van.onSpawnNextCarTimeout = 3.0f;
  dispatch->trackPrefabs = {van};
  // Names the same two kinds that the truck's cargo accepts. A kind added to the truck needs a
  // price here as well.
  dispatch->carFillParcelSettings = {{ItemType::ParselBox, kPostOfficeParcelCost, 1},
                                     {ItemType::FragileParselBox, kPostOfficeFragileParcelCost, 1}};

  // ---- What the areas build.
  auto storeBuilder = Builder(*site, "PO_Store_Builder", {storeRoot}, 2);
  auto outputBuilder = Builder(*site, "PO_OutputCounter_Builder", {output.root}, 2);
  // Store and output counter need no area of their own: they go up when the hall reaches the
  // Complete stage. The other three wait for their paid areas.
  for (const auto& builder : {storeBuilder, outputBuilder}) {
    builder->isAutoBuildOnRoomBuilded = true;
    builder->roomBuildStage = Core::RoomBuildStage::Complete;
  }
  // The tray comes with the input counter and the plain bench. The fragile bench uses the tray too
  // but does not show it, which works because the fragile area follows the packing area in kAreas.
  auto packingBuilder = Builder(*site, "PO_Packing_Builder", {trayRoot, input.root, plain.root}, 3);
  auto dispatchBuilder = Builder(*site, "PO_Dispatch_Builder", {dispatchRoot}, 3);
  auto fragileBuilder = Builder(*site, "PO_FragilePacking_Builder", {fragile.root}, 4);
  // Set only here because the builder needs the finished roots and the dock needs the builder; the
  // sleeping roots are what makes this late step possible.
  intake->buildedCallbackOwner = Ptr<Core::IBuildedCallbackOwner>(storeBuilder.get());
  dispatch->buildedCallbackOwner_editor = Ptr<GameObject>(dispatchBuilder->gameObject());
  // Its root is still asleep, so this does not wake the dock yet; it wakes with the root on the
  // next line.
  dispatchGo->SetActive(true);
  for (auto* root : {&storeRoot, &trayRoot, &dispatchRoot}) (*root)->SetActive(true);
  // The last wiring step for the counters: chains, next places and builders are all set, so the
  // places wake complete.
  for (Counter* c : {&output, &input, &plain, &fragile}) c->root->SetActive(true);

  auto hall = BuildRoom(*site, "Hall", Vector3(0.0f, 0.0f, 8.0f), Vector3(28.0f, 1.0f, 20.0f), {}, "PO_Room_Hall");
  // All five are listed, also those that are built by paid areas, so that the room knows
  // everything that belongs to it.
  hall->stuffBuilders = {storeBuilder, outputBuilder, packingBuilder, dispatchBuilder, fragileBuilder};
  rooms->rooms = {hall};

  // ---- Customers come in at the south-west gate and go to whichever counter or bench has room;
  // what they bring depends on where they go first.
  auto customersGo = Root("Customers", kCustomersGate);
  // Kept asleep until spawner, automatic spawning and helper are filled in.
  customersGo->SetActive(false);
  auto spawnPoint = Child("Customers Spawn Point", *customersGo);
  auto spawner = customersGo->AddComponent<Core::Spawners::ActorSpawner>();
  spawner->spawnPointsParent = customersGo->transform();
  spawner->spawnPoints = {spawnPoint->transform()};
  spawner->actorsPresetsData = Ptr<Core::ActorsPresetsData>(&ActorsPresets());
  spawner->actorTemplate = CustomerTemplate();
  auto autoSpawn = customersGo->AddComponent<Core::Spawners::AutoActorSpawn>();
  // All four are possible first goals, including those that are built only later.
  for (Counter* c : {&output, &input, &plain, &fragile}) autoSpawn->startPlaces.emplace_back(c->place.get());
  autoSpawn->firstSpawnRandomDelay = Engine::Vector2(0.5f, 1.0f);
  autoSpawn->spawnRandomDelay = Engine::Vector2(1.5f, 3.0f);
  // Spawning is tied to the builder of the output counter, the one counter that goes up with the
  // hall and needs no further area.
  autoSpawn->triggerType = Core::Spawners::AutoActorSpawn::TriggerType::StuffBuilder;
  autoSpawn->stuffBuilder = outputBuilder;
  auto bringing = customersGo->AddComponent<PO::PO_ActorSpawnerHelper>();
  auto brings = [](Counter& c, ItemData& kind) {
    return PO::PO_ActorSpawnerHelper::AddItemsDependsFromPlacePart{
        Ptr<Core::Interactable::InteractablePlace>(c.place.get()), {}, {{"", {Ptr<ItemData>(&kind)}}}};
  };
  // The output counter has no entry, since its customers come to collect and arrive with empty
  // hands. For the others the kind must equal the one that the counter's TakeFromCustomer removes,
  // or the chain would look for an item nobody brought.
  bringing->possibleAddItemsToActor = {brings(input, PackedParcelItemData()), brings(plain, ItemToPackItemData()),
                                       brings(fragile, FragileItemToPackItemData())};
  customersGo->SetActive(true);

  // ---- Spend areas, under the progress manager that finds them.
  auto progressGo = Child("Progress", *location);
  // Every spend area is made under this object, which is how the manager finds them.
  progressGo->AddComponent<Core::Locations::ProgressManager>();
  auto area = [&progressGo](const char* id, Vector3 at, bool open) {
    return BuildSpendArea(*progressGo, PostOfficeAreaData(id), at, open);
  };
  // Only the hall's area is open at the start. The others begin closed and follow the order in
  // kAreas: the hall leads to packing and dispatch, and packing leads to the fragile bench.
  auto hallArea = area(kPostOfficeAreaHall, Vector3(0.0f, 0.0f, -8.0f), true);
  auto packingArea = area(kPostOfficeAreaPacking, Vector3(-4.0f, 0.0f, -8.0f), false);
  auto dispatchArea = area(kPostOfficeAreaDispatch, Vector3(4.0f, 0.0f, -8.0f), false);
  auto fragileArea = area(kPostOfficeAreaFragile, Vector3(8.0f, 0.0f, -8.0f), false);
  // Paying starts the room, not a builder; the store and the output counter then follow through
  // their automatic building. The handle is captured by value and tested, since the callback can
  // run long after this method has ended.
  hallArea->onComplete.Add([hall] {
    if (hall) hall->StartBuilding();
  });
  // Each callback captures its own copy of the builder, so the three areas don't end up sharing
  // the last one.
  for (auto [paid, builder] : {std::pair{packingArea, packingBuilder}, std::pair{dispatchArea, dispatchBuilder},
                               std::pair{fragileArea, fragileBuilder}})
    paid->onComplete.Add([builder] {
      if (builder) builder->Build();
    });

  // ---- The push cart parked by the east wall, out of the way between the counters and the dock
  // (content/PushCart.cpp).
  BuildPushCart(kPushCartHomeAt, 0.0f);

  // ---- The hero's arrival inside the south gate, where the way back to the city starts.
  auto [analytics, spawnPoints, spawn] = BuildArrival(LocationKey::PO_Post_Office, Vector3(0.0f, 0.0f, -15.0f));
  // A second spawn point in the middle of the hall, besides the arrival at the gate.
  Root("PlayerSpawnPoint_Hall", Vector3(0.0f, 0.0f, 8.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  // The zone reaches from z -19.8 to -18.8 and the hero arrives at z -15, so arriving does not set
  // off the way back.
  CityGate(kPostOfficeCityEntrance, Vector3(0.0f, 0.0f, -19.3f), Vector3(3.0f, 2.0f, 1.0f));

  // The first steps start once the rooms have, so a resumed list finds the hall standing.
  auto tutorial = BuildPostOfficeTutorial({*hallArea, *intake, *intake->itemsProvider->transform(), *dispatchArea, *dispatch,
                                           *dispatch->itemsProvider->transform()});
  // The order counts: the location wakes before the progress object, while in the list of starts
  // below the progress object comes first. The tutorial is last in both.
  queue->manualAwakeOwnersEditor = {analytics, location, progressGo, customersGo, spawnPoints, spawn, tutorial};
  queue->manualStartOwnersEditor = {progressGo, location, spawn, tutorial};
  // The list's overlay, live once the post office wakes.
  queue->manualAwakeScriptableOwnersEditor.push_back(TutorialUnmaskUIProviderAsset());
  // Comes after the two assignments above because they replace their lists whole and would drop
  // entries added before them.
  AddLocationSetup(*queue, {.businessTasks = false});
}

}  // namespace

// The ids in the order of the table, collected once and then returned by reference.
const std::vector<std::string>& PostOfficeAreaIds() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> list;
    for (const AreaRow& row : kAreas) list.emplace_back(row.id);
    return list;
  }();
  return ids;
}

// Looks the id up in kAreas, so the data of an area always comes from its row there.
SpendAreaData& PostOfficeAreaData(const std::string& id) { return AreaData(kAreas, id); }

// Files each area under its id; an entry that already has this id is replaced.
void AddPostOfficeSpendAreas(Core::Businesses::AllSpendAreaData& areas) {
  for (const AreaRow& row : kAreas) areas.allSpendAreaDataMap[row.id] = Ptr<SpendAreaData>(&PostOfficeAreaData(row.id));
}

// These accessors tie each kind to its look. Scene, steps and spawner all go through them, so they
// speak of the same item data.
ItemData& GreenParcelItemData() { return ProductData(kGreenParcel); }
ItemData& PurpleParcelItemData() { return ProductData(kPurpleParcel); }
ItemData& PackedParcelItemData() { return ProductData(kPackedParcel); }
ItemData& FragileParcelItemData() { return ProductData(kFragileParcel); }
ItemData& ItemToPackItemData() { return ProductData(kItemToPack); }
ItemData& FragileItemToPackItemData() { return ProductData(kFragileItemToPack); }

// Returned by value, so the caller can change its copy. The scene name is the constant
// RegisterPostOffice registers the builder under; the two must stay the same for the location to
// load.
Infrastructure::Services::LocationData PostOfficeLocationData() {
  Infrastructure::Services::LocationData office;
  office.locationKey = LocationKey::PO_Post_Office;
  office.sceneBuildName = kPostOfficeScene;
  office.locationName = "Post Office";
  auto splash = std::make_shared<Engine::UI::Sprite>();
  splash->name = "PO_Post_Office_Splash";
  office.locationSplash = splash;
  return office;
}

// Has to run before the scene is loaded, since the scene builder looks up both truck templates.
void RegisterPostOffice() {
  // Lists all six looks by hand; a new parcel kind has to be added here too, besides its accessor.
  for (const ProductLook* look : {&kGreenParcel, &kPurpleParcel, &kPackedParcel, &kFragileParcel, &kItemToPack, &kFragileItemToPack})
    RegisterProduct(*look);
  // The lambdas capture nothing and use only constants, so the templates can build trucks at any
  // later time. This one takes the two shelf colours.
  Engine::Template::Register(kIntakeTruck, [](GameObject& root) {
    root.SetName("ParcelTruck");
    BuildTruck(root, kPostOfficeIntakeTruckSlots, {ItemType::GreenParselBox, ItemType::PurpleParselBox}, false);
  });
  Engine::Template::Register(kDispatchTruck, [](GameObject& root) {
    root.SetName("DispatchTruck");
    // The last argument makes it an outgoing truck with the OutputParcelTrack component, the kind
    // the dispatch dock works with.
    BuildTruck(root, kPostOfficeDispatchTruckSlots, {ItemType::ParselBox, ItemType::FragileParselBox}, true);
  });
  Engine::SceneManager::Register(kPostOfficeScene, BuildPostOfficeScene);
}

}  // namespace Content
