#include "game/Features/SimpleAnimation/Presets/LoopPresets.h"

#include <algorithm>
#include <utility>

#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"

namespace Features::SimpleAnimation::Presets {

using Engine::Tweening::Sequence;
using Engine::Tweening::Tween;
using Helpers::ChangableFloat;

namespace {

// Sets a delay setting to a fixed 0 for the inner build and puts it back afterwards.
class ZeroedDelay {
 public:
  explicit ZeroedDelay(ChangableFloat& setting) : setting_(setting), kept_(setting) { setting_ = ChangableFloat(0.0f); }
  ~ZeroedDelay() { setting_ = kept_; }
  ZeroedDelay(const ZeroedDelay&) = delete;
  ZeroedDelay& operator=(const ZeroedDelay&) = delete;
  const ChangableFloat& kept() const { return kept_; }

 private:
  ChangableFloat& setting_;
  ChangableFloat kept_;
};

std::function<void()> Safe(std::function<void()> callback) {
  return [callback = std::move(callback)] {
    if (callback) callback();
  };
}

}  // namespace

template <class TTarget>
Tween LoopFadePreset::Build(TTarget& target, std::function<void()> onAnimationEndCallback) {
  const int count = ResolveLoopCount();
  Tween forward;
  float delay = 0.0f;
  {
    ZeroedDelay zeroed(delayTime);
    delay = zeroed.kept();
    forward = FadePreset::CreateTween(target, nullptr);
  }
  Sequence outer = Engine::Tweening::DOTween::Sequence();
  outer.AppendInterval(delay);
  Tween backward = Engine::UI::DOFade(target, startAlpha, animationTime)
                       .SetEase(animationCurve.ToEase())
                       .OnComplete(Safe(std::move(onAnimationEndCallback)));
  Sequence inner = Engine::Tweening::DOTween::Sequence();
  inner.Append(forward).Append(backward).AppendInterval(delayBetweenLoop).SetLoops(count, loopType);
  outer.Append(inner);
  outer.Pause();
  return outer;
}

Tween LoopFadePreset::CreateTween(Engine::UI::Graphic& target, std::function<void()> onAnimationEndCallback) {
  return Build(target, std::move(onAnimationEndCallback));
}

Tween LoopFadePreset::CreateTween(Engine::UI::CanvasGroup& target, std::function<void()> onAnimationEndCallback) {
  return Build(target, std::move(onAnimationEndCallback));
}

namespace {

// Appends the pass and its interval, loops it and delays the whole sequence.
Tween Loop(Tween pass, float interval, int count, Engine::Tweening::LoopType type, float delay,
           std::function<void()> onComplete) {
  Sequence sequence = Engine::Tweening::DOTween::Sequence();
  sequence.Append(pass).AppendInterval(interval).SetLoops(count, type).SetDelay(delay).OnComplete(std::move(onComplete));
  sequence.Pause();
  return sequence;
}

// The one-shot pass built with the end callback and without its delay, its own completion cleared,
// then looped; the whole loop's completion calls back, then puts the target back at rest when the
// preset asks for it.
template <class TBuild, class TReset>
Tween LoopWithReset(Helpers::ChangableFloat& delaySetting, const LoopSettings& loop, int count, TBuild build,
                    std::function<void()> onAnimationEndCallback, bool isResetValuesOnCompleted, TReset reset) {
  Tween pass;
  float delay = 0.0f;
  {
    ZeroedDelay zeroed(delaySetting);
    delay = zeroed.kept();
    pass = build(onAnimationEndCallback);
  }
  pass.OnComplete(nullptr);
  return Loop(pass, loop.delayBetweenLoop, count, loop.loopType, delay,
              [isResetValuesOnCompleted, reset, callback = std::move(onAnimationEndCallback)] {
                if (callback) callback();
                if (isResetValuesOnCompleted) reset();
              });
}

}  // namespace

Tween LoopMovePreset::CreateTween(Engine::Transform& target, const Engine::Vector3& defaultPosition,
                                  std::function<void()> onAnimationEndCallback) {
  Engine::Ptr<Engine::Transform> targetRef(&target);
  MovePreset settings = *this;
  return LoopWithReset(
      delayTime, *this, ResolveLoopCount(),
      [&](std::function<void()> callback) { return MovePreset::CreateTween(target, defaultPosition, std::move(callback)); },
      std::move(onAnimationEndCallback), isResetValuesOnCompleted, [targetRef, defaultPosition, settings] {
        if (targetRef) settings.ResetValues(*targetRef, defaultPosition);
      });
}

Tween LoopMovePreset::CreateTween(Engine::UI::RectTransform& target, const Engine::Vector3& defaultPosition,
                                  std::function<void()> onAnimationEndCallback) {
  Engine::Ptr<Engine::UI::RectTransform> targetRef(&target);
  LoopMovePreset settings = *this;
  return LoopWithReset(
      delayTime, *this, ResolveLoopCount(),
      [&](std::function<void()> callback) { return MovePreset::CreateTween(target, defaultPosition, std::move(callback)); },
      std::move(onAnimationEndCallback), isResetValuesOnCompleted, [targetRef, defaultPosition, settings] {
        if (targetRef) settings.ResetValues(*targetRef, defaultPosition);
      });
}

Tween LoopRotatePreset::CreateTween(Engine::Transform& target, const Engine::Vector3& defaultRotation,
                                    std::function<void()> onAnimationEndCallback) {
  Engine::Ptr<Engine::Transform> targetRef(&target);
  RotatePreset settings = *this;
  return LoopWithReset(
      delayTime, *this, ResolveLoopCount(),
      [&](std::function<void()> callback) { return RotatePreset::CreateTween(target, defaultRotation, std::move(callback)); },
      std::move(onAnimationEndCallback), isResetValuesOnCompleted, [targetRef, defaultRotation, settings] {
        if (targetRef) settings.ResetValues(*targetRef, defaultRotation);
      });
}

Tween LoopScalePreset::CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback) {
  const int count = ResolveLoopCount();
  Tween pass;
  float delay = 0.0f;
  {
    ZeroedDelay zeroed(delayTime);
    delay = zeroed.kept();
    pass = ScalePreset::CreateTween(target, nullptr);
  }
  pass.OnComplete(nullptr);
  return Loop(pass, delayBetweenLoop, count, loopType, delay, Safe(std::move(onAnimationEndCallback)));
}

namespace {

template <class TPreset, class TBuild>
Tween LoopOfKinds(TPreset& preset, ChangableFloat& d1, ChangableFloat& d2, ChangableFloat& d3, int count,
                  TBuild build, std::function<void()> onAnimationEndCallback) {
  Tween pass;
  float delay = 0.0f;
  {
    ZeroedDelay z1(d1), z2(d2), z3(d3);
    // Each kept delay is drawn once, whether its kind is enabled or not.
    const float a = z1.kept(), b = z2.kept(), c = z3.kept();
    delay = std::max({a, b, c});
    pass = build();
  }
  return Loop(pass, preset.delayBetweenLoop, count, preset.loopType, delay, Safe(std::move(onAnimationEndCallback)));
}

}  // namespace

Tween LoopPunchPreset::CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback) {
  const int count = ResolveLoopCount();
  return LoopOfKinds(*this, punchScaleSettings.delay, punchRotationSettings.delay, punchPositionSettings.delay, count,
                     [&] { return PunchPreset::CreateTween(target, nullptr); }, std::move(onAnimationEndCallback));
}

Tween LoopShakePreset::CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback) {
  const int count = ResolveLoopCount();
  return LoopOfKinds(*this, shakeScaleSettings.delay, shakeRotationSettings.delay, shakePositionSettings.delay, count,
                     [&] { return ShakePreset::CreateTween(target, nullptr); }, std::move(onAnimationEndCallback));
}

}  // namespace Features::SimpleAnimation::Presets
