#pragma once
// A place or step that needs a worker standing at it. Assistants follow its events and, when they
// start, ask it for its open needs.
#include <vector>

#include "engine/core/Event.h"
#include "game/Core/Characters/Assistants/AssistantInteractorBehavior.h"
#include "game/Core/Interactions/IAssistantInteractable.h"

namespace Core::Interactions {

class INeedInteraction : public virtual IAssistantInteractable {
 public:
  using InteractionAssistantTask = Core::Characters::Assistants::AssistantInteractorBehavior::InteractionAssistantTask;

  virtual Engine::Event<InteractionAssistantTask>& OnInteractionNeed() = 0;
  virtual Engine::Event<InteractionAssistantTask>& OnInteractionComplete() = 0;
  // The open needs at this moment, true exactly when there are some; read the list only after true.
  virtual bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) = 0;
};

}  // namespace Core::Interactions
