/*
 * Builds a shop that can trade in a test: the upgradable stuff, a counter with its queue and stock
 * cells, an exit, and a spawner that sends customers to the counter. BuildShop calls the smaller
 * builders and joins their results, while BuildShelf separately makes a shelf that restocks
 * itself. Objects are mostly wired while inactive and switched on afterwards, so their components
 * wake with the references in place. The item kind is held by address, so it must outlive what is
 * built from it.
 */
#include "test_support/ShopBuilders.h"

#include "engine/physics/BoxCollider.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "test_support/SceneBuilders.h"

namespace TestSupport {

using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::ProviderType;
using Engine::Vector3;

Engine::Ptr<ItemProvider> BuildItemProvider(ItemHolder& holder, ProviderType type, Vector3 at, Vector3 size) {
  auto go = Engine::GameObject::Create(holder.gameObject()->name() + " Provider");
  go->SetActive(false);
  go->transform()->SetParent(holder.transform(), false);
  // The offset is added to the holder's world position, so it follows the world axes even if the
  // holder is turned.
  go->transform()->SetPosition(holder.transform()->position() + at);
  auto box = go->AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  // Raising the centre by half the height stands the box on the object's own level: a height of 2
  // puts the centre at 1 and the box from 0 to 2.
  box->SetCenter(Vector3(0.0f, size.y * 0.5f, 0.0f));
  box->SetIsTrigger(true);
  auto area = go->AddComponent<Core::Interactions::InteractableArea>();
  area->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
  area->interactableCharacters = Core::Characters::CharacterType::Player;
  auto provider = go->AddComponent<ItemProvider>();
  provider->interactableArea = area;
  provider->providerType = type;
  go->SetActive(true);
  holder.AddProvider(provider.get());
  return provider;
}

ShelfParts BuildShelf(const std::string& name, const ItemData& kind, int cells, Vector3 at, Vector3 areaAt,
                      float spawnDelay) {
  ShelfParts parts;
  auto root = Engine::GameObject::Create(name);
  root->SetActive(false);
  root->transform()->SetPosition(at);
  parts.holder = BuildItemHolder(name + " Cells", cells, root->transform(), Vector3(0.0f, 1.0f, 0.0f),
                                 [](int i) { return Vector3(0.4f * static_cast<float>(i), 0.0f, 0.0f); });
  parts.spawner = root->AddComponent<Core::InteractableItems::Items::ItemSpawner>();
  parts.spawner->itemsHolder = parts.holder;
  parts.spawner->itemTemplate = ItemTemplateNamingData(kind);
  parts.autoSpawn = root->AddComponent<Core::InteractableItems::Items::AutoItemSpawn>();
  parts.autoSpawn->itemsSpawner = parts.spawner;
  parts.autoSpawn->spawnDelay = spawnDelay;
  // The provider is placed from the cells, which sit 1 above the root, so that 1 is taken off
  // again. With the shelf at (5, 0, 0) and areaAt (0, 0, -1) the area lands at (5, 0, -1).
  parts.provider = BuildItemProvider(*parts.holder, ProviderType::Output, areaAt - Vector3(0.0f, 1.0f, 0.0f),
                                     Vector3(2.0f, 2.0f, 1.5f));
  root->SetActive(true);
  return parts;
}

Engine::Ptr<Core::UpgradableStuff> BuildStuff(const std::string& name, uint64_t income) {
  auto stuff = Engine::GameObject::Create(name)->AddComponent<Core::UpgradableStuff>();
  auto upgrade = std::make_shared<Core::StuffUpgrade>();
  upgrade->level = 1;
  upgrade->settings = {{StyleType::Style_1, income, 1, nullptr}};
  stuff->upgrades = {upgrade};
  // The saved level matches the only upgrade there is, and both are set before Init reads them.
  stuff->saveData.level = 1;
  stuff->Init();
  return stuff;
}

CustomerSpawnerParts BuildCustomerSpawner(const CustomerSpawnerDesc& desc) {
  CustomerSpawnerParts parts;
  auto go = Engine::GameObject::Create(desc.name);
  go->SetActive(false);
  auto point = Engine::GameObject::Create(desc.name + " Spawn Point");
  point->transform()->SetParent(go->transform(), false);
  // Parented first and then given a world position, so the customers appear at spawnAt itself.
  point->transform()->SetPosition(desc.spawnAt);
  parts.spawner = go->AddComponent<Core::Spawners::ActorSpawner>();
  parts.spawner->spawnPointsParent = go->transform();
  parts.spawner->spawnPoints = {point->transform()};
  parts.spawner->actorsPresetsData = desc.presets;
  parts.spawner->actorTemplate = desc.customer;
  parts.autoSpawn = go->AddComponent<Core::Spawners::AutoActorSpawn>();
  parts.autoSpawn->startPlaces = desc.startPlaces;
  parts.autoSpawn->firstSpawnRandomDelay = desc.firstSpawnDelay;
  parts.autoSpawn->spawnRandomDelay = desc.spawnDelay;
  parts.autoSpawn->triggerType = Core::Spawners::AutoActorSpawn::TriggerType::UpgradableStuff;
  parts.autoSpawn->nameBoard = desc.nameBoard;
  go->SetActive(true);
  // What the location's start-up does for its spawners.
  parts.spawner->ManualAwake();
  return parts;
}

ShopParts BuildShop(const ShopDesc& desc, ItemData& kind) {
  ShopParts shop;
  shop.stuff = BuildStuff(desc.name, desc.incomePerSale);
  auto* stuffGo = shop.stuff->gameObject();
  // BuildStuff has already run Init on an active object; from here the stuff sleeps until the
  // counter below it is wired.
  stuffGo->SetActive(false);

  // The counter: a queue behind its front slot, its worker area and pile, and its items.
  auto counter = BuildPlace<Core::Interactable::TakeItemInteractablePlace>(
      {.name = desc.name + " Counter", .at = desc.counterAt, .slots = desc.queueSlots, .active = false,
       .slotAt = [step = desc.queueStep](int i) { return Vector3(0.0f, 0.0f, -step * static_cast<float>(i)); },
       .areaAt = desc.counterAreaAt, .pileAt = Vector3(1.5f, 0.0f, 0.5f)});
  // Keeps the world position, so counterAt still holds after the move under the stuff.
  counter.root->transform()->SetParent(stuffGo->transform(), true);
  shop.counter = counter.place.As<Core::Interactable::TakeItemInteractablePlace>();
  shop.queue = counter.holder;
  shop.queueSlots = counter.slots;
  shop.pile = counter.pile;
  // The cells start at x = -0.6 and step by 0.4, so four of them lie at -0.6, -0.2, 0.2 and 0.6,
  // centred on the counter.
  shop.counterItems = BuildItemHolder(desc.name + " Counter Items", desc.counterCells, counter.root->transform(),
                                      Vector3(0.0f, 1.0f, 0.6f),
                                      [](int i) { return Vector3(0.4f * static_cast<float>(i) - 0.6f, 0.0f, 0.0f); });
  // Takes off the same (0, 1, 0.6) the cells were raised and moved by, so counterAreaAt is
  // measured from the counter. The two offsets have to change together.
  shop.counterProvider = BuildItemProvider(*shop.counterItems, ProviderType::Input,
                                           desc.counterAreaAt - Vector3(0.0f, 1.0f, 0.6f), Vector3(2.0f, 2.0f, 1.5f));
  shop.generator = std::make_unique<Core::Generation::ItemData_WeightedGenerator>();
  shop.generator->default_DataToGeneration->emplace_back(Engine::Ptr<ItemData>(&kind), 10);
  shop.counter->itemsHolder = shop.counterItems;
  shop.counter->upgradableStuff = shop.stuff;
  // The counter gets a bare pointer while the returned ShopParts owns the generator, so the caller
  // must keep the parts for as long as the counter runs.
  shop.counter->itemType_WeightedGenerator = shop.generator.get();

  // The exit the served customers leave through.
  auto exit = BuildPlace<Core::Interactable::DespawnPlace>(
      {.name = desc.name + " Exit", .at = desc.exitAt, .slots = desc.exitSlots, .areaAndPile = false, .active = false,
       .slotAt = [step = desc.queueStep](int i) { return Vector3(0.0f, 0.0f, step * static_cast<float>(i)); }});
  shop.exit = exit.place.As<Core::Interactable::DespawnPlace>();
  shop.counter->nextPlaces = {shop.exit};
  shop.counter->despawnPlace = shop.exit;

  // The exit wakes first because the counter refers to it. The counter is a child of the stuff and
  // was switched off on its own as well, so both activations are needed before it runs.
  exit.root->SetActive(true);
  stuffGo->SetActive(true);
  counter.root->SetActive(true);
  auto customers = BuildCustomerSpawner({.name = desc.name + " Customers", .spawnAt = desc.spawnAt,
                                         .customer = desc.customer, .presets = desc.presets,
                                         .startPlaces = {shop.counter}, .firstSpawnDelay = desc.firstSpawnDelay,
                                         .spawnDelay = desc.spawnDelay, .nameBoard = shop.stuff});
  shop.spawner = customers.spawner;
  shop.autoSpawn = customers.autoSpawn;
  // Comes last, when the counter is live and the customer spawner, whose trigger is this stuff, is
  // already awake.
  shop.stuff->Build();
  return shop;
}

}  // namespace TestSupport
