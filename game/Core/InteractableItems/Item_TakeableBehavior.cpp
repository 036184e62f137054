#include "game/Core/InteractableItems/Item_TakeableBehavior.h"

namespace Core::InteractableItems {

void Item_TakeableBehavior::Awake() {
  Engine::Transform* target = Target();
  recoverParent_ = target->parent();
  recoverPosition_ = target->localPosition();
  recoverRotation_ = target->localRotation();
  recoverScale_ = target->localScale();
}

void Item_TakeableBehavior::Take(Engine::Transform* parent) {
  Engine::Transform* target = Target();
  target->SetParent(parent, false);
  target->SetLocalPosition(takeLocalPosition);
  target->SetLocalRotation(takeLocalRotation);
  target->SetLocalScale(takeLocalScale);
  OnTake.Invoke();
}

void Item_TakeableBehavior::RevertTake() {
  Engine::Transform* target = Target();
  target->SetParent(recoverParent_.get(), false);
  target->SetLocalPosition(recoverPosition_);
  target->SetLocalRotation(recoverRotation_);
  target->SetLocalScale(recoverScale_);
  OnRevertTake.Invoke();
}

}  // namespace Core::InteractableItems
