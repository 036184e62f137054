/*
 * Switches two lists of pieces and one preset between rest and use, going back through the pose
 * recorded in Init.
 */
#include "game/Core/InteractableItems/Item_UsableBehaviorPart.h"

namespace Core::InteractableItems::Items {

namespace {
void SetActiveAll(const std::vector<Engine::Ptr<Engine::Transform>>& list, bool active) {
  for (const auto& t : list)
    if (t) t->gameObject()->SetActive(active);
}
}  // namespace

void Item_UsableBehaviorPart::Init() {
  // Without a target nothing is recorded, and RevertUse then switches the pieces back but applies
  // no pose.
  if (!useTransformPreset.targetObject) return;
  revertUsedPreset = TransformPreset::Record(useTransformPreset.targetObject.get());
  recorded_ = true;
}

void Item_UsableBehaviorPart::DoUse() {
  SetActiveAll(hideOnUse, false);
  SetActiveAll(showOnUse, true);
  useTransformPreset.Use();
}

void Item_UsableBehaviorPart::RevertUse() {
  SetActiveAll(hideOnUse, true);
  SetActiveAll(showOnUse, false);
  if (recorded_) revertUsedPreset.Use();
}

}  // namespace Core::InteractableItems::Items
