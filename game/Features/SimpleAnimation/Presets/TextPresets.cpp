#include "game/Features/SimpleAnimation/Presets/TextPresets.h"

#include <algorithm>
#include <memory>

#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"

namespace Features::SimpleAnimation::Presets {

using Engine::Tweening::Sequence;
using Engine::Tweening::Tween;
using Helpers::AnimateType;
using Helpers::SetStartValuesType;

namespace {

struct Steps {
  float charDuration = 0.0f;
  float stagger = 0.0f;
};

// The total time is drawn twice: once for the character duration, once for the stagger.
Steps DrawSteps(const Helpers::ChangableFloat& animationTime, float percent, int count) {
  if (count <= 0) return {};
  const float p = std::clamp(percent, 0.0f, 100.0f);
  const float t1 = animationTime;
  const float t2 = animationTime;
  return Steps{t1 * (p / 100.0f) / static_cast<float>(count), t2 * ((100.0f - p) / 100.0f) / static_cast<float>(count)};
}

// The start step, the character tweens at their staggered times, the delay and the completion.
template <class TPreset, class TCharTween>
Tween BuildText(TPreset& preset, Engine::UI::TextAnimator& animator, std::function<void()> onAnimationEndCallback,
                TCharTween charTween) {
  const int count = animator.characterCount();
  const Steps steps = DrawSteps(preset.animationTime, preset.animationTimeMovePercent, count);
  // The start step must not reach an animator that has been disposed of since.
  std::weak_ptr<Engine::Lifetime> life = animator.lifetime();
  Engine::UI::TextAnimator* target = &animator;
  TPreset settings = preset;
  Sequence sequence = Engine::Tweening::DOTween::Sequence();
  sequence.AppendCallback([life, target, settings] {
    auto alive = life.lock();
    if (settings.setStartValues == SetStartValuesType::OnDelayEnd && alive && alive->alive)
      settings.SetStartValues(*target);
  });
  for (int i = 0; i < count; ++i) {
    const int k = preset.reverseCharOrder ? count - 1 - i : i;
    sequence.Insert(steps.stagger * static_cast<float>(k),
                    charTween(animator, i, steps.charDuration).SetEase(preset.animationCurve.ToEase()));
  }
  sequence.SetDelay(preset.delayTime)
      .OnComplete([callback = std::move(onAnimationEndCallback)] {
        if (callback) callback();
      })
      .SetEase(Engine::Tweening::Ease::Linear);
  sequence.Pause();
  return sequence;
}

}  // namespace

void TextFadePreset::SetStartValues(Engine::UI::TextAnimator& animator) const {
  for (int i = 0; i < animator.characterCount(); ++i) {
    Engine::Color color = animator.GetCharColor(i);
    color.a = startAlpha;
    animator.SetCharColor(i, Engine::Color32(color));
  }
}

Tween TextFadePreset::CreateTween(Engine::UI::TextAnimator& animator, std::function<void()> onAnimationEndCallback) {
  const float alpha = targetAlpha;
  return BuildText(*this, animator, std::move(onAnimationEndCallback),
                   [alpha](Engine::UI::TextAnimator& a, int i, float d) { return Engine::UI::DOFadeChar(a, i, alpha, d); });
}

void TextMovePreset::SetStartValues(Engine::UI::TextAnimator& animator) const {
  if (animateType != AnimateType::ToValue && animateType != AnimateType::FromValue) return;
  const Engine::Vector3 start = animateType == AnimateType::ToValue ? Engine::Vector3(0.0f) : offset;
  for (int i = 0; i < animator.characterCount(); ++i) animator.SetCharOffset(i, start);
}

Engine::Vector3 TextMovePreset::TargetOffset() const {
  return animateType == AnimateType::ToValue ? offset : Engine::Vector3(0.0f);
}

Tween TextMovePreset::CreateTween(Engine::UI::TextAnimator& animator, std::function<void()> onAnimationEndCallback) {
  const Engine::Vector3 to = TargetOffset();
  return BuildText(*this, animator, std::move(onAnimationEndCallback),
                   [to](Engine::UI::TextAnimator& a, int i, float d) { return Engine::UI::DOOffsetChar(a, i, to, d); });
}

}  // namespace Features::SimpleAnimation::Presets
