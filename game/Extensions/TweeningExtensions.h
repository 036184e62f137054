#pragma once
// Tween conveniences: a callback joined at the start of a sequence's last element, a gradual change
// of a tween's own time scale, and the sampled points of a smoothed path.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/tween/DOTween.h"

namespace TweeningExtensions {

// Runs `callback` when the sequence reaches the start of its last appended element; the sequence.
Engine::Tweening::Sequence& JoinCallback(Engine::Tweening::Sequence& sequence, Engine::Tweening::TweenCallback callback);

// On the shared routine runner: every frame (the first at once) moves the tween's time scale from
// its present value toward `timeScale`, reaching it exactly after `duration` seconds of game time.
Engine::RoutineHandle FadeShake(const Engine::Tweening::Tween& tween, float timeScale, float duration);

// Points of the path through the waypoints as a path tween would travel it (10 samples per
// segment), computed on a temporary object placed at the first waypoint under `parent`.
std::vector<Engine::Vector3> GetPathPoints(const std::vector<Engine::Vector3>& waypoints, Engine::PathType pathType,
                                           Engine::Transform* parent = nullptr);
// The same on the given object, which is moved to the first waypoint and kept.
std::vector<Engine::Vector3> GetPathPoints(Engine::GameObject& context, const std::vector<Engine::Vector3>& waypoints,
                                           Engine::PathType pathType, Engine::Transform* parent = nullptr);

}  // namespace TweeningExtensions
