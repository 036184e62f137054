/*
 * Shows a list of objects and completes either straight away or from a delayed call that lasts as
 * long as the pop-in. Set-up and immediate completion set the full scale without a tween.
 */
#include "game/Core/Interactable/InteractionBehavior/EnableTransforms_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void EnableTransforms_InteractionBehavior::ShowAtFullSize() {
  for (const auto& item : controllItems) {
    if (!item) continue;
    item->SetLocalScale(enabledScale);
    item->gameObject()->SetActive(true);
  }
}

void EnableTransforms_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  if (enableOnInit) ShowAtFullSize();
}

void EnableTransforms_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // Drops the delayed call of an earlier run, which could otherwise complete this run too soon.
  StepDelays::Cancel(delayComplete);
  if (enableImmediately) {
    for (const auto& item : controllItems) {
      if (item) item->gameObject()->SetActive(true);
    }
    CompleteInteraction();
    return;
  }
  for (const auto& item : controllItems) {
    if (!item) continue;
    item->SetLocalScale(Engine::Vector3(0.0f));
    item->gameObject()->SetActive(true);
    Engine::Tweening::DOScale(*item, enabledScale, showTime).SetEase(showCurve);
  }
  if (showTime > 0.0f) {
    Engine::Ptr<EnableTransforms_InteractionBehavior> self(this);
    delayComplete = Engine::Tweening::DOVirtual::DelayedCall(showTime, [self] {
      if (!self) return;
      // The step may be complete already, for example through skipComplete, so it is completed
      // here only if still open. The event is raised either way.
      if (!self->isComplete) self->CompleteInteraction();
      self->onSkipCompleteInteraction_.Invoke(self.get());
    });
  }
  // With showTime 0 no delayed call was made, so the step has to complete here. With skipComplete
  // and 0.2 it completes now and the event follows 0.2 s later.
  if (skipComplete || showTime <= 0.0f) CompleteInteraction();
}

void EnableTransforms_InteractionBehavior::CompleteImmediately() {
  CompleteInteraction();
  ShowAtFullSize();
}

}  // namespace Core::Interactable::InteractionBehavior
