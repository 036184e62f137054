/*
 * Clears the part list before refilling it, so a reused item holds no part twice, and kills the
 * transform's tweens on destruction.
 */
#include "game/Core/InteractableItems/Item.h"

#include "engine/tween/TransformTweens.h"

namespace Core::InteractableItems::Items {

void Item::Init() {
  lastItemOwner = nullptr;
  interactableItemsBehaviorPartMap.clear();
  for (auto& part : GetComponents<IInteractableItemBehavior>()) {
    interactableItemsBehaviorPartMap.push_back(part);
    if (part) part->Init();
  }
}

void Item::OnDestroy() { Engine::Tweening::DOKill(*transform()); }

}  // namespace Core::InteractableItems::Items
