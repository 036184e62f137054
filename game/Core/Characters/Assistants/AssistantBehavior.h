#pragma once
// What an assistant does all day, chosen by its template. The base only keeps the assistant, its
// hire spot and the places it works for; each kind of behaviour starts working in its Init.
#include <vector>

#include "engine/core/Component.h"

class AssistantData;
namespace Core::Interactions {
class IAssistantInteractable;
class IItemSpawner;
class IDeletedItemsPlace;
}
namespace Core::Spawners {
class AssistantSpawner;
}

namespace Core::Characters::Assistants {

class Assistant;

class AssistantBehavior : public Engine::Behaviour {
 public:
  using IAssistantInteractable = ::Core::Interactions::IAssistantInteractable;
  using IItemSpawner = ::Core::Interactions::IItemSpawner;
  using IDeletedItemsPlace = ::Core::Interactions::IDeletedItemsPlace;
  using AssistantSpawner = ::Core::Spawners::AssistantSpawner;

  Engine::Ptr<Assistant> assistant;
  Engine::Ptr<AssistantSpawner> spawner;
  std::vector<Engine::Ptr<IAssistantInteractable>> interactablePlaces;

  // Before Init; nothing in the base.
  virtual void PreInit(Assistant* assistant, AssistantSpawner* spawner, const ::AssistantData& assistantData);
  virtual void Init(Assistant* assistant, const std::vector<IAssistantInteractable*>& interactablePlaces,
                    const std::vector<IItemSpawner*>& workItemsSpawners,
                    const std::vector<IDeletedItemsPlace*>& workDeletedItemPlaces, AssistantSpawner* spawner);

 protected:
  // Init's bookkeeping, shared by every behaviour.
  void Store(Assistant* assistant, const std::vector<IAssistantInteractable*>& places, AssistantSpawner* spawner);
};

}  // namespace Core::Characters::Assistants
