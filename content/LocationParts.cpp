#include "content/LocationParts.h"

#include <memory>
#include <utility>

#include "content/Child.h"
#include "content/Customers.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruck.h"
#include "content/LocationSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomBuilder.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnSetup.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSlot.h"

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

SpendAreaData& LinkedAreaData(std::span<const AreaRow> rows, const std::string& id) {
  auto& assets = ContentAssets::Current();
  auto rowOf = [rows](const std::string& wanted) -> const AreaRow* {
    for (const AreaRow& row : rows)
      if (wanted == row.id) return &row;
    return nullptr;
  };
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
  if (first.nextAreas.empty()) {
    for (const AreaRow& row : rows)
      for (const char* next : row.next) {
        SpendAreaData& from = make(row);
        SpendAreaData& to = make(*rowOf(next));
        from.nextAreas.emplace_back(&to);
        to.prewAreas.emplace_back(&from);
      }
  }
  if (const AreaRow* row = rowOf(id)) return make(*row);
  return assets.Get<SpendAreaData>(id, [&id](SpendAreaData& area) { area.uniqueID = id; });
}

Ptr<GameObject> Root(const std::string& name, Vector3 at) {
  auto go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  return go;
}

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

Ptr<ItemProvider> Provider(ItemHolder& holder, ProviderType type, Vector3 at, Vector3 size) {
  auto go = GameObject::Create(holder.gameObject()->name() + " Provider");
  go->SetActive(false);
  go->transform()->SetParent(holder.transform(), false);
  go->transform()->SetPosition(holder.transform()->position() + at);
  auto provider = go->AddComponent<ItemProvider>();
  provider->interactableArea = FloorArea(*go, size, InteractableArea::InteractionType::InteractWhenTriggered);
  provider->providerType = type;
  go->SetActive(true);
  holder.AddProvider(provider.get());
  return provider;
}

Ptr<Core::Interactions::ActorHolder> Line(GameObject& parent, const std::string& name, int count,
                                          const std::function<Vector3(int)>& slotAt) {
  auto line = Child(name + " Slots", parent);
  for (int i = 0; i < count; ++i)
    Child(name + " Slot" + std::to_string(i), *line, slotAt(i))->AddComponent<Core::Interactions::ActorSlot>();
  return line->AddComponent<Core::Interactions::ActorHolder>();
}

Ptr<Core::Room> BuildRoom(GameObject& parent, const std::string& name, Vector3 at, Vector3 size,
                          const std::vector<Ptr<GameObject>>& stuff, const std::string& uniqueID) {
  auto go = Child(name, parent, at);
  auto builder = go->AddComponent<Core::RoomBuilder>();
  builder->buildStartPoint = go->transform();
  builder->floorParent = Child("Floor", *go)->transform();
  builder->wallsParent = Child("Walls", *go)->transform();
  builder->stuffParent = Child("Stuff", *go)->transform();
  for (int x = 0; x < 2; ++x)
    for (int z = 0; z < 2; ++z) {
      auto tile = Child("Tile", *builder->floorParent->gameObject(),
                        Vector3((static_cast<float>(x) - 0.5f) * size.x * 0.5f, 0.0f, (static_cast<float>(z) - 0.5f) * size.z * 0.5f));
      tile->transform()->SetLocalScale(Vector3(size.x * 0.5f, 0.05f, size.z * 0.5f));
    }
  for (float side : {-1.0f, 1.0f}) {
    auto wall = Child("Wall", *builder->wallsParent->gameObject(), Vector3(side * size.x * 0.5f, 0.5f, 0.0f));
    wall->transform()->SetLocalScale(Vector3(0.1f, 1.0f, size.z));
  }
  for (const auto& held : stuff) held->transform()->SetParent(builder->stuffParent.get(), true);
  builder->FindAllBuildingGroups();
  auto room = go->AddComponent<Core::Room>();
  room->builder = builder;
  room->saveData.uniqueID = uniqueID;
  return room;
}

Ptr<Core::UpgradableStuff> TableStuff(GameObject& table, const std::string& id, uint64_t firstIncome, uint64_t secondIncome) {
  auto stuff = table.AddComponent<Core::UpgradableStuff>();
  stuff->uniqueID = id;
  stuff->defaultLevel = 1;
  for (auto [number, income] : {std::pair{1, firstIncome}, std::pair{2, secondIncome}}) {
    auto level = std::make_shared<Core::StuffUpgrade>();
    level->level = number;
    for (StyleType style : {StyleType::Style_1, StyleType::Style_2, StyleType::Style_3})
      level->settings.push_back({style, income, 0, nullptr});
    stuff->upgrades.push_back(level);
  }
  return stuff;
}

Ptr<SpendArea> BuildSpendArea(GameObject& parent, SpendAreaData& data, Vector3 at, bool open) {
  const std::string& id = data.uniqueID;
  auto go = Child(id, parent, at);
  auto zone = Child(id + " Zone", *go);
  auto area = go->AddComponent<SpendArea>();
  area->areaData = Ptr<SpendAreaData>(&data);
  area->saveData.isEnabled = open;
  area->interactableArea = FloorArea(*zone, Vector3(2.0f, 2.0f, 2.0f), InteractableArea::InteractionType::InteractWhenStopped);
  area->currencyPrefab = Engine::Template::Find(kBillTemplate);
  area->cost.type = Infrastructure::Currencies::CurrencyType::BlueMoney;
  AddSpendAreaCompanions(*area);
  return area;
}

Ptr<Infrastructure::InitializationQueue> SceneEntry() {
  auto entry = GameObject::Create("SceneEntryPoint");
  auto entryPoint = entry->AddComponent<Infrastructure::SceneEntryPoint>();
  auto queue = entry->AddComponent<Infrastructure::InitializationQueue>();
  entryPoint->initializationQueue = queue;
  return queue;
}

void BuildFloor(const std::string& name, const std::string& leftWall, const std::string& rightWall, float width,
                float depth) {
  auto ground = GameObject::Create(name);
  auto floor = ground->AddComponent<Engine::BoxCollider>();
  floor->SetSize(Vector3(width, 1.0f, depth));
  floor->SetCenter(Vector3(0.0f, -0.5f, 0.0f));
  std::vector<GameObject*> walkable = {ground.get()};
  for (float side : {-1.0f, 1.0f}) {
    auto wall = GameObject::Create(side < 0.0f ? leftWall : rightWall);
    wall->transform()->SetPosition(Vector3(side * (width * 0.5f + 0.5f), 1.0f, 0.0f));
    wall->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1.0f, 2.0f, depth));
    walkable.push_back(wall.get());
  }
  BuildStreetNavMesh(walkable);
}

LocationRoot BuildLocation(Core::Businesses::BusinessData& business, const std::string& uniqueID) {
  LocationRoot root;
  root.go = GameObject::Create("Location");
  auto controller = root.go->AddComponent<Core::Locations::LocationController>();
  controller->businessData = Ptr<Core::Businesses::BusinessData>(&business);
  controller->saveData.uniqueID = uniqueID;
  root.rooms = root.go->AddComponent<Core::Businesses::RoomsController>();
  controller->roomsController = root.rooms;
  return root;
}

Ptr<Core::Interactable::DespawnPlace> BuildExit(const std::string& name, Vector3 at, float step) {
  auto go = Root(name, at);
  go->SetActive(false);
  auto line = Line(*go, name, 3, [step](int i) { return Vector3(step * static_cast<float>(i), 0.0f, 0.0f); });
  auto exit = go->AddComponent<Core::Interactable::DespawnPlace>();
  exit->actorsHolder = line;
  go->SetActive(true);
  return exit;
}

Customers BuildCustomers(const std::string& name, Vector3 at) {
  Customers c;
  c.go = Root(name, at);
  c.go->SetActive(false);
  c.spawnPoint = Child(name + " Spawn Point", *c.go);
  auto spawner = c.go->AddComponent<Core::Spawners::ActorSpawner>();
  spawner->spawnPointsParent = c.go->transform();
  spawner->spawnPoints = {c.spawnPoint->transform()};
  spawner->actorsPresetsData = Ptr<Core::ActorsPresetsData>(&ActorsPresets());
  spawner->actorTemplate = CustomerTemplate();
  c.autoSpawn = c.go->AddComponent<Core::Spawners::AutoActorSpawn>();
  return c;
}

Arrival BuildArrival(LocationKey here, const std::string& gateName, Vector3 gateAt,
                     Core::Locations::PlayerSpawnpoint& defaultPoint) {
  // Walking into the gate loads the city, where the hero comes out at the business's building.
  auto gate = Root(gateName, gateAt);
  auto toCity = gate->AddComponent<Core::Locations::LocationLoadTrigger>();
  toCity->locationToLoad = LocationKey::CT_City;
  toCity->interactableArea = FloorArea(*gate, Vector3(3.0f, 2.0f, 1.0f), InteractableArea::InteractionType::InteractWhenTriggered);
  Arrival a;
  a.spawnPoints = GameObject::Create("PlayerSpawnPointsHelper");
  a.spawnPoints->AddComponent<Core::Locations::PlayerSpawnPointsHelper>();
  // The analytics levels follow the spend areas: registered before anything of the location wakes.
  a.analytics = GameObject::Create("LocationAnalyticsHelper");
  a.analytics->AddComponent<Infrastructure::Services::LocationAnalyticsHelper>();
  a.spawn = GameObject::Create("PlayerSpawnSetup");
  auto setup = a.spawn->AddComponent<Core::Locations::PlayerSpawnSetup>();
  setup->currentLocationKey = here;
  setup->defaultSpawnPoint = Ptr<Core::Locations::PlayerSpawnpoint>(&defaultPoint);
  return a;
}

}  // namespace Content
