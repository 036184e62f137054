#pragma once
// Turns a target to an authored rotation and back when something triggers it, with events at the
// request and at the end of each move. A request replaces the running move, whose end event then
// never comes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

class TriggerRotateAnimation : public Engine::Behaviour {
 public:
  // The component's own transform when empty.
  Engine::Ptr<Engine::Transform> targetTransform;
  bool useUnscaledTime = false;
  // Euler angles in degrees.
  Engine::Vector3 targetRotation{0.0f};
  float rotateToTargetTime = 0.0f;
  float rotateToTargetDelay = 0.0f;
  Engine::AnimationCurve rotateToTargetCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Event<> onTargetRotateStart;
  Engine::Event<> onTargetRotateComplete;
  float rotateToDefaultTime = 0.0f;
  float rotateToDefaultDelay = 0.0f;
  Engine::AnimationCurve rotateToDefaultCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Event<> onDefaultRotateStart;
  Engine::Event<> onDefaultRotateComplete;

  Engine::Vector3 defaultRotation{0.0f};
  Engine::Tweening::Tween rotateTween;

  void RotateToTargetValue();
  void RotateToDefaultValue();
  void SaveDefaultRotation();

 protected:
  void Awake() override { SaveDefaultRotation(); }
  void OnDisable() override { rotateTween.Kill(false); }

 private:
  Engine::Transform* Target() const;
  void RotateTo(const Engine::Vector3& euler, float time, float delay, const Engine::AnimationCurve& curve,
                Engine::Event<>& onStart, Engine::Event<>& onComplete);
};
