#pragma once
// Swaps items in the served customer's hands: the first item of each listed kind is replaced by a
// new item of another kind (only the first swap unless all are changed), and the replaced item
// leaves the scene. Completes 0.01 s (real time) after its start.
#include <vector>

#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemData.h"

namespace Core::Interactable::InteractionBehavior {

class ChangeItemInActor_InteractionBehavior : public InteractionBehaviorBase {
 public:
  struct ChangeItemData {
    Engine::Ptr<::ItemData> checkItemData;
    Engine::Ptr<::ItemData> changeToData;
  };

  std::vector<ChangeItemData> changeItemData;
  bool isChangeAllItems = false;

  void DoNeedInteraction() override;
  void OnDestroy() override;

 private:
  Engine::Tweening::Tween pendingComplete_;
};

}  // namespace Core::Interactable::InteractionBehavior
