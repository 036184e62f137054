#pragma once
// Takes everything the served character carries into the place: the provider runs while the step
// does, and the step completes when the character's holder loses its last item (0.01 s after its
// start, real time, when it carries nothing).
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/CharacterEmptying.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemProvider.h"

namespace Core::Interactable::InteractionBehavior {

class TransferAllItemsFromCharacter_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemProvider> workItemsProvider;
  // Never started by this step; stopped at completion if set.
  Engine::RoutineHandle checkToCanInteractRoutine;

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;
  void OnDestroy() override { emptying_.Cancel(); }

 private:
  CharacterEmptying emptying_;
};

}  // namespace Core::Interactable::InteractionBehavior
