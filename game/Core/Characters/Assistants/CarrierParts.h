#pragma once
// The pieces both carrier kinds share: distances, room in a task's holder, the nearest bin and the
// one-shot wait for the end of an item's transfer.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/Core/Characters/Assistants/ItemsCarrierTask.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/InteractableItems/ITransferableBehavior.h"

namespace Core::InteractableItems::Items {
class Item;
}
namespace Core::Interactions {
class IDeletedItemsPlace;
}

namespace Core::Characters::Assistants::CarrierParts {

float SqrDistance(const Engine::Vector3& a, const Engine::Vector3& b);
// A task whose holder is absent or not full.
bool HasRoom(const ItemsCarrierTask& task);
// The first task with room, or none.
const ItemsCarrierTask* FirstWithRoom(const std::vector<ItemsCarrierTask>& queue);
// Removes the first task equal to `task`; nothing when none is.
void RemoveFirstEqual(std::vector<ItemsCarrierTask>& queue, const ItemsCarrierTask& task);
// Among the usable bins, the one whose assistant point is nearest `from`; ties keep list order.
Core::Interactions::IDeletedItemsPlace* NearestTrashCan(
    const std::vector<Engine::Ptr<Core::Interactions::IDeletedItemsPlace>>& bins, const Engine::Vector3& from);
// Calls `ended` once, with the transfer's holders, when the item's transfer ends; nothing for an
// item that cannot be transferred. The wait is dropped once `owner` is destroyed.
void OnTransferEndOnce(Core::InteractableItems::Items::Item* item, const Engine::Object& owner,
                       std::function<void(const Core::InteractableItems::ITransferableBehavior::ItemTransferData&)> ended);

}  // namespace Core::Characters::Assistants::CarrierParts
