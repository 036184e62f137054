#pragma once
// The building blocks every business location is made of: floor zones, rows of item cells and the
// zones where the hero hands items over, customer lines, rooms and spend areas.
#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Core {
class Room;
class StuffBuilder;
class UpgradableStuff;
}  // namespace Core
namespace Core::Businesses {
class BusinessData;
class RoomsController;
}  // namespace Core::Businesses
namespace Core::Interactable {
class DespawnPlace;
}
namespace Core::Spawners {
class AutoActorSpawn;
}
namespace Infrastructure {
class InitializationQueue;
}
namespace Core::Businesses {
class SpendArea;
}
namespace Core::InteractableItems {
class ItemHolder;
}
namespace Core::Interactions {
class ActorHolder;
}

namespace Content {

// A scene root object at `at`.
Engine::Ptr<Engine::GameObject> Root(const std::string& name, Engine::Vector3 at);
// A floor zone the hero walks into: a trigger box standing on the ground.
Engine::Ptr<Core::Interactions::InteractableArea> FloorArea(Engine::GameObject& go, Engine::Vector3 size,
                                                            Core::Interactions::InteractableArea::InteractionType type);
// An item holder whose cells stand in a row along x, or stacked when `stacked`.
Engine::Ptr<Core::InteractableItems::ItemHolder> Cells(const std::string& name, Engine::GameObject& parent, Engine::Vector3 at,
                                                       int count, bool stacked = false);
// The zone where the hero hands items to the holder or takes them from it, `at` from the holder.
Engine::Ptr<Core::InteractableItems::ItemProvider> Provider(Core::InteractableItems::ItemHolder& holder,
                                                            Core::InteractableItems::ProviderType type, Engine::Vector3 at,
                                                            Engine::Vector3 size);
// A line of customer slots under `parent`, slot i at slotAt(i); the holder finds them as it wakes.
Engine::Ptr<Core::Interactions::ActorHolder> Line(Engine::GameObject& parent, const std::string& name, int count,
                                                  const std::function<Engine::Vector3(int)>& slotAt);
// A room of floor tiles and low walls, saved as `saveId`; what it holds flies in with its stuff.
Engine::Ptr<Core::Room> LocationRoom(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at,
                                     Engine::Vector3 size, const std::vector<Engine::Ptr<Engine::GameObject>>& stuff,
                                     const std::string& saveId);
// A spend area paid in money, with its floor zone and companions, open from the start when `open`.
Engine::Ptr<Core::Businesses::SpendArea> LocationSpendArea(Engine::GameObject& parent, Core::Businesses::SpendAreaData& data,
                                                           Engine::Vector3 at, bool open);

// Equipment put up at its first level; the second, bought through a spend area, offers the three
// styles. Each level pays the same in every style.
Engine::Ptr<Core::UpgradableStuff> TwoLevelStuff(Engine::GameObject& owner, const std::string& id, uint64_t income,
                                                 uint64_t upgradedIncome);
// The builder on `builderGo` that shows `shown` (growing from nothing) and sends out `stars`.
Engine::Ptr<Core::StuffBuilder> ShowingBuilder(Engine::GameObject& builderGo, const std::string& id, int stars,
                                               const Engine::Ptr<Engine::GameObject>& shown);

// The location's row of the location table: its scene and title, with its splash.
Infrastructure::Services::LocationData LocationRow(LocationKey key, const std::string& scene, const std::string& title);

// What every location scene starts with: the entry point and its queue, a lot of 24 by 32 metres
// between two side walls named `sideName`Left and `sideName`Right, whose navigation mesh customers
// walk, and the location of `business`, saved as `saveId`, with its rooms' controller.
struct LocationFrame {
  Engine::Ptr<Infrastructure::InitializationQueue> queue;
  Engine::Ptr<Engine::GameObject> location;
  Engine::Ptr<Core::Businesses::RoomsController> rooms;
};
LocationFrame BuildLocationFrame(const std::string& groundName, const std::string& sideName,
                                 Core::Businesses::BusinessData& business, const std::string& saveId);
// Where served customers leave the lot: a line of three slots running left from `at`.
Engine::Ptr<Core::Interactable::DespawnPlace> BuildExit(Engine::Vector3 at);
// The customers' spawner at `at` with one spawn point, left inactive: the caller lists its places
// and pace, then wakes it.
struct CustomerSpawn {
  Engine::Ptr<Engine::GameObject> root;
  Engine::Ptr<Engine::GameObject> spawnPoint;
  Engine::Ptr<Core::Spawners::AutoActorSpawn> autoSpawn;
};
CustomerSpawn BuildCustomerSpawn(Engine::Vector3 at);
// The hero's arrival: the default point inside the gate, where arrivals from the city stand (clear
// of the gate's zone), the further points a hero back in the location stands at the nearest of,
// and the gate `gateName` whose zone loads the city; with the spawn-point registry, the analytics
// helper and the spawn set-up of `here`.
struct Arrival {
  Engine::Ptr<Engine::GameObject> spawnPoints;
  Engine::Ptr<Engine::GameObject> analytics;
  Engine::Ptr<Engine::GameObject> spawn;
};
Arrival BuildArrival(LocationKey here, const std::string& gateName,
                     const std::vector<std::pair<std::string, Engine::Vector3>>& furtherPoints);

}  // namespace Content
