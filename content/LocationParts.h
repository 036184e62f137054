#pragma once
// The building blocks the business locations are made of: floor zones, item cells and the zones
// that hand items over, customer lines, rooms, spend areas and the table of a location's areas.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Services/LocationData.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core {
class Room;
}
namespace Core::Businesses {
class BusinessData;
class RoomsController;
class SpendArea;
}
namespace Core::Interactable {
class DespawnPlace;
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
namespace Core::Businesses {
class BusinessData;
class RoomsController;
}
namespace Core::Interactable {
class DespawnPlace;
}
namespace Infrastructure {
class InitializationQueue;
}

namespace Core {
class StuffBuilder;
class UpgradableStuff;
}  // namespace Core
namespace Core::Spawners {
class AutoActorSpawn;
}
namespace Core::UI {
class ProgressBar;
}
class ItemData;

namespace Content {

// A scene root object at `at`.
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

// A room of floor tiles and low walls saved as `saveId`; what it holds flies in with its stuff.
Engine::Ptr<Core::Room> BuildRoom(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at,
                                  Engine::Vector3 size, const std::vector<Engine::Ptr<Engine::GameObject>>& stuff,
                                  const std::string& saveId);

// A spend area paid in bills, open from the start when `open`.
Engine::Ptr<Core::Businesses::SpendArea> BuildSpendArea(Engine::GameObject& parent, Core::Businesses::SpendAreaData& data,
                                                        Engine::Vector3 at, bool open);

// A location's spend area: its price, and which areas it opens.
struct AreaRow {
  const char* id;
  uint64_t openCost;
  float moneyCasePercent;
  Engine::Vector2Int gems;
  std::vector<const char*> next;
};

// The definition of one of the table's areas, with its place in the table's graph, made on first use
// (the graph is linked when the table's first area is made).
Core::Businesses::SpendAreaData& AreaData(std::span<const AreaRow> rows, const std::string& id);
// The table's area ids, in its order.
std::vector<std::string> AreaIds(std::span<const AreaRow> rows);
// Lists the table's areas in the catalogue of spend areas.
void AddAreas(std::span<const AreaRow> rows, Core::Businesses::AllSpendAreaData& areas);

// A location's row of the location table: its key, its scene and the name and splash its loading
// screen shows.
Infrastructure::Services::LocationData LocationRow(LocationKey key, const char* scene, const char* name,
                                                   const std::string& splash);

// What every location scene starts with: the entry point and its queue, the ground of `size` between
// two walls named `walls` that customers walk the navigation mesh of, the location of the business
// with its rooms, and the exit customers leave by, its line of three stepping left from `exitAt`.
struct LocationBase {
  Engine::Ptr<Infrastructure::InitializationQueue> queue;
  Engine::Ptr<Engine::GameObject> location;
  Engine::Ptr<Core::Businesses::RoomsController> rooms;
  Engine::Ptr<Core::Interactable::DespawnPlace> exit;
};
struct LocationBaseDesc {
  const char* ground;
  Engine::Vector3 size;
  const char* walls[2];
  Core::Businesses::BusinessData* business;
  const char* saveId;
  Engine::Vector3 exitAt;
};
LocationBase BuildLocationBase(const LocationBaseDesc& desc);

// The gate back to the city: walking into it loads the city, where the hero comes out at the
// business's building.
Engine::Ptr<Engine::GameObject> CityGate(const std::string& name, Engine::Vector3 at, Engine::Vector3 size);

// What places the hero on arrival: the default point of arrivals from the city (others stand at the
// point nearest where the hero was), the spawn points' helper and the analytics levels, which follow
// the spend areas and are registered before anything of the location wakes.
struct Arrival {
  Engine::Ptr<Engine::GameObject> analytics, spawnPoints, spawn;
};
Arrival BuildArrival(LocationKey location, Engine::Vector3 defaultPoint);

// The scene's entry point; the queue it returns wakes the scene's owners.
Engine::Ptr<Infrastructure::InitializationQueue> BuildSceneEntry();
// Ground of `size` metres (x by z) with a fence along either side; customers walk its navigation mesh.
void BuildFencedLot(const std::string& name, Engine::Vector2 size);
// The same ground with fences along z at the given x positions instead of its sides.
void BuildFencedLot(const std::string& name, Engine::Vector2 size, const std::vector<float>& fenceXs);
// The location object: its controller for `business`, saved as `saveId`, and its rooms controller.
struct LocationRoot {
  Engine::Ptr<Engine::GameObject> object;
  Engine::Ptr<Core::Businesses::RoomsController> rooms;
};
LocationRoot BuildLocationRoot(Core::Businesses::BusinessData& business, const std::string& saveId);
// Where served customers leave: `slots` places in a line, slot i at slotAt(i) from `at`.
Engine::Ptr<Core::Interactable::DespawnPlace> BuildExit(Engine::Vector3 at, int slots,
                                                        const std::function<Engine::Vector3(int)>& slotAt);

// A provider like Provider's whose zone is a child object of its own: a place that hides the zone
// between uses leaves the provider working, so an item already in flight still lands.
Engine::Ptr<Core::InteractableItems::ItemProvider> ZonedProvider(Core::InteractableItems::ItemHolder& holder,
                                                                 Core::InteractableItems::ProviderType type,
                                                                 Engine::Vector3 at, Engine::Vector3 size);

// The customers' spawner at `at` with one spawn point, left inactive: the caller lists its places
// and pace, then wakes it.
struct CustomerSpawn {
  Engine::Ptr<Engine::GameObject> root;
  Engine::Ptr<Engine::GameObject> spawnPoint;
  Engine::Ptr<Core::Spawners::AutoActorSpawn> autoSpawn;
};
CustomerSpawn BuildCustomerSpawn(Engine::Vector3 at);
// Equipment put up at its first level; the second, bought through a spend area, offers the three
// styles. Each level pays the same in every style.
Engine::Ptr<Core::UpgradableStuff> TwoLevelStuff(Engine::GameObject& owner, const std::string& id, uint64_t income,
                                                 uint64_t upgradedIncome);
// The builder on `builderGo` that shows `shown` (growing from nothing) and sends out `stars`.
Engine::Ptr<Core::StuffBuilder> ShowingBuilder(Engine::GameObject& builderGo, const std::string& id, int stars,
                                               const Engine::Ptr<Engine::GameObject>& shown);

// The bubble over a customer's place that shows what it ordered, shown by the step that waits for it
// (a BubbleBar 2.3 m up).
Engine::Ptr<Core::UI::ProgressBar> OrderBar(Engine::GameObject& seat, const std::string& name);

}  // namespace Content

namespace Core::Interactable {
class TrashCan;
}
namespace Content {
// A bin on the floor at `at` under `parent`: what the hero hands into it from the zone in front
// is destroyed, so hands full of a kind nobody orders are freed for the next one.
Engine::Ptr<Core::Interactable::TrashCan> BuildTrashCan(Engine::GameObject& parent, const std::string& name,
                                                        Engine::Vector3 at);
}  // namespace Content

class ItemData;
namespace Core::InteractableItems::Items {
class AutoItemSpawn;
}
namespace Content {
// The kind's spawner on `holder`: its cells filled at start and again, one item `delay` seconds
// after one was taken. `announce`: a machine reading the holder as its input hears of each one that
// lands.
Engine::Ptr<Core::InteractableItems::Items::AutoItemSpawn> Refill(Core::InteractableItems::ItemHolder& holder,
                                                                  const ItemData& kind, float delay = 1.0f,
                                                                  bool announce = false);
}  // namespace Content

namespace Core::InteractableItems::Items {
class AutoItemSpawn;
}
namespace Content {
// A shelf of `cells` stacked cells the hero takes `kind` from, full at the start and refilled one
// item every `delay` seconds; the hero (or an assistant) stands `front` from it.
Engine::Ptr<Core::InteractableItems::Items::AutoItemSpawn> SupplyShelf(Engine::GameObject& parent, const std::string& name,
                                                                       Engine::Vector3 at, ItemData& kind, int cells,
                                                                       float delay, Engine::Vector3 front);
}  // namespace Content

namespace Core::Generation {
class ItemData_WeightedGenerator;
}
namespace Core::Income {
class IncomeHolder;
}
namespace Core::Interactable {
class ChainedInteractablePlace;
}
namespace Core::Interactable::InteractionBehavior {
class InteractionBehaviorBase;
}
namespace Core::UI {
class ProgressBar;
}
namespace Content {
// The bubble `height` above `owner` that shows what it waits for and how far it is; its parts are
// named after `name`.
Engine::Ptr<Core::UI::ProgressBar> BubbleBar(Engine::GameObject& owner, const std::string& name, float height);
// The same bubble at `at` from `owner`.
Engine::Ptr<Core::UI::ProgressBar> BubbleBar(Engine::GameObject& owner, const std::string& name, Engine::Vector3 at);

// A seat whose customer orders one of `orders`, waits for it in the seat's one cell (served from a
// zone `serveAt` from the cell), runs the seat's own steps, stays `stay` seconds, pays into `pile`
// by the seat's equipment and leaves for `exit`.
struct OrderingSeatDesc {
  std::string name;
  Engine::Vector3 at{0.0f};
  // The cell, from the seat; the serving zone, from the cell.
  Engine::Vector3 plateAt{0.0f}, serveAt{0.0f}, serveSize{1.0f};
  Engine::Ptr<Core::UpgradableStuff> stuff;
  Core::Income::IncomeHolder* pile = nullptr;
  Core::Interactable::DespawnPlace* exit = nullptr;
  Core::Generation::ItemData_WeightedGenerator* orders = nullptr;
  // The chain's name and the stay step's.
  const char* chain = "";
  const char* stayStep = "";
  float stay = 0.0f;
  // Steps made on the seat's object, run once the order has arrived and before the stay.
  std::function<std::vector<Engine::Ptr<Core::Interactable::InteractionBehavior::InteractionBehaviorBase>>(Engine::GameObject&)>
      afterServed;
};
Engine::Ptr<Core::Interactable::ChainedInteractablePlace> BuildOrderingSeat(Engine::GameObject& parent, const OrderingSeatDesc& desc);
}  // namespace Content

namespace Core::TrafficSystem {
class CarFactory;
}
namespace Content {
// A location's customer cars: the drivers' spawner with its door at `driversAt`, and the factory
// at the road's start `factoryAt` that seats them in cars drawn from the customer car templates.
struct CarArrivals {
  Engine::Ptr<Engine::GameObject> drivers;
  Engine::Ptr<Core::TrafficSystem::CarFactory> factory;
};
CarArrivals BuildCarArrivals(Engine::Vector3 driversAt, Engine::Vector3 factoryAt);
// The location's spawn queue, which runs the requests of the car spawner on `spawnerGo` one at a time.
void BuildCarsSpawnQueue(Engine::GameObject& spawnerGo);
}  // namespace Content
