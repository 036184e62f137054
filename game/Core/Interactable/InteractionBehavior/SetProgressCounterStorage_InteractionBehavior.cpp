/*
 * Replaces the stored count with a fixed one; SetCount caps it, so 8 with a maximum of 5 stores 5.
 */
#include "game/Core/Interactable/InteractionBehavior/SetProgressCounterStorage_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void SetProgressCounterStorage_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (counterStorage) counterStorage->SetCount(count);
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
