#pragma once
// The farm's milking machine: a recipe machine whose products come out only after the animal has
// been fed. A carrot pops up, the animal is happy, bites it twice, spins, and then the batch is
// laid out. The carrots are hidden between productions.
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Characters::Actors {
class CharacterAnimatorController;
}

namespace Core::Interactable {

class FM_Milk_ProduceMachine : public Recept_ProduceMachine {
 public:
  using AnimationSelector = ::Core::Characters::Actors::AnimationSelector;

  // The animal.
  Engine::Ptr<::Core::Characters::Actors::CharacterAnimatorController> characterAnimatorController;
  // The whole carrot, and the bitten one that replaces it after the first bite.
  Engine::Ptr<Engine::Transform> carrot;
  Engine::Ptr<Engine::Transform> biteCarrot;
  AnimationSelector idleAnimationSelector;
  AnimationSelector happyAnimationSelector;
  AnimationSelector biteAnimationSelector;
  AnimationSelector spinAnimationSelector;
  ::Core::Characters::Actors::CharacterAnimationTransition transitionSettings;
  float happyAnimationDuration = 3.0f;
  float biteAnimationDuration = 3.0f;
  float spinAnimationDuration = 3.0f;
  float delayBetweenBite = 3.0f;
  float carrotShowDuration = 0.0f;
  Engine::Tweening::Ease carrotShowEase = Engine::Tweening::Ease::Linear;
  float delayBeforeBite = 0.0f;
  Engine::Vector3 biteStrength{0.0f};
  float biteDuration = 0.0f;
  Engine::AnimationCurve biteEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Ptr<Engine::ParticleSystem> biteVFX;

  void Awake() override;
  void OnDestroy() override;
  // The batch comes out when the feeding ends.
  void SpawnOutput() override;

  bool IsFeeding() const { return feeding_.IsActive(); }

 private:
  void PlayAnimation(const AnimationSelector& selector);
  // The bite animation with the carrot's bite and its effect joined to it.
  void AppendBite(Engine::Tweening::Sequence& sequence, Engine::Transform& bitten);

  Engine::Tweening::Sequence feeding_;
};

}  // namespace Core::Interactable
