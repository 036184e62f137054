/*
 * Expects Prepare first, then Start for a run, and Stop or Cancel to end it. The step is passed in
 * and called back, so this helper holds only the watch and the pending delayed completion.
 */
#include "game/Core/Interactable/InteractionBehavior/CharacterEmptying.h"

#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::InteractableItems::ItemHolderBase;
using ::Core::InteractableItems::ItemProvider;

void CharacterEmptying::Prepare(ItemProvider* provider) {
  if (!provider) return;
  provider->ChangeProviderType(::Core::InteractableItems::ProviderType::Input);
  provider->SetIsWork(false);
}

void CharacterEmptying::Start(InteractionBehaviorBase& step, ItemProvider* provider) {
  ItemHolderBase* holder = step.WorkActor() ? step.WorkActor()->ItemsHolder() : nullptr;
  if (HolderIsEmpty(holder)) {
    pendingComplete_ = StepDelays::CompleteAfter(&step);
    return;
  }
  Engine::Ptr<InteractionBehaviorBase> self(&step);
  // The watch is set before the provider is switched on, so a last item taken straight away is
  // still noticed.
  lastItemRemoved_.Watch(holder, &ItemHolderBase::OnLastItemRemoved, [self] {
    if (self) self->CompleteInteraction();
  });
  if (provider) provider->SetIsWork(true);
}

void CharacterEmptying::Stop(ItemProvider* provider) {
  if (provider) provider->SetIsWork(false);
  lastItemRemoved_.Stop();
}

// Drops both ways of completing, the delayed call and the watch, and leaves the provider as it is.
void CharacterEmptying::Cancel() {
  StepDelays::Cancel(pendingComplete_);
  lastItemRemoved_.Stop();
}

}  // namespace Core::Interactable::InteractionBehavior
