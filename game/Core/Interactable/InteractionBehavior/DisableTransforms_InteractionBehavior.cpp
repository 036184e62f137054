/*
 * Hides a list of objects and completes the step on a timer rather than from the tweens. Set-up
 * and immediate completion share one path without animation, while a normal start either switches
 * the objects off or tweens them down. Null entries are skipped on each path.
 */
#include "game/Core/Interactable/InteractionBehavior/DisableTransforms_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void DisableTransforms_InteractionBehavior::HideAtOnce() {
  for (const auto& item : controllItems) {
    if (!item) continue;
    // The scale stays at the hidden value here, unlike after the tween, so showing the object
    // again also means setting its scale.
    item->SetLocalScale(disabledScale);
    item->gameObject()->SetActive(false);
  }
}

void DisableTransforms_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  if (disableOnInit) HideAtOnce();
}

void DisableTransforms_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (disableImmediately) {
    for (const auto& item : controllItems) {
      if (item) item->gameObject()->SetActive(false);
    }
    StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Game);
    return;
  }
  for (const auto& item : controllItems) {
    if (!item) continue;
    Engine::Ptr<Engine::Transform> hidden(item);
    Engine::Tweening::DOScale(*item, disabledScale, hideTime).SetEase(hideCurve).OnComplete([hidden] {
      if (!hidden) return;
      // Switching off comes before the scale is restored, so the object is not seen at full size
      // again.
      hidden->gameObject()->SetActive(false);
      hidden->SetLocalScale(Engine::Vector3(1.0f));
    });
  }
  StepDelays::CompleteAfter(this, hideTime, StepDelays::Clock::Game);
}

void DisableTransforms_InteractionBehavior::CompleteImmediately() {
  HideAtOnce();
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
