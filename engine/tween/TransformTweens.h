#pragma once
// Tweens of a transform's position, rotation and scale. Each tween is grouped under the transform
// (DOKill(transform) and friends reach it) and stops silently if the transform is destroyed.
// Add SetLink(gameObject) to tie it to an object's life as well.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"

namespace Engine::Tweening {

// Position (world) and local position; `snapping` rounds every component to a whole number.
Tween DOMove(Transform& t, const Vector3& endValue, float duration, bool snapping = false);
Tween DOMoveX(Transform& t, float endValue, float duration, bool snapping = false);
Tween DOMoveY(Transform& t, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(Transform& t, float endValue, float duration, bool snapping = false);
Tween DOLocalMove(Transform& t, const Vector3& endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform& t, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform& t, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform& t, float endValue, float duration, bool snapping = false);

// Rotation to Euler angles in degrees (Fast: shortest path; FastBeyond360: full turns kept;
// WorldAxisAdd / LocalAxisAdd: added to the present rotation), or to a rotation.
Tween DORotate(Transform& t, const Vector3& endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& t, const Quaternion& endValue, float duration);
Tween DOLocalRotate(Transform& t, const Vector3& endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateQuaternion(Transform& t, const Quaternion& endValue, float duration);
// Turns to face a world point; with a constraint, only about that axis.
Tween DOLookAt(Transform& t, const Vector3& towards, float duration, AxisConstraint axis = AxisConstraint::None,
               const Vector3& up = Vec3::up);

// Local scale.
Tween DOScale(Transform& t, const Vector3& endValue, float duration);
Tween DOScale(Transform& t, float endValue, float duration);
Tween DOScaleX(Transform& t, float endValue, float duration);
Tween DOScaleY(Transform& t, float endValue, float duration);
Tween DOScaleZ(Transform& t, float endValue, float duration);

// Punches and shakes of the local position, local rotation (Euler degrees) and local scale.
Tween DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                      bool snapping = false);
Tween DOPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, float strength = 90.0f, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);

// Jumps to a world (or local) position with `numJumps` hops of height `jumpPower`.
Tween DOJump(Transform& t, const Vector3& endValue, float jumpPower, int numJumps, float duration, bool snapping = false);
Tween DOLocalJump(Transform& t, const Vector3& endValue, float jumpPower, int numJumps, float duration,
                  bool snapping = false);

// Along a path from the present position through the waypoints (full 3D). SetLookAt(lookAhead)
// turns the transform along the path (world rotation for DOPath, local rotation for DOLocalPath).
Tween DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType pathType = PathType::Linear,
             int resolution = Spline::kDefaultResolution);
Tween DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType pathType = PathType::Linear,
                  int resolution = Spline::kDefaultResolution);

// The transform's tweens (those created above, or any tween with SetTarget(&transform)).
int DOKill(Transform& t, bool complete = false);
int DOComplete(Transform& t, bool withCallbacks = true);
int DOPause(Transform& t);
int DOPlay(Transform& t);
int DORestart(Transform& t);
int DORewind(Transform& t);

}  // namespace Engine::Tweening
