/*
 * Gives each kind of assistant its starting bookkeeping: PreInit does nothing, and Init hands the
 * assistant, the hire spot and the places to Store, ignoring the sources and bins it receives.
 */
#include "game/Core/Characters/Assistants/AssistantBehavior.h"

#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/Interactions/IAssistantInteractable.h"

namespace Core::Characters::Assistants {

void AssistantBehavior::PreInit(Assistant*, AssistantSpawner*, const ::AssistantData&) {}

void AssistantBehavior::Init(Assistant* a, const std::vector<IAssistantInteractable*>& places,
                             const std::vector<IItemSpawner*>&, const std::vector<IDeletedItemsPlace*>&,
                             AssistantSpawner* s) {
  Store(a, places, s);
}

void AssistantBehavior::Store(Assistant* a, const std::vector<IAssistantInteractable*>& places, AssistantSpawner* s) {
  assistant = a;
  spawner = s;
  // Emptied first, so a second Init replaces the places instead of adding to them.
  interactablePlaces.clear();
  for (auto* place : places) interactablePlaces.emplace_back(place);
}

}  // namespace Core::Characters::Assistants
