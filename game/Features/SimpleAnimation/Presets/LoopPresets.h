#pragma once
// The looping presets: each wraps its one-shot animation in a sequence of `loopCount` passes
// (negative: replaced by the largest count and kept so), each pass ending with an interval of
// `delayBetweenLoop`. The one-shot delay is taken out of the pass and delays the whole loop.
#include <climits>
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableFloat.h"
#include "game/Features/SimpleAnimation/Presets/FadePreset.h"
#include "game/Features/SimpleAnimation/Presets/MovePreset.h"
#include "game/Features/SimpleAnimation/Presets/PunchPreset.h"
#include "game/Features/SimpleAnimation/Presets/RotatePreset.h"
#include "game/Features/SimpleAnimation/Presets/ScalePreset.h"
#include "game/Features/SimpleAnimation/Presets/ShakePreset.h"

namespace Features::SimpleAnimation::Presets {

// The three fields every derived loop preset adds.
struct LoopSettings {
  int loopCount = -1;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;
  Helpers::ChangableFloat delayBetweenLoop;

 protected:
  // The count a build uses, stored back when it was negative.
  int ResolveLoopCount() {
    if (loopCount < 0) loopCount = INT_MAX;
    return loopCount;
  }
};

class LoopFadePreset : public FadePreset, public LoopSettings {
 public:
  // Outer sequence: the kept delay, then the looping pass (fade to `targetAlpha`, fade back to
  // `startAlpha`, interval). The end callback runs at the end of every fade back.
  Engine::Tweening::Tween CreateTween(Engine::UI::Graphic& target, std::function<void()> onAnimationEndCallback) override;
  Engine::Tweening::Tween CreateTween(Engine::UI::CanvasGroup& target,
                                      std::function<void()> onAnimationEndCallback) override;

 private:
  template <class TTarget>
  Engine::Tweening::Tween Build(TTarget& target, std::function<void()> onAnimationEndCallback);
};

class LoopMovePreset : public MovePreset, public LoopSettings {
 public:
  // The transform variant keeps the inner move's own completion (callback, reset), which then
  // runs at the end of every pass; the whole loop's completion calls back and resets too.
  Engine::Tweening::Tween CreateTween(Engine::Transform& target, const Engine::Vector3& defaultPosition,
                                      std::function<void()> onAnimationEndCallback) override;
  Engine::Tweening::Tween CreateTween(Engine::UI::RectTransform& target, const Engine::Vector3& defaultPosition,
                                      std::function<void()> onAnimationEndCallback) override;
};

class LoopRotatePreset : public RotatePreset, public LoopSettings {
 public:
  Engine::Tweening::Tween CreateTween(Engine::Transform& target, const Engine::Vector3& defaultRotation,
                                      std::function<void()> onAnimationEndCallback) override;
};

class LoopScalePreset : public ScalePreset, public LoopSettings {
 public:
  // Sets the start scale while building, as the one-shot scale does.
  Engine::Tweening::Tween CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback) override;
};

class LoopPunchPreset : public PunchPreset, public LoopSettings {
 public:
  // Delayed by the largest of the three per-kind delays, enabled or not.
  Engine::Tweening::Tween CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback) override;
};

class LoopShakePreset : public ShakePreset, public LoopSettings {
 public:
  // Delayed by the largest of the three per-kind delays, enabled or not.
  Engine::Tweening::Tween CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback) override;
};

}  // namespace Features::SimpleAnimation::Presets
