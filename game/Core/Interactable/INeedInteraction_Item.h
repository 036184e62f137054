#pragma once
// A place or machine that needs items carried to it. Assistants follow its events and, when they
// start, ask it for its open needs.
#include <vector>

#include "game/Core/Interactable/IAssistantInteractable.h"
#include "game/Core/Interactable/ItemsCarrierTask.h"

namespace Core::Interactable {

class INeedInteraction_Item : public virtual IAssistantInteractable {
 public:
  virtual Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() = 0;
  virtual Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() = 0;
  // The open needs at this moment; false leaves the list empty.
  virtual bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) = 0;
};

}  // namespace Core::Interactable
