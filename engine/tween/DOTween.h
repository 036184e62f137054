#pragma once
// Creating tweens and sequences on the current manager, and group operations.
//
//   float alpha = 0;
//   DOTween::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.4f).SetEase(Ease::InOutSine);
//   auto s = DOTween::Sequence().Append(a).Join(b).AppendInterval(0.5f).AppendCallback(done);
//   s.Play();
//   DOVirtual::DelayedCall(0.01f, [&] { CompleteInteraction(); });
//
// Value kinds: float, double, int and uint64_t (whole numbers are cut towards zero), Vector2/3/4
// and Color. Rotations, punches, shakes, jumps, paths and text have their own functions. UI and
// render modules build their targets on these (see TweenTargets below).
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweeners.h"

namespace Engine::Tweening {

namespace DOTween {

template <class T, class G, class S>
  requires requires(T a) { ValueTraits<T>::At(a, a, 0.0f); }
Tween To(G getter, S setter, T endValue, float duration, bool snapping = false) {
  auto core = std::make_shared<ValueTweener<T>>(std::function<T()>(std::move(getter)),
                                                std::function<void(const T&)>(std::move(setter)), endValue);
  core->duration = duration > 0.0f ? duration : 0.0f;
  core->snapping = snapping;
  TweenManager::Current().Add(core);
  return Tween(core);
}

// Only the alpha of a colour; the other components follow the target's present colour.
Tween ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha, float duration);

// Rotation to Euler angles (degrees) in the given mode, or to a rotation along the shortest path.
Tween ToRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                 const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween ToRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                 const Quaternion& endValue, float duration);

Tween Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& punch,
            float duration, int vibrato = 10, float elasticity = 1.0f, bool snapping = false);
Tween PunchRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                    const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// `planar`: directions stay in the XY plane (2D targets such as anchored positions).
Tween Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, float duration,
            const Vector3& strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
            bool planar = false, bool snapping = false);
Tween ShakeRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter, float duration,
                    const Vector3& strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween Jump(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& endValue,
           float jumpPower, int numJumps, float duration, bool snapping = false);
Tween Path(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
           std::vector<Vector3> waypoints, float duration, PathType pathType = PathType::Linear,
           int resolution = Spline::kDefaultResolution);
Tween Text(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string endValue,
           float duration, bool richTextEnabled = true);

// Built paused: call Play.
Tweening::Sequence Sequence();

// On the current manager's tweens with that target.
int Kill(const void* target, bool complete = false);
int Complete(const void* target, bool withCallbacks = true);
int Pause(const void* target);
int Play(const void* target);
int Restart(const void* target);
int Rewind(const void* target);
bool IsTweening(const void* target, bool alsoCheckIfPlaying = false);
int KillAll(bool complete = false);
int TotalPlayingTweens();

}  // namespace DOTween

namespace DOVirtual {

// Calls `callback` after `delay` seconds of game time (real time with ignoreTimeScale). Killing
// the handle cancels it; completing it calls it at once.
Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = false);
// A float from `from` to `to` handed to `onVirtualUpdate` on every update.
Tween Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
// `from` + (`to` - `from`) x ease(t).
float EasedValue(float from, float to, float lifetimePercentage, Ease ease, float overshoot = kDefaultOvershoot);
float EasedValue(float from, float to, float lifetimePercentage, const AnimationCurve& curve);

}  // namespace DOVirtual

// The mechanism other modules use to add targets (canvas group alpha, graphic colour, image fill,
// anchored position, material properties, blend-shape weights): a tween of the value through a
// getter and setter, grouped under the component (`SetTarget`) and stopped silently when the
// component is destroyed (`AddGuard`: the getter and setter never run once it is gone), linked to
// its game object when asked. For example:
//   Tween DOFade(CanvasGroup& g, float end, float duration) {
//     return TweenTargets::Value(g, [&g] { return g.alpha(); }, [&g](float v) { g.SetAlpha(v); }, end, duration);
//   }
namespace TweenTargets {
// `owner` is the component (or other engine object) that holds the value; it becomes the group
// key, so DOTween::Kill(&owner) with the same pointer type reaches the tween.
template <class O, class T, class G, class S>
  requires std::is_base_of_v<Object, O>
Tween Value(O& owner, G getter, S setter, T endValue, float duration, bool snapping = false) {
  return DOTween::To(std::move(getter), std::move(setter), endValue, duration, snapping)
      .SetTarget(&owner)
      .AddGuard(owner);
}
}  // namespace TweenTargets

}  // namespace Engine::Tweening
