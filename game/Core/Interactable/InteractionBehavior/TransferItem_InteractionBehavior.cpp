#include "game/Core/Interactable/InteractionBehavior/TransferItem_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void TransferItem_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  StartCoroutine(TransferRoutine());
}

Engine::Routine TransferItem_InteractionBehavior::TransferRoutine() {
  if (itemProvider) {
    Engine::RoutineHandle transfer = itemProvider->InteractManual(fromHolder.get(), toHolder.get());
    // Named before it is awaited: GCC 12 destroys a co_await's temporaries twice, and the lambda's
    // copy of the handle would be released twice, freeing the transfer's state under its wait.
    Engine::WaitWhile moving{[transfer] { return transfer.IsRunning(); }};
    co_await moving;
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
