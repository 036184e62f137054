#include "game/Features/SimpleAnimation/LoopPunchAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Features::SimpleAnimation {

void LoopPunchAnim::Awake() {
  if (!target) target = transform();
  startScale_ = target->localScale();
}

void LoopPunchAnim::OnEnable() {
  if (!target) return;
  loop_.Kill(false);
  auto punch = Engine::Tweening::DOPunchScale(*target, preset.punch, preset.duration, preset.vibrato, preset.elasticity);
  if (preset.easing != Engine::Tweening::Ease::Unset) punch.SetEase(preset.easing);
  loop_ = Engine::Tweening::DOTween::Sequence();
  loop_.Append(punch).AppendInterval(interval).SetLoops(-1).SetLink(*gameObject());
}

void LoopPunchAnim::OnDisable() {
  loop_.Kill(false);
  if (target) target->SetLocalScale(startScale_);
}

}  // namespace Features::SimpleAnimation
