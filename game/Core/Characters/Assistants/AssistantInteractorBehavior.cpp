/*
 * Keeps a queue of places that need a worker and sends the assistant to the one at the front. Init
 * subscribes to the places and collects the needs already open; later needs arrive through
 * RestorablePlace_OnSpoiled and end through RestorablePlace_OnRestored. The need being served
 * stays in the queue until its place reports completion, so currentTarget is a copy of a queued
 * record.
 */
#include "game/Core/Characters/Assistants/AssistantInteractorBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Interactions/INeedInteraction.h"

namespace Core::Characters::Assistants {

void AssistantInteractorBehavior::Init(Assistant* a, const std::vector<IAssistantInteractable*>& places,
                                       const std::vector<IItemSpawner*>&, const std::vector<IDeletedItemsPlace*>&,
                                       AssistantSpawner* s) {
  // This assistant never takes an item.
  if (a && a->ItemsHolder()) a->ItemsHolder()->SetItemsFilter(ItemType::None);
  Store(a, places, s);
  needInteractionPlaces.clear();
  for (auto* place : places)
    if (auto* need = dynamic_cast<Core::Interactions::INeedInteraction*>(place)) allWorkPlaces.emplace_back(need);
  // Subscribing alone would miss needs that were open before this assistant was hired, so each
  // place is also asked for them.
  for (const auto& place : allWorkPlaces) {
    place->OnInteractionComplete().Add(this, &AssistantInteractorBehavior::RestorablePlace_OnRestored);
    place->OnInteractionNeed().Add(this, &AssistantInteractorBehavior::RestorablePlace_OnSpoiled);
    std::vector<InteractionAssistantTask> open;
    if (place->TryGetNeedInteractionPlaces(open))
      needInteractionPlaces.insert(needInteractionPlaces.end(), open.begin(), open.end());
  }
  StartNewTask();
}

void AssistantInteractorBehavior::OnDestroy() {
  for (const auto& place : allWorkPlaces) {
    // A place destroyed earlier reads as absent and has no events left to leave.
    if (!place) continue;
    place->OnInteractionComplete().Remove(this, &AssistantInteractorBehavior::RestorablePlace_OnRestored);
    place->OnInteractionNeed().Remove(this, &AssistantInteractorBehavior::RestorablePlace_OnSpoiled);
  }
}

void AssistantInteractorBehavior::StartNewTask() {
  // The front is copied, not removed. With A and B queued, A is served; when A completes it is
  // erased, and this call moves on to B.
  if (needInteractionPlaces.empty()) currentTarget.reset();
  else currentTarget = needInteractionPlaces.front();
  if (currentTarget) MoveToTarget();
  else ReturnToWaitPoint();
}

void AssistantInteractorBehavior::MoveToTarget() {
  auto* mover = assistant ? assistant->Mover() : nullptr;
  if (!mover || !currentTarget || !currentTarget->needPlace) return;
  mover->MoveToTarget(currentTarget->needPlace->AssistantPoint(), true, std::function<void()>(), true);
}

void AssistantInteractorBehavior::ReturnToWaitPoint() {
  auto* mover = assistant ? assistant->Mover() : nullptr;
  if (!mover || !spawner) return;
  mover->MoveToTarget(spawner->transform(), true, std::function<void()>(), true);
}

void AssistantInteractorBehavior::RestorablePlace_OnSpoiled(InteractionAssistantTask task) {
  needInteractionPlaces.push_back(task);
  // A busy assistant is not called away; the new need waits its turn at the back.
  if (!currentTarget) StartNewTask();
}

void AssistantInteractorBehavior::RestorablePlace_OnRestored(InteractionAssistantTask task) {
  // Records match by place, and one completion erases one record: if A is queued twice, the second
  // A is still served. When B completes while A is being served, B just leaves the queue and the
  // assistant stays at A.
  if (auto it = std::find(needInteractionPlaces.begin(), needInteractionPlaces.end(), task); it != needInteractionPlaces.end())
    needInteractionPlaces.erase(it);
  // A completion that matches nothing queued still restarts an idle interactor.
  if (!currentTarget || *currentTarget == task) StartNewTask();
}

}  // namespace Core::Characters::Assistants
