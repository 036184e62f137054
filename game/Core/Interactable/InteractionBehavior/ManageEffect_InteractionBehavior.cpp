/*
 * Goes through the effect list, skipping empty entries, and completes in the same call without
 * waiting for a played effect to end.
 */
#include "game/Core/Interactable/InteractionBehavior/ManageEffect_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void ManageEffect_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  for (const auto& effect : effects) {
    if (!effect) continue;
    if (mode == Mode::Play) effect->Play();
    else effect->Stop();
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
