#include "game/Features/SimpleAnimation/Presets/LoopGradientPreset.h"

#include <memory>

#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"

namespace Features::SimpleAnimation::Presets {

using Engine::Tweening::Sequence;
using Engine::Tweening::Tween;

Tween LoopGradientPreset::VerticalHorizontalSettings::CreateTween(Engine::UI::UIGradient& gradient,
                                                                  const Helpers::ChangableFloat& animationTime,
                                                                  const Helpers::ChangableCurve& animationCurve) const {
  if (!IsAnimateOffset()) return {};
  gradient.offset = fromToOffset.x;
  Tween tween = Engine::UI::DOGradientOffset(gradient, fromToOffset.y, animationTime).SetEase(animationCurve.ToEase());
  tween.Pause();
  return tween;
}

Tween LoopGradientPreset::AngleSettings::CreateTween(Engine::UI::UIGradient& gradient,
                                                     const Helpers::ChangableFloat& animationTime,
                                                     const Helpers::ChangableCurve& animationCurve) const {
  Sequence sequence = Engine::Tweening::DOTween::Sequence();
  if (IsAnimateRotation()) {
    gradient.rotation = fromToRotation.x;
    sequence.Join(Engine::UI::DOGradientRotation(gradient, fromToRotation.y, animationTime).SetEase(animationCurve.ToEase()));
  }
  if (IsAnimateOffset()) {
    gradient.offset = fromToOffset.x;
    sequence.Join(Engine::UI::DOGradientOffset(gradient, fromToOffset.y, animationTime).SetEase(animationCurve.ToEase()));
  }
  sequence.Pause();
  return sequence;
}

Tween LoopGradientPreset::DiagonalSettings::CreateTween(Engine::UI::UIGradient& gradient,
                                                        const Helpers::ChangableFloat& animationTime,
                                                        const Helpers::ChangableCurve& animationCurve) const {
  Sequence sequence = Engine::Tweening::DOTween::Sequence();
  // Shared by the value tweens and the update step; the tweens die with the gradient.
  auto working = std::make_shared<Engine::Vector2>(gradient.offset2);
  if (IsAnimateRotation()) {
    gradient.rotation = fromToRotation.x;
    sequence.Join(Engine::UI::DOGradientRotation(gradient, fromToRotation.y, animationTime).SetEase(animationCurve.ToEase()));
  }
  auto link = [&](Tween tween) { sequence.Join(tween.AddGuard(gradient).SetEase(animationCurve.ToEase())); };
  if (IsAnimateVerticalOffset()) {
    working->y = fromToVerticalOffset.x;
    link(Engine::Tweening::DOTween::To([working] { return working->y; }, [working](float v) { working->y = v; },
                                       fromToVerticalOffset.y, animationTime));
  }
  if (IsAnimateHorizontalOffset()) {
    working->x = fromToHorizontalOffset.x;
    link(Engine::Tweening::DOTween::To([working] { return working->x; }, [working](float v) { working->x = v; },
                                       fromToHorizontalOffset.y, animationTime));
  }
  if (IsAnimateVerticalOffset() || IsAnimateHorizontalOffset()) {
    Engine::Ptr<Engine::UI::UIGradient> target(&gradient);
    sequence.OnUpdate([target, working] {
      if (target) target->offset2 = *working;
    });
  }
  sequence.Pause();
  return sequence;
}

Tween LoopGradientPreset::CreateTween(Engine::UI::UIGradient& gradient, std::function<void()> onAnimationEndCallback) {
  Sequence sequence = Engine::Tweening::DOTween::Sequence();
  Tween part;
  switch (direction) {
    case Direction::Horizontal:
    case Direction::Vertical: part = verticalHorizontalSettings.CreateTween(gradient, animationTime, animationCurve); break;
    case Direction::Angle: part = angleSettings.CreateTween(gradient, animationTime, animationCurve); break;
    case Direction::Diagonal: part = diagonalSettings.CreateTween(gradient, animationTime, animationCurve); break;
  }
  if (part.IsActive()) sequence.Join(part);
  sequence.AppendInterval(delayBetweenLoop)
      .SetLoops(loopCount, loopType)
      .SetDelay(delayTime)
      .OnComplete([callback = std::move(onAnimationEndCallback)] {
        if (callback) callback();
      });
  sequence.Pause();
  return sequence;
}

}  // namespace Features::SimpleAnimation::Presets
