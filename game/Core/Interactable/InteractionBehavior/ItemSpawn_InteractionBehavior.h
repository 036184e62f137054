#pragma once
// Has an item spawner make one item of a kind (a carried customer stops walking and takes the
// kind); completes inside its start.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemSpawner.h"

namespace Core::Interactable::InteractionBehavior {

class ItemSpawn_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner> itemSpawner;
  Engine::Ptr<::ItemData> itemData;
  bool spawnWithAnimation = false;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
