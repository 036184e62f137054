#pragma once
// The run of a step that takes everything its served character carries through an input
// provider: the provider runs while the step does; the step completes when the character's holder
// loses its last item, or 0.01 s (real time) after the start when the character carries nothing.
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/StepHolderWatch.h"
#include "game/Core/InteractableItems/ItemProvider.h"

namespace Core::Interactable::InteractionBehavior {

class CharacterEmptying {
 public:
  // The provider takes from characters and stands still until a run.
  static void Prepare(::Core::InteractableItems::ItemProvider* provider);
  // After the step's base start.
  void Start(InteractionBehaviorBase& step, ::Core::InteractableItems::ItemProvider* provider);
  void Stop(::Core::InteractableItems::ItemProvider* provider);
  void Cancel();

 private:
  StepHolderWatch lastItemRemoved_;
  Engine::Tweening::Tween pendingComplete_;
};

}  // namespace Core::Interactable::InteractionBehavior
