#include "game/Core/Characters/Assistants/CarrierParts.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/Transform.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/Interactions/IDeletedItemsPlace.h"

namespace Core::Characters::Assistants::CarrierParts {

using Core::InteractableItems::ITransferableBehavior;

float SqrDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
  const Engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

bool HasRoom(const ItemsCarrierTask& task) { return !task.targetHolder || !task.targetHolder->IsFull(); }

const ItemsCarrierTask* FirstWithRoom(const std::vector<ItemsCarrierTask>& queue) {
  for (const auto& task : queue)
    if (HasRoom(task)) return &task;
  return nullptr;
}

void RemoveFirstEqual(std::vector<ItemsCarrierTask>& queue, const ItemsCarrierTask& task) {
  if (auto it = std::find(queue.begin(), queue.end(), task); it != queue.end()) queue.erase(it);
}

Core::Interactions::IDeletedItemsPlace* NearestTrashCan(
    const std::vector<Engine::Ptr<Core::Interactions::IDeletedItemsPlace>>& bins, const Engine::Vector3& from) {
  Core::Interactions::IDeletedItemsPlace* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& bin : bins) {
    if (!bin || !bin->IsActiveAndEnabled() || !bin->AssistantPoint()) continue;
    const float d = SqrDistance(from, bin->AssistantPoint()->position());
    if (d < best) {
      best = d;
      nearest = bin.get();
    }
  }
  return nearest;
}

void OnTransferEndOnce(Core::InteractableItems::Items::Item* item, const Engine::Object& owner,
                       std::function<void(const ITransferableBehavior::ItemTransferData&)> ended) {
  Engine::Ptr<ITransferableBehavior> part;
  if (!item || !item->TryGetInteractableItemsBehavior(part)) return;
  auto id = std::make_shared<Engine::SubscriptionId>(0);
  *id = part->OnTransferEndEvent().Add(
      [id, part, ended = std::move(ended)](ITransferableBehavior*, ITransferableBehavior::ItemTransferData data) {
        if (part) part->OnTransferEndEvent().Remove(*id);
        ended(data);
      },
      &owner);
}

}  // namespace Core::Characters::Assistants::CarrierParts
