/*
 * Sends the assistant to the first of its work places and, on arrival, turns it from a walking
 * agent into a standing obstacle. Init starts the walk and gives the mover OnArrived as the
 * callback, so that second step waits for the walk to end.
 */
#include "game/Core/Characters/Assistants/AssistantRegistryBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Interactions/IAssistantInteractable.h"

namespace Core::Characters::Assistants {

void AssistantRegistryBehavior::Init(Assistant* a, const std::vector<IAssistantInteractable*>& places,
                                     const std::vector<IItemSpawner*>&, const std::vector<IDeletedItemsPlace*>&,
                                     AssistantSpawner* s) {
  navMeshObstacle = GetComponent<Engine::NavMeshObstacle>();
  Store(a, places, s);
  auto* mover = assistant ? assistant->Mover() : nullptr;
  if (!mover) return;
  if (interactablePlaces.empty() || !interactablePlaces.front() || !interactablePlaces.front()->AssistantPoint()) {
    // The spot's authored list names the post; without it the assistant stays where it is.
    Engine::Log::Error("A registry assistant has no place to stand at.", this);
    return;
  }
  // The callback tests an engine pointer instead of using a bare this, because the behaviour may
  // be gone before the walk ends.
  Engine::Ptr<AssistantRegistryBehavior> self(this);
  mover->MoveToTarget(interactablePlaces.front()->AssistantPoint(), true, [self] {
    if (self) self->OnArrived();
  }, true);
}

void AssistantRegistryBehavior::OnArrived() {
  // The agent goes off first, so the obstacle enabled below does not act on a body still steered
  // as an agent.
  if (auto* mover = assistant ? assistant->Mover() : nullptr) mover->DisableNavMeshAgent();
  if (assistantCollider) assistantCollider->gameObject()->SetActive(true);
  if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
}

}  // namespace Core::Characters::Assistants
