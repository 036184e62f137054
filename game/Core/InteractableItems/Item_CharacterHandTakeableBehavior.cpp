/*
 * Applies a transform preset on Take and puts back the state recorded by Init on RevertTake.
 */
#include "game/Core/InteractableItems/Item_CharacterHandTakeableBehavior.h"

#include "game/Core/InteractableItems/RevertTakeLater.h"

namespace Core::InteractableItems::Items {

void Item_CharacterHandTakeableBehavior::Init() {
  Engine::Transform* target = takeTransformPreset.targetObject.get();
  if (!target) return;
  // An unset parent becomes the target's present one.
  if (!takeTransformPreset.parent) takeTransformPreset.parent = Engine::Ptr<Engine::Transform>(target->parent());
  recoverTakePreset = TransformPreset::Record(target);
  recorded_ = true;
}

void Item_CharacterHandTakeableBehavior::Take() {
  takeTransformPreset.Use();
  onTake_.Invoke();
}

void Item_CharacterHandTakeableBehavior::RevertTake() {
  // Without a recorded state, reverting only raises the event.
  if (recorded_) recoverTakePreset.Use();
  onRevertTake_.Invoke();
}

void Item_CharacterHandTakeableBehavior::OnDisable() { RevertTakeLater(this); }

}  // namespace Core::InteractableItems::Items
