#include "game/Helpers/LoopAnimations/LoopPunchAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

bool LoopPunchAnim::Has(ShakeType type) const {
  return (static_cast<int>(shakeTypes) & static_cast<int>(type)) != 0;
}

void LoopPunchAnim::Awake() { rect_ = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform())); }

void LoopPunchAnim::StartAnimation() {
  Engine::Transform* own = transform();
  if (rect_) savedAnchoredPosition_ = rect_->anchoredPosition();
  savedLocalPosition_ = own->localPosition();
  savedEulerAngles_ = own->localEulerAngles();
  savedScale_ = own->localScale();
  const bool wanted[kKinds] = {HasScale(), HasRotation(), HasPosition()};
  const DoShakePreset<Engine::Tweening::Ease>* presets[kKinds] = {&scaleAnimPreset, &rotationAnimPreset,
                                                                 &positionAnimPreset};
  for (int kind = 0; kind < kKinds; ++kind) {
    if (!wanted[kind]) continue;
    delayed_[kind] =
        Engine::Tweening::DOVirtual::DelayedCall(presets[kind]->delay, [this, kind] { StartPunchLoop(kind); }, true)
            .AddGuard(*this);
  }
}

void LoopPunchAnim::StartPunchLoop(int kind) {
  using namespace Engine::Tweening;
  Engine::Transform& own = *transform();
  const DoShakePreset<Ease>& p = kind == kScale ? scaleAnimPreset : kind == kRotation ? rotationAnimPreset : positionAnimPreset;
  Tween punch = kind == kScale      ? DOPunchScale(own, p.strength, p.duration, p.vibrato, p.elasticity)
                : kind == kRotation ? DOPunchRotation(own, p.strength, p.duration, p.vibrato, p.elasticity)
                                    : DOPunchPosition(own, p.strength, p.duration, p.vibrato, p.elasticity);
  punch.SetEase(p.easing);
  sequences_[kind] = DOTween::Sequence();
  sequences_[kind].AppendInterval(p.timeout).Append(punch).SetLoops(-1, loopType).SetUpdate(false);
  sequences_[kind].Play();
}

void LoopPunchAnim::StopAnimation() {
  for (auto& delayed : delayed_) delayed.Kill(false);
  for (auto& sequence : sequences_) sequence.Kill(true);
  Engine::Transform* own = transform();
  if (rect_) rect_->SetAnchoredPosition(savedAnchoredPosition_);
  else own->SetLocalPosition(savedLocalPosition_);
  own->SetLocalEulerAngles(savedEulerAngles_);
  own->SetLocalScale(savedScale_);
}

void LoopPunchAnim::Test() {
  StopAnimation();
  StartAnimation();
}
