#pragma once
// The building blocks every business location is made of: floor zones, rows of item cells and the
// zones where the hero hands items over, customer lines, rooms and spend areas.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core {
class Room;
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

}  // namespace Content
