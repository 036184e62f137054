/*
 * Changes the served customer's skin, either at once or through a coroutine that spins the
 * customer and changes it midway. Both ways go through ChangeSkin and end in CompleteInteraction,
 * also when no actor or preset was found.
 */
#include "game/Core/Interactable/InteractionBehavior/SkinnedMeshChanger_InteractionBehavior.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Actors/Helpers/RandomSkinPresetHelper.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable::InteractionBehavior {

void SkinnedMeshChanger_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // A routine left from an earlier start would otherwise change the skin and complete a second
  // time.
  StopCoroutine(changeRoutine);
  // Reorders the public list itself; ChangeSkin takes the first match, so the shuffle is what
  // makes the choice random.
  Extensions::Shuffle(styles);
  if (withAnimation && dressChangeAnimationTime > 0.0f) {
    changeRoutine = StartCoroutine(ChangeRoutine());
    return;
  }
  ChangeSkin();
  CompleteInteraction();
}

// With dressChangeAnimationTime at 1.0 the spin starts at 0, the skin changes at 0.5 s and the
// step completes at 1.0 s. ChangeSkin looks the actor up again, so it dresses whoever the place
// serves at that moment.
Engine::Routine SkinnedMeshChanger_InteractionBehavior::ChangeRoutine() {
  Core::Characters::Actors::Actor* actor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
  if (actor && actor->AnimatorController()) actor->AnimatorController()->PlaySpinAnimation();
  co_await Engine::WaitForSeconds{dressChangeAnimationTime * 0.5f};
  ChangeSkin();
  co_await Engine::WaitForSeconds{dressChangeAnimationTime * 0.5f};
  CompleteInteraction();
}

void SkinnedMeshChanger_InteractionBehavior::ChangeSkin() {
  Core::Characters::Actors::Actor* actor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
  if (!actor || !actor->Visual()) return;
  Engine::Ptr<SkinPreset> preset;
  if (styleHolder == EStyleHolder::RandomSkinPresetHelper) {
    if (auto helper = actor->GetComponent<Core::Characters::Actors::Helpers::RandomSkinPresetHelper>())
      preset = helper->GetSkinPreset(actor->CharacterSexType);
  } else {
    // Null styles are passed over. If the shuffled order is B1, A1, A2 and the customer is of type
    // A, A1 is worn.
    for (const auto& style : styles) {
      if (style && style->characterType == actor->CharacterSexType) {
        preset = style;
        break;
      }
    }
  }
  // No preset for the customer's sex: the look stays.
  if (preset) actor->Visual()->SetRandomSkin(*preset);
}

}  // namespace Core::Interactable::InteractionBehavior
