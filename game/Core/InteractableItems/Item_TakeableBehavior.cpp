#include "game/Core/InteractableItems/Item_TakeableBehavior.h"

#include "engine/tween/DOTween.h"

namespace Core::InteractableItems::Items {

void Item_TakeableBehavior::Awake() {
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

// The item goes back to its pool: shortly after, on real time, it takes its pose from before the
// take again, so its next use starts from there.
void Item_TakeableBehavior::OnDisable() {
  Engine::Ptr<Item_TakeableBehavior> self(this);
  Engine::Tweening::DOVirtual::DelayedCall(
      0.01f,
      [self] {
        if (self) self->RevertTake();
      },
      true);
}

}  // namespace Core::InteractableItems::Items
