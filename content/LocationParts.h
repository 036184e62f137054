#pragma once
// The building blocks the business locations are made of: floor zones, item cells and their
// providers, customer lines, rooms, spend areas and the table of a location's areas.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core {
class Room;
class UpgradableStuff;
}
namespace Core::Businesses {
class BusinessData;
class RoomsController;
class SpendArea;
}  // namespace Core::Businesses
namespace Core::Interactable {
class DespawnPlace;
}
namespace Core::Locations {
class PlayerSpawnpoint;
}
namespace Core::Spawners {
class AutoActorSpawn;
}
namespace Infrastructure {
class InitializationQueue;
}
namespace Core::InteractableItems {
class ItemHolder;
}
namespace Core::Interactions {
class ActorHolder;
}

namespace Content {

// One spend area of a location: its price and the areas it opens.
struct AreaRow {
  const char* id;
  uint64_t openCost;
  float moneyCasePercent;
  Engine::Vector2Int gems;
  std::vector<const char*> next;
};

// The definition of the area `id` of `rows`, made on first use; the whole graph of `rows` is linked
// when its first area is made. An id not in `rows` gets a bare definition.
Core::Businesses::SpendAreaData& LinkedAreaData(std::span<const AreaRow> rows, const std::string& id);

// A root object of the scene at `at`.
Engine::Ptr<Engine::GameObject> Root(const std::string& name, Engine::Vector3 at);
// A floor zone the hero walks into: a trigger box standing on the ground.
Engine::Ptr<Core::Interactions::InteractableArea> FloorArea(Engine::GameObject& go, Engine::Vector3 size,
                                                            Core::Interactions::InteractableArea::InteractionType type);
// An item holder whose cells stand in a row along x, or stacked when `stacked`.
Engine::Ptr<Core::InteractableItems::ItemHolder> Cells(const std::string& name, Engine::GameObject& parent,
                                                       Engine::Vector3 at, int count, bool stacked = false);
// The zone where the hero hands items to the holder or takes them from it, `at` from the holder.
Engine::Ptr<Core::InteractableItems::ItemProvider> Provider(Core::InteractableItems::ItemHolder& holder,
                                                            Core::InteractableItems::ProviderType type,
                                                            Engine::Vector3 at, Engine::Vector3 size);
// A line of customer slots under `parent`, slot i at slotAt(i); the holder finds them as it wakes.
Engine::Ptr<Core::Interactions::ActorHolder> Line(Engine::GameObject& parent, const std::string& name, int count,
                                                  const std::function<Engine::Vector3(int)>& slotAt);
// A room of floor tiles and low walls, saved as `uniqueID`; what it holds flies in with its stuff.
Engine::Ptr<Core::Room> BuildRoom(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at,
                                  Engine::Vector3 size, const std::vector<Engine::Ptr<Engine::GameObject>>& stuff,
                                  const std::string& uniqueID);
// A table as upgradable equipment, put up at its first level as soon as its builder shows it; the
// second level, bought through a spend area, offers the three styles. Each level pays its income.
Engine::Ptr<Core::UpgradableStuff> TableStuff(Engine::GameObject& table, const std::string& id, uint64_t firstIncome,
                                              uint64_t secondIncome);
// A spend area paid in bills, standing in a 2 m zone at `at`; `open` when it is offered from the start.
Engine::Ptr<Core::Businesses::SpendArea> BuildSpendArea(Engine::GameObject& parent, Core::Businesses::SpendAreaData& data,
                                                        Engine::Vector3 at, bool open);

// The scene's entry point; its queue wakes and starts the owners the scene lists.
Engine::Ptr<Infrastructure::InitializationQueue> SceneEntry();
// A floor of `width` by `depth` metres with a 2 m wall along each long side; customers walk its
// navigation mesh.
void BuildFloor(const std::string& name, const std::string& leftWall, const std::string& rightWall, float width,
                float depth);

// The location's controller for `business`, saved as `uniqueID`, and its rooms controller.
struct LocationRoot {
  Engine::Ptr<Engine::GameObject> go;
  Engine::Ptr<Core::Businesses::RoomsController> rooms;
};
LocationRoot BuildLocation(Core::Businesses::BusinessData& business, const std::string& uniqueID);

// Where served customers leave the scene: a line of three slots from `at`, `step` apart along x.
Engine::Ptr<Core::Interactable::DespawnPlace> BuildExit(const std::string& name, Engine::Vector3 at, float step);

// A customer spawner at `at` ("<name> Spawn Point") with its auto spawn, left inactive for the
// caller to give it its start places and activate.
struct Customers {
  Engine::Ptr<Engine::GameObject> go;
  Engine::Ptr<Engine::GameObject> spawnPoint;
  Engine::Ptr<Core::Spawners::AutoActorSpawn> autoSpawn;
};
Customers BuildCustomers(const std::string& name, Engine::Vector3 at);

// The way back to the city, a gate at `gateAt`, and the hero's arrival at `defaultPoint` from it;
// the objects the scene's queue wakes and starts.
struct Arrival {
  Engine::Ptr<Engine::GameObject> spawnPoints;
  Engine::Ptr<Engine::GameObject> analytics;
  Engine::Ptr<Engine::GameObject> spawn;
};
Arrival BuildArrival(LocationKey here, const std::string& gateName, Engine::Vector3 gateAt,
                     Core::Locations::PlayerSpawnpoint& defaultPoint);

}  // namespace Content
