/*
 * Builds tweens that move, rotate and scale a Transform. Each builder pairs a getter and a setter
 * for one property with a DOTween function, or with a tweener set up by hand, and passes the
 * result through Bind. The closures hold a bare Transform pointer, so they depend on the guard
 * Bind adds to stop the tween once the transform is destroyed. Bind also makes the transform's
 * address the group key, which the control functions at the end use to find these tweens again.
 */
#include "engine/tween/TransformTweens.h"

namespace Engine::Tweening {

namespace {

// Every transform tween: grouped under the transform, stopped silently once it is destroyed.
Tween Bind(Tween tween, Transform& t) { return tween.SetTarget(&t).AddGuard(t); }

// Tweens one component of the position, in world or parent space. The end value is a float, so
// DOTween::To interpolates a single number and the setter puts it back into the vector.
Tween MoveAxis(Transform& t, int axis, bool local, float endValue, float duration, bool snapping) {
  Transform* p = &t;
  auto get = [p, axis, local] { return (local ? p->localPosition() : p->position())[axis]; };
  auto set = [p, axis, local](const float& v) {
    // The position is read afresh on each write and only one component is replaced. An X tween and
    // a Y tween can therefore run together; a vector stored at the start would undo the other's
    // movement.
    Vector3 pos = local ? p->localPosition() : p->position();
    pos[axis] = v;
    if (local) p->SetLocalPosition(pos);
    else p->SetPosition(pos);
  };
  return Bind(DOTween::To(get, set, endValue, duration, snapping), t);
}

Tween ScaleAxis(Transform& t, int axis, float endValue, float duration) {
  Transform* p = &t;
  auto get = [p, axis] { return p->localScale()[axis]; };
  // Same read, replace and write as MoveAxis, so scale tweens on different axes can overlap.
  auto set = [p, axis](const float& v) {
    Vector3 s = p->localScale();
    s[axis] = v;
    p->SetLocalScale(s);
  };
  return Bind(DOTween::To(get, set, endValue, duration), t);
}

// These factories capture the pointer by value because the closures outlive the call that makes
// them. They do not check that the transform still exists, so a tween using them has to go through
// Bind.
std::function<Vector3()> GetPosition(Transform* p) { return [p] { return p->position(); }; }
std::function<void(const Vector3&)> SetPosition(Transform* p) { return [p](const Vector3& v) { p->SetPosition(v); }; }
std::function<Vector3()> GetLocalPosition(Transform* p) { return [p] { return p->localPosition(); }; }
std::function<void(const Vector3&)> SetLocalPosition(Transform* p) {
  return [p](const Vector3& v) { p->SetLocalPosition(v); };
}
std::function<Vector3()> GetLocalScale(Transform* p) { return [p] { return p->localScale(); }; }
std::function<void(const Vector3&)> SetLocalScale(Transform* p) { return [p](const Vector3& v) { p->SetLocalScale(v); }; }
std::function<Quaternion()> GetRotation(Transform* p) { return [p] { return p->rotation(); }; }
std::function<void(const Quaternion&)> SetRotation(Transform* p) {
  return [p](const Quaternion& q) { p->SetRotation(q); };
}
std::function<Quaternion()> GetLocalRotation(Transform* p) { return [p] { return p->localRotation(); }; }
std::function<void(const Quaternion&)> SetLocalRotation(Transform* p) {
  return [p](const Quaternion& q) { p->SetLocalRotation(q); };
}

}  // namespace

// Writes all three components on each update, so it competes with a single-axis move running on
// the same transform.
Tween DOMove(Transform& t, const Vector3& endValue, float duration, bool snapping) {
  return Bind(DOTween::To(GetPosition(&t), SetPosition(&t), endValue, duration, snapping), t);
}
// Axis numbers 0, 1 and 2 stand for x, y and z; the flag after them selects world (false) or local
// (true) position.
Tween DOMoveX(Transform& t, float v, float d, bool s) { return MoveAxis(t, 0, false, v, d, s); }
Tween DOMoveY(Transform& t, float v, float d, bool s) { return MoveAxis(t, 1, false, v, d, s); }
Tween DOMoveZ(Transform& t, float v, float d, bool s) { return MoveAxis(t, 2, false, v, d, s); }
Tween DOLocalMove(Transform& t, const Vector3& endValue, float duration, bool snapping) {
  return Bind(DOTween::To(GetLocalPosition(&t), SetLocalPosition(&t), endValue, duration, snapping), t);
}
Tween DOLocalMoveX(Transform& t, float v, float d, bool s) { return MoveAxis(t, 0, true, v, d, s); }
Tween DOLocalMoveY(Transform& t, float v, float d, bool s) { return MoveAxis(t, 1, true, v, d, s); }
Tween DOLocalMoveZ(Transform& t, float v, float d, bool s) { return MoveAxis(t, 2, true, v, d, s); }

Tween DORotate(Transform& t, const Vector3& endValue, float duration, RotateMode mode) {
  return Bind(DOTween::ToRotation(GetRotation(&t), SetRotation(&t), endValue, duration, mode), t);
}
// Takes no RotateMode: the target is already a rotation and is reached along the shortest path.
Tween DORotateQuaternion(Transform& t, const Quaternion& endValue, float duration) {
  return Bind(DOTween::ToRotation(GetRotation(&t), SetRotation(&t), endValue, duration), t);
}
// Getter and setter must both be the local pair; mixing spaces would start from one rotation and
// write it as another under a rotated parent.
Tween DOLocalRotate(Transform& t, const Vector3& endValue, float duration, RotateMode mode) {
  return Bind(DOTween::ToRotation(GetLocalRotation(&t), SetLocalRotation(&t), endValue, duration, mode), t);
}
Tween DOLocalRotateQuaternion(Transform& t, const Quaternion& endValue, float duration) {
  return Bind(DOTween::ToRotation(GetLocalRotation(&t), SetLocalRotation(&t), endValue, duration), t);
}

// Fills in a LookAtTweener directly, so it also does the steps DOTween::To does for value tweens:
// limiting the duration and adding the core to the manager.
Tween DOLookAt(Transform& t, const Vector3& towards, float duration, AxisConstraint axis, const Vector3& up) {
  auto core = std::make_shared<LookAtTweener>();
  core->getter = GetRotation(&t);
  core->setter = SetRotation(&t);
  // Passed as a getter and not as a fixed point, so the tweener can ask where the transform is at
  // the time it needs to know.
  core->position = GetPosition(&t);
  core->towards = towards;
  core->up = up;
  core->constraint = axis;
  // Zero, negative and NaN durations all become 0, since none of them compares greater than 0.
  core->duration = duration > 0.0f ? duration : 0.0f;
  // Bind only sets the target and guard; without this call the current manager would not have the
  // tween.
  TweenManager::Current().Add(core);
  return Bind(Tween(core), t);
}

Tween DOScale(Transform& t, const Vector3& endValue, float duration) {
  return Bind(DOTween::To(GetLocalScale(&t), SetLocalScale(&t), endValue, duration), t);
}
Tween DOScale(Transform& t, float endValue, float duration) { return DOScale(t, Vector3(endValue), duration); }
Tween DOScaleX(Transform& t, float v, float d) { return ScaleAxis(t, 0, v, d); }
Tween DOScaleY(Transform& t, float v, float d) { return ScaleAxis(t, 1, v, d); }
Tween DOScaleZ(Transform& t, float v, float d) { return ScaleAxis(t, 2, v, d); }

// Punches and shakes act on local values, so the offset is relative to the parent and a parent
// that moves meanwhile still carries the transform along.
Tween DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity, bool snapping) {
  return Bind(DOTween::Punch(GetLocalPosition(&t), SetLocalPosition(&t), punch, duration, vibrato, elasticity, snapping), t);
}
Tween DOPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Bind(DOTween::PunchRotation(GetLocalRotation(&t), SetLocalRotation(&t), punch, duration, vibrato, elasticity), t);
}
Tween DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Bind(DOTween::Punch(GetLocalScale(&t), SetLocalScale(&t), punch, duration, vibrato, elasticity), t);
}

Tween DOShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
  // The order of the flags differs from this function's own: DOTween::Shake takes fadeOut, planar,
  // snapping. They are all bool, so a swap would compile without complaint. Planar is false, which
  // lets the shake use all three axes.
  return Bind(DOTween::Shake(GetLocalPosition(&t), SetLocalPosition(&t), duration, strength, vibrato, randomness, fadeOut,
                             false, snapping),
              t);
}
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
  return DOShakePosition(t, duration, Vector3(strength), vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
  return Bind(DOTween::ShakeRotation(GetLocalRotation(&t), SetLocalRotation(&t), duration, strength, vibrato, randomness,
                                     fadeOut),
              t);
}
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakeRotation(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
  // The two trailing false values are planar and snapping: scale shakes in three dimensions and is
  // not rounded.
  return Bind(
      DOTween::Shake(GetLocalScale(&t), SetLocalScale(&t), duration, strength, vibrato, randomness, fadeOut, false, false), t);
}
Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakeScale(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

// The end value is a world position here and a parent-space position in DOLocalJump, so the hops
// rise along the y axis of that same space.
Tween DOJump(Transform& t, const Vector3& endValue, float jumpPower, int numJumps, float duration, bool snapping) {
  return Bind(DOTween::Jump(GetPosition(&t), SetPosition(&t), endValue, jumpPower, numJumps, duration, snapping), t);
}
Tween DOLocalJump(Transform& t, const Vector3& endValue, float jumpPower, int numJumps, float duration, bool snapping) {
  return Bind(DOTween::Jump(GetLocalPosition(&t), SetLocalPosition(&t), endValue, jumpPower, numJumps, duration, snapping),
              t);
}

Tween DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType pathType, int resolution) {
  Tween tween = DOTween::Path(GetPosition(&t), SetPosition(&t), std::move(waypoints), duration, pathType, resolution);
  // DOTween::Path only takes position access, so the rotation setter is added afterwards. The cast
  // is unchecked and relies on DOTween::Path returning a tween whose core is a PathTweener; if
  // that changes, this line must change too.
  static_cast<PathTweener*>(tween.core().get())->setRotation = SetRotation(&t);
  return Bind(tween, t);
}
Tween DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType pathType, int resolution) {
  Tween tween =
      DOTween::Path(GetLocalPosition(&t), SetLocalPosition(&t), std::move(waypoints), duration, pathType, resolution);
  // The rotation setter has to be in the same space as the path: local here, world in DOPath.
  static_cast<PathTweener*>(tween.core().get())->setRotation = SetLocalRotation(&t);
  return Bind(tween, t);
}

// These calls look up tweens by the address Bind stored, and only in the manager that is current
// at the time of the call. Tweens grouped under another component of the same object are not
// reached. The return value is passed on from the manager unchanged.
int DOKill(Transform& t, bool complete) { return TweenManager::Current().Kill(&t, complete); }
int DOComplete(Transform& t, bool withCallbacks) { return TweenManager::Current().Complete(&t, withCallbacks); }
int DOPause(Transform& t) { return TweenManager::Current().Pause(&t); }
int DOPlay(Transform& t) { return TweenManager::Current().Play(&t); }
int DORestart(Transform& t) { return TweenManager::Current().Restart(&t); }
int DORewind(Transform& t) { return TweenManager::Current().Rewind(&t); }

}  // namespace Engine::Tweening
