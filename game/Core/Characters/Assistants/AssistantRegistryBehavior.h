#pragma once
// The assistant that walks once to its registry spot and stands there for good, as a static
// obstacle other characters walk around.
#include "game/Core/Characters/Assistants/AssistantBehavior.h"

namespace Engine {
class Collider;
class NavMeshObstacle;
}

namespace Core::Characters::Assistants {

class AssistantRegistryBehavior : public AssistantBehavior {
 public:
  // Inactive while it walks.
  Engine::Ptr<Engine::Collider> assistantCollider;
  Engine::Ptr<Engine::NavMeshObstacle> navMeshObstacle;

  void Init(Assistant* assistant, const std::vector<IAssistantInteractable*>& interactablePlaces,
            const std::vector<IItemSpawner*>& workItemsSpawners,
            const std::vector<IDeletedItemsPlace*>& workDeletedItemPlaces, AssistantSpawner* spawner) override;

 private:
  void OnArrived();
};

}  // namespace Core::Characters::Assistants
