/*
 * Looks up the actor at the work place once at the start, then changes its skin either at once or
 * between two equal waits of a coroutine. The preset used is the first match in a freshly shuffled
 * list, so the choice among matching presets is random.
 */
#include "game/Core/Interactable/InteractionBehavior/ChangeSkin_InteractionBehavior.h"

#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable::InteractionBehavior {

void ChangeSkin_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  currentActor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
  if (!withAnimation) {
    ChangeSkin();
    CompleteInteraction();
    return;
  }
  StartCoroutine(ChangeRoutine());
}

// With a change time of 2 s the skin changes after 1 s and the step completes after 2 s. Without
// an actor or animator the waits still run, so the step lasts as long.
Engine::Routine ChangeSkin_InteractionBehavior::ChangeRoutine() {
  if (currentActor && currentActor->AnimatorController())
    currentActor->AnimatorController()->PlayAnimation(changeSkinAnimation.StateName, changeSkinAnimation.AnimatorLayer,
                                                      changeSkinAnimation.Parameters, transitionSettings);
  co_await Engine::WaitForSeconds{changeAnimationTime * 0.5f};
  ChangeSkin();
  co_await Engine::WaitForSeconds{changeAnimationTime * 0.5f};
  CompleteInteraction();
}

void ChangeSkin_InteractionBehavior::ChangeSkin() {
  // Shuffled on every change, as authored presets of one sex are equals; the game's seeded source
  // keeps runs reproducible.
  Extensions::Shuffle(changePresetData);
  // An actor without a visual keeps its look, as does one that no preset matches; the step
  // completes all the same.
  if (!currentActor || !currentActor->Visual()) return;
  for (const auto& preset : changePresetData) {
    if (preset && preset->characterType == currentActor->CharacterSexType) {
      currentActor->Visual()->SetRandomSkin(*preset);
      return;
    }
  }
}

}  // namespace Core::Interactable::InteractionBehavior
