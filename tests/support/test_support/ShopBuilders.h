#pragma once
// A small item shop beside the player, as a business authors it: a shelf that refills itself with
// one kind and hands it out through an output provider, a counter that takes the kind in through an
// input provider and serves its queue of customers, an exit, and a customer spawner sending
// customers to the counter. Plain code with no test framework, so benchmark programs link it too.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/TakeItemInteractablePlace.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSpawner.h"

namespace TestSupport {

// A provider of the holder on a child object at `at` (holder space), with a trigger box of `size`
// standing on the ground that admits the player.
Engine::Ptr<Core::InteractableItems::ItemProvider> BuildItemProvider(Core::InteractableItems::ItemHolder& holder,
                                                                     Core::InteractableItems::ProviderType type,
                                                                     Engine::Vector3 at, Engine::Vector3 size);

// A shelf of `cells` cells at `at` that an ItemSpawner and AutoItemSpawn fill with the kind, every
// `spawnDelay` seconds, with an output provider `areaAt` from it.
struct ShelfParts {
  Engine::Ptr<Core::InteractableItems::ItemHolder> holder;
  Engine::Ptr<Core::InteractableItems::Items::ItemSpawner> spawner;
  Engine::Ptr<Core::InteractableItems::Items::AutoItemSpawn> autoSpawn;
  Engine::Ptr<Core::InteractableItems::ItemProvider> provider;
};
ShelfParts BuildShelf(const std::string& name, const ItemData& kind, int cells, Engine::Vector3 at,
                      Engine::Vector3 areaAt, float spawnDelay = 0.5f);

// Equipment of one level whose settings give `income` a sale, put up (its Build run) by the caller.
Engine::Ptr<Core::UpgradableStuff> BuildStuff(const std::string& name, uint64_t income);

struct CustomerSpawnerDesc {
  std::string name = "Customers";
  // Customers appear here.
  Engine::Vector3 spawnAt{0.0f};
  Engine::Template customer;
  Core::ActorsPresetsData* presets = nullptr;
  std::vector<Engine::Ptr<Core::Interactable::InteractablePlace>> startPlaces;
  Engine::Vector2 firstSpawnDelay{0.5f, 1.0f};
  Engine::Vector2 spawnDelay{1.0f, 2.0f};
  // The spawner starts once this equipment is put up.
  Engine::Ptr<Core::UpgradableStuff> nameBoard;
};
struct CustomerSpawnerParts {
  Engine::Ptr<Core::Spawners::ActorSpawner> spawner;
  Engine::Ptr<Core::Spawners::AutoActorSpawn> autoSpawn;
};
// An ActorSpawner with its AutoActorSpawn, awake as the location's start-up leaves them.
CustomerSpawnerParts BuildCustomerSpawner(const CustomerSpawnerDesc& desc);

struct ShopDesc {
  std::string name = "Shop";
  // The counter's front slot; its queue runs toward -z.
  Engine::Vector3 counterAt{0.0f};
  int queueSlots = 3;
  // Between slots of the queue and of the exit: the street's crowd keeps walking customers about
  // 4 m apart, so closer slots are never reached.
  float queueStep = 4.5f;
  int counterCells = 4;
  // Where the player stands to put items on the counter (input provider), from the counter.
  Engine::Vector3 counterAreaAt{0.0f, 0.0f, 1.5f};
  // The exit's first slot; its slots run along +z.
  Engine::Vector3 exitAt{0.0f};
  int exitSlots = 3;
  // Customers appear here.
  Engine::Vector3 spawnAt{0.0f};
  Engine::Template customer;
  Core::ActorsPresetsData* presets = nullptr;
  Engine::Vector2 firstSpawnDelay{0.5f, 1.0f};
  Engine::Vector2 spawnDelay{1.0f, 2.0f};
  uint64_t incomePerSale = 10;
};

struct ShopParts {
  Engine::Ptr<Core::UpgradableStuff> stuff;
  Engine::Ptr<Core::Interactable::TakeItemInteractablePlace> counter;
  Engine::Ptr<Core::Interactions::ActorHolder> queue;
  // Front first.
  std::vector<Engine::Ptr<Core::Interactions::ActorSlot>> queueSlots;
  Engine::Ptr<Core::Income::IncomeHolder> pile;
  Engine::Ptr<Core::InteractableItems::ItemHolder> counterItems;
  Engine::Ptr<Core::InteractableItems::ItemProvider> counterProvider;
  Engine::Ptr<Core::Interactable::DespawnPlace> exit;
  Engine::Ptr<Core::Spawners::ActorSpawner> spawner;
  Engine::Ptr<Core::Spawners::AutoActorSpawn> autoSpawn;
  // The counter asks for the one kind.
  std::unique_ptr<Core::Generation::ItemData_WeightedGenerator> generator;
};

// Built inactive and woken once wired; the counter's equipment is then put up as a location does at
// load, which lets the spawner start.
ShopParts BuildShop(const ShopDesc& desc, ItemData& kind);

}  // namespace TestSupport
