#pragma once
// Dresses the served customer in a preset of its sex, optionally halfway through a change
// animation; completes at once or after the animation time.
#include <vector>

#include "engine/routines/Routine.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Skins/SkinPreset.h"

namespace Core::Interactable::InteractionBehavior {

class ChangeSkin_InteractionBehavior : public InteractionBehaviorBase {
 public:
  std::vector<Engine::Ptr<SkinPreset>> changePresetData;
  bool withAnimation = false;
  Core::Characters::Actors::AnimationSelector changeSkinAnimation;
  Core::Characters::Actors::CharacterAnimationTransition transitionSettings;
  float changeAnimationTime = 0.0f;
  Engine::Ptr<Core::Characters::Actors::Actor> currentActor;

  void DoNeedInteraction() override;

 private:
  Engine::Routine ChangeRoutine();
  void ChangeSkin();
};

}  // namespace Core::Interactable::InteractionBehavior
