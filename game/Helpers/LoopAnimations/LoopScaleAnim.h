#pragma once
// A scale pulse that loops while it plays; stopping puts the target at `defaultScale`, the
// authored rest scale (not necessarily the one the object started with). Playing again without a
// stop leaves the first pulse running on the same scale; a stop then ends only the last.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Effects/EffectBase.h"

class LoopScaleAnim : public ::Core::Effects::EffectBase {
 public:
  // The component's own transform when empty.
  Engine::Ptr<Engine::Transform> targetTransform;
  Engine::Vector3 defaultScale{1.0f};
  Engine::Vector3 targetScale{0.0f};
  float duration = 0.0f;
  // Seconds of game time before an automatic play.
  float delay = 0.0f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::Unset;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Yoyo;
  bool manualStart = false;

  Engine::Tweening::Tween scaleTween;

  void Play() override;
  // Completes the pulse, then the rest scale.
  void Stop() override;
  void ResetScale();
  void Test();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Transform* Target() const;
  Engine::Routine WaitAndPlay();
  Engine::RoutineHandle waitRoutine_;
};
