/*
 * Assembles business location scenes out of game objects and components: small helpers make zones,
 * cells and slots, and larger builders combine them into rooms, seats, shelves, bins, exits and
 * car arrivals. Items pass through an ItemProvider zone into or out of an ItemHolder's cells,
 * while customers stand in the slots of an ActorHolder and run through a chain of steps. Several
 * builders keep an object inactive while its components are wired and activate it afterwards, so
 * that nothing wakes with empty references. Spend areas are shared assets found by id, linked into
 * a graph from a table of rows.
 */
#include "content/LocationParts.h"

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruck.h"
#include "content/Customers.h"
#include "content/LocationSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"
#include "game/Core/Businesses/RoomBuilder.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnSetup.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"
#include "content/Customers.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"

#include <memory>
#include <utility>

#include "content/Progression.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/ItemData.h"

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

Ptr<GameObject> Root(const std::string& name, Vector3 at) {
  auto go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  return go;
}

// The box is raised by half its height because a collider is centred on its object: a size.y of 2
// gives a centre at 1, so the zone reaches from 0 to 2 above the object. The object itself
// therefore has to stand at floor level. Only characters of type Player set the zone off.
Ptr<InteractableArea> FloorArea(GameObject& go, Vector3 size, InteractableArea::InteractionType type) {
  auto box = go.AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(Vector3(0.0f, size.y * 0.5f, 0.0f));
  box->SetIsTrigger(true);
  auto area = go.AddComponent<InteractableArea>();
  area->interactionType = type;
  area->interactableCharacters = Core::Characters::CharacterType::Player;
  return area;
}

// Slots are listed in index order. With a count of 3 a row has cells at x 0, 0.4 and 0.8, and a
// stack has them at y 0, 0.25 and 0.5. A count of 0 gives a holder without cells.
Ptr<ItemHolder> Cells(const std::string& name, GameObject& parent, Vector3 at, int count, bool stacked) {
  auto go = Child(name, parent, at);
  auto holder = go->AddComponent<ItemHolder>();
  for (int i = 0; i < count; ++i) {
    const float step = static_cast<float>(i);
    auto cell = Child(name + "_slot", *go, stacked ? Vector3(0.0f, 0.25f * step, 0.0f) : Vector3(0.4f * step, 0.0f, 0.0f));
    holder->slots.push_back(cell->AddComponent<Core::InteractableItems::ItemSlot>());
  }
  return holder;
}

// The zone and the provider share one object here, so hiding that object stops both; ZonedProvider
// keeps them apart. Callers pick Input for handing items in and Output for taking them out.
Ptr<ItemProvider> Provider(ItemHolder& holder, ProviderType type, Vector3 at, Vector3 size) {
  auto go = GameObject::Create(holder.gameObject()->name() + " Provider");
  // Inactive until the area and the type are set, so the provider does not wake half wired.
  go->SetActive(false);
  go->transform()->SetParent(holder.transform(), false);
  // The offset is added to the holder's position, so for a holder raised above the floor it needs
  // a negative y to bring the zone back down.
  go->transform()->SetPosition(holder.transform()->position() + at);
  auto provider = go->AddComponent<ItemProvider>();
  provider->interactableArea = FloorArea(*go, size, InteractableArea::InteractionType::InteractWhenTriggered);
  provider->providerType = type;
  go->SetActive(true);
  // The holder is told of the provider last, once its area and type are in place and it is active.
  holder.AddProvider(provider.get());
  return provider;
}

Ptr<Core::Interactions::ActorHolder> Line(GameObject& parent, const std::string& name, int count,
                                          const std::function<Vector3(int)>& slotAt) {
  auto line = Child(name + " Slots", parent);
  for (int i = 0; i < count; ++i)
    Child(name + " Slot" + std::to_string(i), *line, slotAt(i))->AddComponent<Core::Interactions::ActorSlot>();
  // The holder component goes on after the slots exist, since it looks for them as it wakes; added
  // before the loop to an active object, it would find none.
  return line->AddComponent<Core::Interactions::ActorHolder>();
}

// Only the x and z of the size are read, as the heights are fixed. Floor, walls and stuff each get
// a parent of their own, which the builder is handed separately.
Ptr<Core::Room> BuildRoom(GameObject& parent, const std::string& name, Vector3 at, Vector3 size,
                          const std::vector<Ptr<GameObject>>& stuff, const std::string& saveId) {
  auto go = Child(name, parent, at);
  auto builder = go->AddComponent<Core::RoomBuilder>();
  builder->buildStartPoint = go->transform();
  builder->floorParent = Child("Floor", *go)->transform();
  builder->wallsParent = Child("Walls", *go)->transform();
  builder->stuffParent = Child("Stuff", *go)->transform();
  for (int x = 0; x < 2; ++x)
    for (int z = 0; z < 2; ++z) {
      // Four tiles cover the floor, each centred in its quarter. For a size of 8 by 6 the centres
      // are at x -2 and 2 and z -1.5 and 1.5, and each tile is scaled to 4 by 3, so they meet
      // without gaps.
      auto tile = Child("Tile", *builder->floorParent->gameObject(),
                        Vector3((static_cast<float>(x) - 0.5f) * size.x * 0.5f, 0.0f, (static_cast<float>(z) - 0.5f) * size.z * 0.5f));
      tile->transform()->SetLocalScale(Vector3(size.x * 0.5f, 0.05f, size.z * 0.5f));
    }
  // Walls stand on the two x sides only and run the full depth in z; the other two sides stay
  // open.
  for (float side : {-1.0f, 1.0f}) {
    auto wall = Child("Wall", *builder->wallsParent->gameObject(), Vector3(side * size.x * 0.5f, 0.5f, 0.0f));
    wall->transform()->SetLocalScale(Vector3(0.1f, 1.0f, size.z));
  }
  // The true keeps each object where it already stands in the scene, so callers place the stuff
  // before handing it over and its position is not reread as an offset from the room.
  for (const auto& held : stuff) held->transform()->SetParent(builder->stuffParent.get(), true);
  // Runs after tiles, walls and stuff have been put under their parents, so the search has the
  // complete room to look through.
  builder->FindAllBuildingGroups();
  auto room = go->AddComponent<Core::Room>();
  room->builder = builder;
  room->saveData.uniqueID = saveId;
  return room;
}

// The data's uniqueID also names the objects, so it must be filled in before this call. The area
// keeps pointing at the caller's data, which therefore has to outlive it.
Ptr<SpendArea> BuildSpendArea(GameObject& parent, SpendAreaData& data, Vector3 at, bool open) {
  auto go = Child(data.uniqueID, parent, at);
  auto zone = Child(data.uniqueID + " Zone", *go);
  auto area = go->AddComponent<SpendArea>();
  area->areaData = Ptr<SpendAreaData>(&data);
  area->saveData.isEnabled = open;
  // The zone sits on a child object and reacts when the hero stops in it, not on mere entry as the
  // item zones do, so walking across does not start a payment.
  area->interactableArea = FloorArea(*zone, Vector3(2.0f, 2.0f, 2.0f), InteractableArea::InteractionType::InteractWhenStopped);
  area->currencyPrefab = Engine::Template::Find(kBillTemplate);
  area->cost.type = Infrastructure::Currencies::CurrencyType::BlueMoney;
  AddSpendAreaCompanions(*area);
  return area;
}

// Both the rows and the ids they open must be sound: the table may not be empty, as its front row
// is read, and every id in a next list must be a row of the same table, as the lookup's result is
// used unchecked. For a table where A opens B and C, asking for C makes A, links A to B and C in
// both directions, then returns C.
SpendAreaData& AreaData(std::span<const AreaRow> rows, const std::string& id) {
  auto& assets = ContentAssets::Current();
  // Compares the text of the ids, not their addresses, and gives null for an id the table lacks.
  // With a repeated id the first row wins.
  auto rowOf = [rows](const std::string& wanted) -> const AreaRow* {
    for (const AreaRow& row : rows)
      if (wanted == row.id) return &row;
    return nullptr;
  };
  // Asks the asset store by id, so repeated calls for a row give the same object; the links below
  // rely on that, as they keep the addresses.
  auto make = [&assets](const AreaRow& row) -> SpendAreaData& {
    return assets.Get<SpendAreaData>(row.id, [&row](SpendAreaData& area) {
      area.uniqueID = row.id;
      area.openCost = row.openCost;
      area.moneyCasePercent = row.moneyCasePercent;
      area.minMaxGemOpenCost = row.gems;
    });
  };
  // The graph is linked once, when the first area is made.
  SpendAreaData& first = make(rows.front());
  // A filled next list on the first area is the mark that the graph has been linked, so the
  // table's first row has to open at least one area.
  if (first.nextAreas.empty()) {
    for (const AreaRow& row : rows)
      for (const char* next : row.next) {
        SpendAreaData& from = make(row);
        // Makes the target if it has not been asked for yet, so rows may refer to areas further
        // down the table.
        SpendAreaData& to = make(*rowOf(next));
        from.nextAreas.emplace_back(&to);
        to.prewAreas.emplace_back(&from);
      }
  }
  // An id outside the table still yields an area, but one with only its id set: no price, gems or
  // links are given to it here.
  if (const AreaRow* row = rowOf(id)) return make(*row);
  return assets.Get<SpendAreaData>(id, [&id](SpendAreaData& area) { area.uniqueID = id; });
}

// The entry point comes first, then the ground and walls, and the navigation mesh only after their
// colliders exist, because it is built from them.
LocationBase BuildLocationBase(const LocationBaseDesc& desc) {
  LocationBase base;
  base.queue = BuildSceneEntry();

  auto ground = GameObject::Create(desc.ground);
  auto floor = ground->AddComponent<Engine::BoxCollider>();
  floor->SetSize(desc.size);
  // Lowered by half its thickness so that the top of the ground lies at y 0, whatever size.y is.
  floor->SetCenter(Vector3(0.0f, -0.5f * desc.size.y, 0.0f));
  std::vector<GameObject*> walkable = {ground.get()};
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    auto wall = GameObject::Create(desc.walls[i]);
    // Walls are 1 thick and pushed out by half of that, so their inner faces line up with the
    // ground's edges. A ground 20 wide has walls centred at x -10.5 and 10.5, covering 10 to 11 on
    // each side.
    wall->transform()->SetPosition(Vector3(side * (0.5f * desc.size.x + 0.5f), 1.0f, 0.0f));
    wall->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1.0f, 2.0f, desc.size.z));
    walkable.push_back(wall.get());
  }
  BuildStreetNavMesh(walkable);

  // The names bind by the order of LocationRoot's fields, object and then rooms, so reordering
  // that struct affects this line.
  auto [location, rooms] = BuildLocationRoot(*desc.business, desc.saveId);
  base.location = location;
  base.rooms = rooms;
  // Slot offsets count from the exit itself: 0, -2 and -4 along x.
  base.exit = BuildExit(desc.exitAt, 3, [](int i) { return Vector3(-2.0f * static_cast<float>(i), 0.0f, 0.0f); });
  return base;
}

std::vector<std::string> AreaIds(std::span<const AreaRow> rows) {
  std::vector<std::string> ids;
  for (const AreaRow& row : rows) ids.emplace_back(row.id);
  return ids;
}

void AddAreas(std::span<const AreaRow> rows, Core::Businesses::AllSpendAreaData& areas) {
  // Goes through AreaData, so listing the table also makes and links its areas. An entry already
  // in the map under the same id is replaced.
  for (const AreaRow& row : rows) areas.allSpendAreaDataMap[row.id] = Ptr<SpendAreaData>(&AreaData(rows, row.id));
}

Infrastructure::Services::LocationData LocationRow(LocationKey key, const char* scene, const char* name,
                                                   const std::string& splash) {
  Infrastructure::Services::LocationData row;
  row.locationKey = key;
  row.sceneBuildName = scene;
  row.locationName = name;
  // The sprite carries only its name; no image is attached to it here.
  auto sprite = std::make_shared<Engine::UI::Sprite>();
  sprite->name = splash;
  row.locationSplash = sprite;
  return row;
}

Ptr<GameObject> CityGate(const std::string& name, Vector3 at, Vector3 size) {
  auto gate = Root(name, at);
  auto toCity = gate->AddComponent<Core::Locations::LocationLoadTrigger>();
  toCity->locationToLoad = LocationKey::CT_City;
  toCity->interactableArea = FloorArea(*gate, size, InteractableArea::InteractionType::InteractWhenTriggered);
  return gate;
}

// The default point's object is not part of the returned Arrival; the setup's defaultSpawnPoint is
// the reference to it.
Arrival BuildArrival(LocationKey location, Vector3 defaultPoint) {
  Arrival arrival;
  auto point = Root("PlayerSpawnPoint", defaultPoint)->AddComponent<Core::Locations::PlayerSpawnpoint>();
  arrival.spawnPoints = GameObject::Create("PlayerSpawnPointsHelper");
  arrival.spawnPoints->AddComponent<Core::Locations::PlayerSpawnPointsHelper>();
  arrival.analytics = GameObject::Create("LocationAnalyticsHelper");
  arrival.analytics->AddComponent<Infrastructure::Services::LocationAnalyticsHelper>();
  arrival.spawn = GameObject::Create("PlayerSpawnSetup");
  auto setup = arrival.spawn->AddComponent<Core::Locations::PlayerSpawnSetup>();
  setup->currentLocationKey = location;
  setup->defaultSpawnPoint = point;
  return arrival;
}

Ptr<Infrastructure::InitializationQueue> BuildSceneEntry() {
  auto entry = GameObject::Create("SceneEntryPoint");
  auto entryPoint = entry->AddComponent<Infrastructure::SceneEntryPoint>();
  auto queue = entry->AddComponent<Infrastructure::InitializationQueue>();
  entryPoint->initializationQueue = queue;
  return queue;
}

// Puts the fences just outside the ground: a size.x of 20 gives x -10.5 and 10.5, so a fence 1
// thick starts exactly at the edge.
void BuildFencedLot(const std::string& name, Engine::Vector2 size) {
  BuildFencedLot(name, size, {-(size.x * 0.5f + 0.5f), size.x * 0.5f + 0.5f});
}

// The y of the size is the depth along z, not a height. Each fence spans that full depth and joins
// the ground in the navigation mesh; with an empty list only the ground does.
void BuildFencedLot(const std::string& name, Engine::Vector2 size, const std::vector<float>& fenceXs) {
  auto ground = GameObject::Create(name);
  auto paving = ground->AddComponent<Engine::BoxCollider>();
  paving->SetSize(Vector3(size.x, 1.0f, size.y));
  paving->SetCenter(Vector3(0.0f, -0.5f, 0.0f));
  std::vector<GameObject*> walkable = {ground.get()};
  for (float x : fenceXs) {
    auto fence = GameObject::Create(name + " Fence");
    fence->transform()->SetPosition(Vector3(x, 1.0f, 0.0f));
    fence->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1.0f, 2.0f, size.y));
    walkable.push_back(fence.get());
  }
  BuildStreetNavMesh(walkable);
}

LocationRoot BuildLocationRoot(Core::Businesses::BusinessData& business, const std::string& saveId) {
  LocationRoot root;
  root.object = GameObject::Create("Location");
  auto controller = root.object->AddComponent<Core::Locations::LocationController>();
  controller->businessData = Ptr<Core::Businesses::BusinessData>(&business);
  controller->saveData.uniqueID = saveId;
  root.rooms = root.object->AddComponent<Core::Businesses::RoomsController>();
  controller->roomsController = root.rooms;
  return root;
}

// The slots are made under the inactive exit, and the exit is activated only after it has its
// line, so it never wakes without places to send customers to.
Ptr<Core::Interactable::DespawnPlace> BuildExit(Vector3 at, int slots, const std::function<Vector3(int)>& slotAt) {
  auto exitGo = Root("Exit", at);
  exitGo->SetActive(false);
  auto exitLine = Line(*exitGo, "Exit", slots, slotAt);
  auto exit = exitGo->AddComponent<Core::Interactable::DespawnPlace>();
  exit->actorsHolder = exitLine;
  exitGo->SetActive(true);
  return exit;
}

Ptr<ItemProvider> ZonedProvider(ItemHolder& holder, ProviderType type, Vector3 at, Vector3 size) {
  auto go = GameObject::Create(holder.gameObject()->name() + " Provider");
  go->SetActive(false);
  go->transform()->SetParent(holder.transform(), false);
  go->transform()->SetPosition(holder.transform()->position() + at);
  auto provider = go->AddComponent<ItemProvider>();
  // The zone's child is given no offset of its own, so it stands at the provider, in the same
  // place Provider would put it.
  provider->interactableArea =
      FloorArea(*Child(go->name() + " Zone", *go), size, InteractableArea::InteractionType::InteractWhenTriggered);
  provider->providerType = type;
  go->SetActive(true);
  holder.AddProvider(provider.get());
  return provider;
}


// The root serves as the parent of spawn points and also carries both spawning components, so
// activating that one object wakes them together.
CustomerSpawn BuildCustomerSpawn(Vector3 at) {
  CustomerSpawn parts;
  parts.root = Root("Customers", at);
  parts.root->SetActive(false);
  parts.spawnPoint = Child("Customers Spawn Point", *parts.root);
  auto spawner = parts.root->AddComponent<Core::Spawners::ActorSpawner>();
  spawner->spawnPointsParent = parts.root->transform();
  spawner->spawnPoints = {parts.spawnPoint->transform()};
  spawner->actorsPresetsData = Engine::Ptr<Core::ActorsPresetsData>(&ActorsPresets());
  spawner->actorTemplate = CustomerTemplate();
  parts.autoSpawn = parts.root->AddComponent<Core::Spawners::AutoActorSpawn>();
  return parts;
}

// Builds levels 1 and 2 with one entry per style. An income of 5 and an upgraded income of 12 give
// three entries paying 5 at level 1 and three paying 12 at level 2, so the style chosen never
// alters the income.
Engine::Ptr<Core::UpgradableStuff> TwoLevelStuff(GameObject& owner, const std::string& id, uint64_t income,
                                                 uint64_t upgradedIncome) {
  auto stuff = owner.AddComponent<Core::UpgradableStuff>();
  stuff->uniqueID = id;
  stuff->defaultLevel = 1;
  for (auto [number, pays] : {std::pair{1, income}, std::pair{2, upgradedIncome}}) {
    auto level = std::make_shared<Core::StuffUpgrade>();
    level->level = number;
    for (StyleType style : {StyleType::Style_1, StyleType::Style_2, StyleType::Style_3})
      level->settings.push_back({style, pays, 0, nullptr});
    stuff->upgrades.push_back(level);
  }
  return stuff;
}

Engine::Ptr<Core::StuffBuilder> ShowingBuilder(GameObject& builderGo, const std::string& id, int stars,
                                               const Engine::Ptr<GameObject>& shown) {
  auto builder = builderGo.AddComponent<Core::StuffBuilder>();
  builder->uniqueID = id;
  builder->starsCount = stars;
  builder->objectsToShow = {shown};
  builder->startScale = Vector3(0.0f);
  AddStarsSpawner(builderGo);
  return builder;
}

// Shell and lid both hang under the body, so the body can be scaled as a whole while the lid turns
// by itself.
Engine::Ptr<Core::Interactable::TrashCan> BuildTrashCan(GameObject& parent, const std::string& name, Vector3 at) {
  auto go = Child(name, parent, at);
  go->SetActive(false);
  auto body = Child(name + "_Body", *go);
  auto shell = Child(name + "_Shell", *body);
  auto lid = Child(name + "_Lid", *body, Vector3(0.0f, 0.9f, 0.0f));
  // The cell is 0.8 up, and the zone's offset takes the 0.8 off again to reach the floor. In an
  // unturned bin the zone is centred at z -1.2 with a depth of 1.2, so it covers -1.8 to -0.6 and
  // stays clear of the bin's centre.
  auto holder = Cells(name + "_Items", *go, Vector3(0.0f, 0.8f, 0.0f), 1);
  // The zone in front, on the side the hero comes from.
  auto provider = Provider(*holder, ProviderType::Input, Vector3(0.0f, -0.8f, -1.2f), Vector3(1.5f, 2.0f, 1.2f));
  auto can = go->AddComponent<Core::Interactable::TrashCan>();
  can->itemsHolder = holder;
  // The can shares the provider's zone instead of having a second one, so the can and the
  // hand-over respond to the same footprint.
  can->interactableArea = Ptr<InteractableArea>(provider->InteractableArea());
  can->canParent = body->transform();
  can->canBody = shell->transform();
  can->canLid = lid->transform();
  can->lidTargetRotation = Vector3(-80.0f, 0.0f, 0.0f);
  can->openScale = Vector3(1.1f);
  can->closeScale = Vector3(1.0f);
  can->assistantPoint = Ptr<Engine::Transform>(provider->transform());
  go->SetActive(true);
  return can;
}

// Spawner and refill are added to the holder's own object, and the holder must already have its
// cells, as those are what gets filled. The refill works through the spawner, which knows the
// holder and the item template.
Engine::Ptr<Core::InteractableItems::Items::AutoItemSpawn> Refill(ItemHolder& holder, const ItemData& kind, float delay,
                                                                  bool announce) {
  auto spawner = holder.gameObject()->AddComponent<Core::InteractableItems::Items::ItemSpawner>();
  spawner->itemsHolder = Ptr<ItemHolder>(&holder);
  spawner->itemTemplate = kind.itemTemplate;
  spawner->spawnAllAtStart = true;
  spawner->invokeItemAvailable = announce;
  auto refill = holder.gameObject()->AddComponent<Core::InteractableItems::Items::AutoItemSpawn>();
  refill->itemsSpawner = spawner;
  refill->spawnDelay = delay;
  return refill;
}

// The name suffix and the height match the bar BuildOrderingSeat makes for its own seats; change
// both together to keep the bubbles alike.
Engine::Ptr<Core::UI::ProgressBar> OrderBar(GameObject& seat, const std::string& name) {
  return BubbleBar(seat, name + " OrderBar", 2.3f);
}

}  // namespace Content

#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemSpawner.h"

namespace Content {

// The output zone and the assistant's point use the same front offset, both measured from the
// holder. A shelf raised 0.5 above the floor needs a front.y of -0.5 for its zone to stand on the
// ground.
Ptr<Core::InteractableItems::Items::AutoItemSpawn> SupplyShelf(GameObject& parent, const std::string& name, Vector3 at,
                                                               ItemData& kind, int cells, float delay, Vector3 front) {
  auto holder = Cells(name, parent, at, cells, true);
  auto refill = Refill(*holder, kind, delay);
  Provider(*holder, ProviderType::Output, front, Vector3(1.4f, 2.0f, 1.5f));
  refill->assistantPoint = Child(name + " AssistantPoint", *holder->gameObject(), front)->transform();
  return refill;
}

}  // namespace Content

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GetNextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveAllItemsFromHolder_InteractionBehavior.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Content {

Ptr<Core::UI::ProgressBar> BubbleBar(GameObject& owner, const std::string& name, float height) {
  return BubbleBar(owner, name, Vector3(0.0f, height, 0.0f));
}

Ptr<Core::UI::ProgressBar> BubbleBar(GameObject& owner, const std::string& name, Vector3 at) {
  auto go = Child(name, owner, at);
  auto bar = go->AddComponent<Core::UI::ProgressBar>();
  auto content = Child(name + " Content", *go);
  // Only the content is hidden. The bar component stays on the active outer object, so it can
  // still run and show the content when needed; fill and icon sit under the content and appear
  // with it.
  content->SetActive(false);
  bar->content = content->AddComponent<Engine::UI::CanvasGroup>();
  bar->fillBar = Child(name + " Fill", *content)->AddComponent<Engine::UI::Image>();
  bar->icon = Child(name + " Icon", *content)->AddComponent<Engine::UI::Image>();
  return bar;
}

// Builds the parts first, then the steps, then the chain. With one step from afterServed the
// customer goes through eight: order, wait, that step, stay, finish, pay, find exit, leave. One
// slot and one cell mean one customer and one item at a time.
Ptr<Core::Interactable::ChainedInteractablePlace> BuildOrderingSeat(GameObject& parent, const OrderingSeatDesc& desc) {
  namespace Steps = Core::Interactable::InteractionBehavior;
  auto go = Child(desc.name, parent, desc.at);
  // Puts each step on a child object of its own, named after the seat and the step. The step type
  // cannot be deduced from the arguments, hence the explicit template call at each use.
  auto step = [&go]<class T>(const char* name) { return Child(go->name() + " " + name, *go)->AddComponent<T>(); };
  auto line = Line(*go, desc.name, 1, [](int) { return Vector3(0.0f); });
  auto plate = Cells(desc.name + " Tray", *go, desc.plateAt, 1);
  auto serve = Provider(*plate, ProviderType::Input, desc.serveAt, desc.serveSize);
  auto seat = go->AddComponent<Core::Interactable::ChainedInteractablePlace>();
  seat->actorsHolder = line;
  seat->incomeProvider = Ptr<Core::Income::IncomeHolder>(desc.pile);
  seat->upgradableStuff = desc.stuff;
  // The exit is listed as the only next place and is also the despawn place, so the customer has a
  // single way to go.
  seat->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(desc.exit)};
  seat->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(desc.exit);

  auto order = step.template operator()<Steps::GenerateItem_InteractionBehavior>("Order");
  order->itemType_WeightedGenerator = Ptr<Core::Generation::ItemData_WeightedGenerator>(desc.orders);
  auto wait = step.template operator()<Steps::NeedItem_InteractionBehavior>("WaitOrder");
  // The wait reads what is needed from the order step, so the order has to come before it in the
  // chain.
  wait->generatedNeedItem = order;
  wait->itemsHolder = plate;
  wait->progressBar = BubbleBar(*go, desc.name + " OrderBar", 2.3f);
  wait->assistantPoint = serve->transform();
  std::vector<Ptr<Steps::InteractionBehaviorBase>> chain = {order, wait};
  // The function is optional, and calling an empty std::function throws, hence the check.
  if (desc.afterServed)
    for (auto& own : desc.afterServed(*go)) chain.push_back(own);
  auto stay = step.template operator()<Steps::AutoWaitTime_InteractionBehavior>(desc.stayStep);
  stay->interactionTime = desc.stay;
  stay->useProgressBar = false;
  // Empties the tray before the customer leaves, so the cell is free for whoever sits down next.
  auto finish = step.template operator()<Steps::RemoveAllItemsFromHolder_InteractionBehavior>("Finish");
  finish->itemsHolder = plate;
  auto pay = step.template operator()<Steps::AddIncome_InteractionBehavior>("Pay");
  // The step is given the seat, which holds both the income pile and the equipment that sets the
  // pay.
  pay->workPlace = seat;
  auto findExit = step.template operator()<Steps::GetNextPlace_InteractionBehavior>("FindExit");
  auto leave = step.template operator()<Steps::ActorLeave_InteractionBehavior>("Leave");
  leave->workPlace = seat;
  leave->useGetter = true;
  // The destination comes from the findExit step, which therefore runs just before this one.
  leave->getter = findExit;
  // The steps have different pointer types, so the list's element type is spelled out to convert
  // them to the common base. Their order here is the order they run in.
  for (const auto& s : std::initializer_list<Ptr<Steps::InteractionBehaviorBase>>{stay, finish, pay, findExit, leave})
    chain.push_back(s);
  // The chain is copied into the seat, so a step pushed after this line would not reach it.
  seat->possibleInteractionChain = {{desc.chain, chain}};
  return seat;
}

}  // namespace Content

#include "content/Cars.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"
#include "game/Core/TrafficSystem/Cars/CarsSpawnQueue.h"

namespace Content {

// The drivers' spawner is completed and woken before the factory, which needs it to fill its cars.
// Drivers use the same presets and template as customers on foot, but get no AutoActorSpawn here;
// the factory is handed the spawner instead.
CarArrivals BuildCarArrivals(Engine::Vector3 driversAt, Engine::Vector3 factoryAt) {
  CarArrivals arrivals;
  arrivals.drivers = GameObject::Create("Drivers");
  arrivals.drivers->transform()->SetPosition(driversAt);
  arrivals.drivers->SetActive(false);
  auto door = Child("Drivers Spawn Point", *arrivals.drivers);
  auto drivers = arrivals.drivers->AddComponent<Core::Spawners::ActorSpawner>();
  drivers->spawnPointsParent = arrivals.drivers->transform();
  drivers->spawnPoints = {door->transform()};
  drivers->actorsPresetsData = Ptr<Core::ActorsPresetsData>(&ActorsPresets());
  drivers->actorTemplate = CustomerTemplate();
  arrivals.drivers->SetActive(true);

  auto factoryGo = GameObject::Create("CarFactory");
  factoryGo->transform()->SetPosition(factoryAt);
  // Kept inactive until both the spawner and the car templates are set, so the factory does not
  // wake without them.
  factoryGo->SetActive(false);
  arrivals.factory = factoryGo->AddComponent<Core::TrafficSystem::CarFactory>();
  arrivals.factory->actorSpawner = drivers;
  arrivals.factory->carTemplates = CustomerCarTemplates();
  factoryGo->SetActive(true);
  return arrivals;
}

// The queue is given its spawner while still inactive, so the list is already filled when it
// wakes. It holds just this one object; the spawner must exist before the call.
void BuildCarsSpawnQueue(GameObject& spawnerGo) {
  auto queueGo = GameObject::Create("CarsSpawnQueue");
  queueGo->SetActive(false);
  queueGo->AddComponent<Core::TrafficSystem::CarsSpawnQueue>()->carSpawnersEditor = {Ptr<GameObject>(&spawnerGo)};
  queueGo->SetActive(true);
}

}  // namespace Content
