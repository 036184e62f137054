#include "game/Helpers/TriggerAnimations/PressAnimationHelper.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {
// The usual tolerance of vector equality, on the squared distance.
constexpr float kUnsetTolerance = 1e-10f;
}  // namespace

Engine::Transform* PressAnimationHelper::Target() const { return target ? target.get() : transform(); }

void PressAnimationHelper::TrySaveStartScale() {
  if (Engine::SqrMagnitude(startScale) < kUnsetTolerance) startScale = Target()->localScale();
}

void PressAnimationHelper::PressAnimation() {
  isPressed = true;
  TrySaveStartScale();
  releaseScaleTween.Kill(true);
  pressScaleTween.Kill(false);
  pressScaleTween = Engine::Tweening::DOScale(*Target(), pressScalePreset.scale, pressScalePreset.duration)
                        .SetEase(pressScalePreset.easing)
                        .SetRelative(pressScalePreset.isRelativeValue);
}

void PressAnimationHelper::ReleaseAnimation() {
  if (!isPressed) return;
  isPressed = false;
  pressScaleTween.Kill(true);
  releaseScaleTween.Kill(false);
  Engine::Ptr<Engine::Transform> released(Target());
  const Engine::Vector3 rest = startScale;
  releaseScaleTween = Engine::Tweening::DOScale(*released, rest, releaseScalePreset.duration)
                          .SetEase(releaseScalePreset.easing)
                          .OnComplete([released, rest] {
                            if (released) released->SetLocalScale(rest);
                          });
}

void PressAnimationHelper::OnPointerDown(Engine::UI::PointerEventData& /*e*/) { PressAnimation(); }
void PressAnimationHelper::OnPointerClick(Engine::UI::PointerEventData& /*e*/) { ReleaseAnimation(); }
void PressAnimationHelper::OnPointerExit(Engine::UI::PointerEventData& /*e*/) { ReleaseAnimation(); }
void PressAnimationHelper::OnDrop(Engine::UI::PointerEventData& /*e*/) { ReleaseAnimation(); }
