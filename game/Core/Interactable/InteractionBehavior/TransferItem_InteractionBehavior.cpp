#include "game/Core/Interactable/InteractionBehavior/TransferItem_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void TransferItem_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  StartCoroutine(TransferRoutine());
}

Engine::Routine TransferItem_InteractionBehavior::TransferRoutine() {
  if (itemProvider) {
    Engine::RoutineHandle transfer = itemProvider->InteractManual(fromHolder.get(), toHolder.get());
    co_await Engine::WaitWhile{[transfer] { return transfer.IsRunning(); }};
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
