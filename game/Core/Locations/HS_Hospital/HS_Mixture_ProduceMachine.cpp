#include "game/Core/Locations/HS_Hospital/HS_Mixture_ProduceMachine.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Locations::HS_Hospital {

using namespace Engine::Tweening;

void HS_Mixture_ProduceMachine::SpawnOutput() {
  Engine::Ptr<HS_Mixture_ProduceMachine> self = this;
  PlayAnimation([self] {
    if (self) self->Recept_ProduceMachine::SpawnOutput();
  });
}

void HS_Mixture_ProduceMachine::PlayAnimation(std::function<void()> onComplete) {
  animationSequence.Kill(false);
  animationSequence = DOTween::Sequence();
  if (fillMixture) {
    animationSequence.Append(
        DOLocalMoveY(*fillMixture, moveDistance, inMoveDuration).SetRelative().SetEase(inMoveEase));
  }
  if (body) {
    animationSequence.Append(DOScale(*body, shakeScale, perLoopShakeDuration)
                                 .SetRelative()
                                 .SetEase(shakeEase)
                                 .SetLoops(shakeLoops, LoopType::Restart));
  }
  if (fillMixture) {
    animationSequence.Append(
        DOLocalMoveY(*fillMixture, -moveDistance, outMoveDuration).SetRelative().SetEase(outMoveEase));
  }
  // Tied to the machine: one destroyed mid-mix makes nothing.
  animationSequence.OnComplete(std::move(onComplete)).SetLink(*gameObject());
  animationSequence.Play();
}

}  // namespace Core::Locations::HS_Hospital
