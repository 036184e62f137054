#pragma once
// A standing need for kinds to be thrown into trash cans: a set of one task per listed kind,
// completed by the items the trash cans destroy (one task per item, or the whole set at once) and
// renewed when emptied. The set is first made by the first query; every query adds a further set.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/ItemNeedEvents.h"
#include "game/Core/Locations/General/TrashCan.h"

namespace Core::Interactions {

class TrashCanNeedItemPlace : public Engine::Behaviour, public ItemNeedEvents, public virtual IAssistantInteractable {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;
  enum class RegenerateTaskMode { Complete_One = 0, Complete_All = 1 };

  Engine::Ptr<Engine::Transform> assistantPoint;
  Engine::Ptr<Core::InteractableItems::ItemHolder> itemHolder;
  std::vector<Engine::Ptr<::ItemData>> needItems;
  RegenerateTaskMode regenerateTaskMode = RegenerateTaskMode::Complete_One;
  std::vector<Engine::Ptr<Core::Interactable::TrashCan>> allTrashCans;
  std::vector<ItemsCarrierTask> itemsCarrierTasks;

  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void TrashCan_OnItemDestroyed(Core::InteractableItems::Items::Item* item);
  ItemsCarrierTask NewTask(const ::ItemData& data);

};

}  // namespace Core::Interactions
