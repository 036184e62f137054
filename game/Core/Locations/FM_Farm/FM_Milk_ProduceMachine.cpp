#include "game/Core/Locations/FM_Farm/FM_Milk_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"

namespace Core::Interactable {

using namespace Engine::Tweening;

namespace {
// Fixed pauses of the feeding: before the carrot shows, after the happy and last bite animations,
// and the bitten carrot's disappearance.
constexpr float kStartDelay = 0.5f;
constexpr float kIdlePause = 1.0f;
constexpr float kBittenShrinkTime = 0.1f;
}  // namespace

void FM_Milk_ProduceMachine::Awake() {
  Recept_ProduceMachine::Awake();
  if (carrot) carrot->SetLocalScale(Engine::Vector3(0.0f));
  if (biteCarrot) biteCarrot->SetLocalScale(Engine::Vector3(0.0f));
}

void FM_Milk_ProduceMachine::OnDestroy() {
  // A machine removed mid-feeding leaves the animal and the carrots alone and lays out nothing.
  feeding_.Kill();
  Recept_ProduceMachine::OnDestroy();
}

void FM_Milk_ProduceMachine::PlayAnimation(const AnimationSelector& selector) {
  if (!characterAnimatorController) return;
  characterAnimatorController->PlayAnimation(selector.StateName, selector.AnimatorLayer, selector.Parameters,
                                             transitionSettings);
}

void FM_Milk_ProduceMachine::AppendBite(Sequence& sequence, Engine::Transform& bitten) {
  Engine::Ptr<FM_Milk_ProduceMachine> self = this;
  sequence.AppendCallback([self] {
    if (!self) return;
    self->PlayAnimation(self->biteAnimationSelector);
    if (self->biteVFX) self->biteVFX->Play();
  });
  sequence.AppendInterval(delayBeforeBite);
  sequence.Append(DOScale(bitten, biteStrength, biteDuration).SetRelative().SetEase(biteEase));
}

void FM_Milk_ProduceMachine::SpawnOutput() {
  feeding_.Kill();
  Engine::Ptr<FM_Milk_ProduceMachine> self = this;
  auto play = [self](AnimationSelector FM_Milk_ProduceMachine::*selector) {
    return [self, selector] {
      if (self) self->PlayAnimation((*self).*selector);
    };
  };
  Sequence sequence = DOTween::Sequence();
  sequence.AppendInterval(kStartDelay);
  if (carrot) sequence.Append(DOScale(*carrot, 1.0f, carrotShowDuration).SetEase(carrotShowEase));
  sequence.AppendCallback(play(&FM_Milk_ProduceMachine::happyAnimationSelector));
  sequence.AppendInterval(happyAnimationDuration);
  sequence.AppendCallback(play(&FM_Milk_ProduceMachine::idleAnimationSelector));
  sequence.AppendInterval(kIdlePause);

  if (carrot) AppendBite(sequence, *carrot);
  sequence.AppendCallback([self] {
    if (!self) return;
    if (self->carrot) self->carrot->SetLocalScale(Engine::Vector3(0.0f));
    if (self->biteCarrot) self->biteCarrot->SetLocalScale(Engine::Vector3(1.0f) + self->biteStrength);
  });
  if (biteCarrot) sequence.Append(DOScale(*biteCarrot, 1.0f, biteDuration));
  sequence.AppendInterval(biteAnimationDuration);
  sequence.AppendCallback(play(&FM_Milk_ProduceMachine::idleAnimationSelector));
  sequence.AppendInterval(delayBetweenBite);

  if (biteCarrot) {
    AppendBite(sequence, *biteCarrot);
    sequence.Append(DOScale(*biteCarrot, 0.0f, kBittenShrinkTime));
  } else {
    sequence.AppendInterval(kBittenShrinkTime);
  }
  sequence.AppendInterval(biteAnimationDuration);
  sequence.AppendCallback(play(&FM_Milk_ProduceMachine::idleAnimationSelector));
  sequence.AppendInterval(kIdlePause);

  sequence.AppendCallback(play(&FM_Milk_ProduceMachine::spinAnimationSelector));
  sequence.AppendInterval(spinAnimationDuration);
  sequence.AppendCallback(play(&FM_Milk_ProduceMachine::idleAnimationSelector));
  sequence.OnComplete([self] {
    if (!self) return;
    // Done: the batch laid out below may already start the next feeding.
    self->feeding_ = Sequence();
    self->Recept_ProduceMachine::SpawnOutput();
  });
  feeding_ = sequence;
  sequence.Play();
}

}  // namespace Core::Interactable
