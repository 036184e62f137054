/*
 * Puts the target under a new parent through one preset and back through the pose recorded at
 * creation, with an event after each move.
 */
#include "game/Core/InteractableItems/Item_TakeableBehavior.h"

#include "game/Core/InteractableItems/RevertTakeLater.h"

namespace Core::InteractableItems::Items {

void Item_TakeableBehavior::Awake() {
  // The default comes before the recording, which reads its pose from this target.
  if (!takeTransformPreset.targetObject) takeTransformPreset.targetObject = Engine::Ptr<Engine::Transform>(transform());
  recoverTakePreset = TransformPreset::Record(takeTransformPreset.targetObject.get());
}

void Item_TakeableBehavior::Take(Engine::Transform* parent) {
  takeTransformPreset.Use(parent);
  onTake_.Invoke();
}

void Item_TakeableBehavior::RevertTake() {
  recoverTakePreset.Use();
  onRevertTake_.Invoke();
}

void Item_TakeableBehavior::OnDisable() { RevertTakeLater(this); }

}  // namespace Core::InteractableItems::Items
