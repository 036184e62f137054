#include "engine/tween/DOTween.h"

namespace Engine::Tweening {

namespace {

template <class C>
Tween Register(const std::shared_ptr<C>& core, float duration) {
  core->duration = duration > 0.0f ? duration : 0.0f;
  TweenManager::Current().Add(core);
  return Tween(core);
}

}  // namespace

namespace DOTween {

Tween ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha, float duration) {
  auto get = [getter] { return getter().a; };
  auto set = [getter, setter](const float& a) { setter(getter().WithAlpha(a)); };
  return To(get, set, endAlpha, duration);
}

Tween ToRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                 const Vector3& endEuler, float duration, RotateMode mode) {
  auto core = std::make_shared<RotationTweener>(std::move(getter), std::move(setter));
  core->mode = mode;
  core->endEuler = endEuler;
  return Register(core, duration);
}

Tween ToRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                 const Quaternion& endValue, float duration) {
  auto core = std::make_shared<RotationTweener>(std::move(getter), std::move(setter));
  core->useEndQuaternion = true;
  core->endQuaternion = endValue;
  return Register(core, duration);
}

// The settings every punch and shake starts from.
std::shared_ptr<VibrateTweener> NewVibrate(VibrateTweener::Kind kind, const Vector3& strength, int vibrato) {
  auto core = std::make_shared<VibrateTweener>();
  core->vibrate = kind;
  core->strength = strength;
  core->vibrato = vibrato;
  return core;
}

Tween Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& punch,
            float duration, int vibrato, float elasticity, bool snapping) {
  auto core = NewVibrate(VibrateTweener::Kind::Punch, punch, vibrato);
  core->getVector = std::move(getter);
  core->setVector = std::move(setter);
  core->elasticity = elasticity;
  core->snapping = snapping;
  return Register(core, duration);
}

Tween PunchRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                    const Vector3& punch, float duration, int vibrato, float elasticity) {
  auto core = NewVibrate(VibrateTweener::Kind::Punch, punch, vibrato);
  core->getRotation = std::move(getter);
  core->setRotation = std::move(setter);
  core->elasticity = elasticity;
  return Register(core, duration);
}

Tween Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, float duration,
            const Vector3& strength, int vibrato, float randomness, bool fadeOut, bool planar, bool snapping) {
  auto core = NewVibrate(VibrateTweener::Kind::Shake, strength, vibrato);
  core->getVector = std::move(getter);
  core->setVector = std::move(setter);
  core->randomness = randomness;
  core->fadeOut = fadeOut;
  core->planar = planar;
  core->snapping = snapping;
  return Register(core, duration);
}

Tween ShakeRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter, float duration,
                    const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
  auto core = NewVibrate(VibrateTweener::Kind::Shake, strength, vibrato);
  core->getRotation = std::move(getter);
  core->setRotation = std::move(setter);
  core->randomness = randomness;
  core->fadeOut = fadeOut;
  return Register(core, duration);
}

Tween Jump(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& endValue,
           float jumpPower, int numJumps, float duration, bool snapping) {
  auto core = std::make_shared<JumpTweener>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  core->end = endValue;
  core->power = jumpPower;
  core->numJumps = numJumps < 1 ? 1 : numJumps;
  core->snapping = snapping;
  return Register(core, duration);
}

Tween Path(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, std::vector<Vector3> waypoints,
           float duration, PathType pathType, int resolution) {
  auto core = std::make_shared<PathTweener>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  core->waypoints = std::move(waypoints);
  core->pathType = pathType;
  core->resolution = resolution < 1 ? 1 : resolution;
  return Register(core, duration);
}

Tween Text(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string endValue,
           float duration, bool richTextEnabled) {
  auto core = std::make_shared<TextTweener>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  core->end = std::move(endValue);
  core->richText = richTextEnabled;
  return Register(core, duration);
}

Tweening::Sequence Sequence() {
  auto core = std::make_shared<SequenceCore>();
  TweenManager::Current().Add(core);
  return Tweening::Sequence(core);
}

int Kill(const void* target, bool complete) { return TweenManager::Current().Kill(target, complete); }
int Complete(const void* target, bool withCallbacks) { return TweenManager::Current().Complete(target, withCallbacks); }
int Pause(const void* target) { return TweenManager::Current().Pause(target); }
int Play(const void* target) { return TweenManager::Current().Play(target); }
int Restart(const void* target) { return TweenManager::Current().Restart(target); }
int Rewind(const void* target) { return TweenManager::Current().Rewind(target); }
bool IsTweening(const void* target, bool alsoCheckIfPlaying) {
  return TweenManager::Current().IsTweening(target, alsoCheckIfPlaying);
}
int KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
int TotalPlayingTweens() { return TweenManager::Current().TotalPlayingTweens(); }

}  // namespace DOTween

namespace DOVirtual {

Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
  auto core = std::make_shared<IdleCore>();
  core->SetCallback(TweenCore::Callback::Complete, std::move(callback));
  core->unscaled = ignoreTimeScale;
  core->ease = Ease::Linear;
  return Register(core, delay);
}

Tween Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
  auto value = std::make_shared<float>(from);
  auto callback = std::move(onVirtualUpdate);
  return DOTween::To([value] { return *value; },
                     [value, callback](const float& v) {
                       *value = v;
                       if (callback) callback(v);
                     },
                     to, duration);
}

float EasedValue(float from, float to, float lifetimePercentage, Ease ease, float overshoot) {
  return from + (to - from) * EvaluateEase(ease, lifetimePercentage, overshoot, kDefaultPeriod);
}

float EasedValue(float from, float to, float lifetimePercentage, const AnimationCurve& curve) {
  return from + (to - from) * curve.Evaluate(Mathf::Clamp01(lifetimePercentage) * curve.LastTime());
}

}  // namespace DOVirtual

}  // namespace Engine::Tweening
