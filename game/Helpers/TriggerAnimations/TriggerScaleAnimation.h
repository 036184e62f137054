#pragma once
// Scales a target to an authored scale and back when something triggers it, with events at the
// request and at the end of each move. A request replaces the running move, whose end event then
// never comes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

class TriggerScaleAnimation : public Engine::Behaviour {
 public:
  // Set by the template; no automatic fill.
  Engine::Ptr<Engine::Transform> targetTransform;
  bool useUnscaledTime = false;
  Engine::Vector3 targetScale{0.0f};
  float scaleToTargetTime = 0.0f;
  float scaleToTargetDelay = 0.0f;
  Engine::AnimationCurve scaleToTargetCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Event<> onTargetScaleStart;
  Engine::Event<> onTargetScaleComplete;
  float scaleToDefaultTime = 0.0f;
  float scaleToDefaultDelay = 0.0f;
  Engine::AnimationCurve scaleToDefaultCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Event<> onDefaultScaleStart;
  Engine::Event<> onDefaultScaleComplete;

  Engine::Vector3 defaultScale{1.0f};
  Engine::Tweening::Tween scaleTween;

  void ScaleToTargetValue();
  void ScaleToDefaultValue();
  void SaveDefaultScale();

 protected:
  void Awake() override { SaveDefaultScale(); }
  void OnDisable() override { scaleTween.Kill(false); }

 private:
  void ScaleTo(const Engine::Vector3& scale, float time, float delay, const Engine::AnimationCurve& curve,
               Engine::Event<>& onStart, Engine::Event<>& onComplete);
};
