#pragma once
// A place, machine or step that needs items carried to it: one need raised per wanted item, one
// completion per need that ends (an item arrived or the need was withdrawn), with an equal task.
#include <vector>

#include "engine/core/Event.h"
#include "game/Core/Characters/Assistants/ItemsCarrierTask.h"
#include "game/Core/Interactions/IAssistantInteractable.h"

namespace Core::Interactions {

class INeedInteraction_Item : public virtual IAssistantInteractable {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;

  virtual Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() = 0;
  virtual Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() = 0;
  // The open needs at this moment, one entry per wanted item, true exactly when there are some;
  // read the list only after true.
  virtual bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) = 0;
};

}  // namespace Core::Interactions
