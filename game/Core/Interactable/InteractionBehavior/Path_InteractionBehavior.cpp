/*
 * Advances a distance along a path each frame and places a transform there. DoNeedInteraction
 * starts StartRoutine, which picks the object and waits for a follower started by DoPath;
 * FollowPath asks SpeedAt for the speed, counts laps and calls Place for the position and optional
 * rotation. isActive links the run with CompleteInteraction, so a step completed early is not
 * completed again at the path's end.
 */
#include "game/Core/Interactable/InteractionBehavior/Path_InteractionBehavior.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

int WaypointCount::Value() const {
  if (path) return path->WaypointCount();
  if (smoothPath) return smoothPath->WaypointCount();
  return 0;
}

void WaypointCount::Set(const std::shared_ptr<Engine::PathBase>& from) {
  if (auto plain = std::dynamic_pointer_cast<Engine::WaypointPath>(from)) {
    path = plain;
    smoothPath = nullptr;
  } else if (auto smooth = std::dynamic_pointer_cast<Engine::SmoothPath>(from)) {
    smoothPath = smooth;
    path = nullptr;
  }
}

std::vector<int> Path_InteractionBehavior::SegmentIndices() const {
  std::vector<int> indices;
  for (int i = 0; i < waypointsCount.Value(); ++i) indices.push_back(i);
  return indices;
}

// Needs a path to be set. The clamped curve value blends Min and Max: with Min 1, Max 3 and a
// curve value of 0.5 the speed is 2.
float Path_InteractionBehavior::SpeedAt(float p) const {
  const float length = path->PathLength();
  if (mode == SpeedMode::Simple) {
    const SpeedNode& s = defaultSpeedSettings;
    const float at = length > 0.0f ? p / length : 0.0f;
    return s.Min + (s.Max - s.Min) * Engine::Mathf::Clamp(s.Curve.Evaluate(at), 0.0f, 1.0f);
  }
  float native = path->StandardizePos(path->ToNativePathUnits(p, Engine::PathUnits::Distance));
  const int n = path->WaypointCount();
  int a = 0;
  int b = 0;
  if (n >= 2) {
    a = static_cast<int>(std::floor(native));
    if (a >= n) {
      a = 0;
      native -= path->MaxPos();
    }
    b = a + 1;
    // Past the last waypoint a looped path closes to waypoint 0, while an open path stays on its
    // last segment. With 4 waypoints, native 3.5 on a looped path gives segment 3 to 0 at 0.5, and
    // native 3 on an open one gives segment 2 to 3 at 1.
    if (b == n) {
      if (path->looped()) {
        b = 0;
      } else {
        a = n - 2;
        b = n - 1;
      }
    }
  }
  // The first segment with both indices matching wins; the default settings serve unlisted ones.
  const SpeedNode* node = &defaultSpeedSettings;
  for (const auto& segment : segments) {
    if (segment.IndexFrom == a && segment.IndexTo == b) {
      node = &segment.Motion;
      break;
    }
  }
  return node->Min + (node->Max - node->Min) * Engine::Mathf::Clamp(node->Curve.Evaluate(native - static_cast<float>(a)), 0.0f, 1.0f);
}

Engine::Quaternion Path_InteractionBehavior::ConstrainedRotation(const Engine::Quaternion& q0, const Engine::Quaternion& q1) const {
  // Without constraints the path's rotation passes through unchanged, with no trip through Euler
  // angles.
  if (constraints == 0) return q1;
  const auto positive = [](Engine::Vector3 e) {
    for (int i = 0; i < 3; ++i) e[i] = Engine::Mathf::Repeat(e[i], 360.0f);
    return e;
  };
  const Engine::Vector3 own = positive(Engine::EulerAngles(q0));
  const Engine::Vector3 along = positive(Engine::EulerAngles(q1));
  Engine::Vector3 result;
  // Bits combine: constraints 5 keeps the object's own X and Z angles and takes only Y from the
  // path.
  const int flags[3] = {static_cast<int>(Axis::X), static_cast<int>(Axis::Y), static_cast<int>(Axis::Z)};
  for (int i = 0; i < 3; ++i) result[i] = (constraints & flags[i]) ? own[i] : along[i];
  return Engine::Euler(result);
}

void Path_InteractionBehavior::Place(Engine::Transform* moved, float p) const {
  moved->SetPosition(path->EvaluatePositionAtUnit(p, Engine::PathUnits::Distance));
  if (isRotation)
    moved->SetRotation(ConstrainedRotation(moved->rotation(), path->EvaluateOrientationAtUnit(p, Engine::PathUnits::Distance)));
}

void Path_InteractionBehavior::SimulationTimeValueChanged() {
  // simulationTime is a fraction of the length: 0.25 on a path of length 8 places the target at
  // distance 2.
  if (path && target) Place(target.get(), simulationTime * path->PathLength());
}

Engine::RoutineHandle Path_InteractionBehavior::DoPath(Engine::Transform* moved, std::shared_ptr<LoopCounter> counter,
                                                       std::function<void()> onComplete) {
  // A counter of its own keeps this follower's laps apart from those of others running at once.
  if (!counter) counter = std::make_shared<LoopCounter>();
  return StartCoroutine(FollowPath(Engine::Ptr<Engine::Transform>(moved), std::move(counter), std::move(onComplete)));
}

Engine::Routine Path_InteractionBehavior::FollowPath(Engine::Ptr<Engine::Transform> moved, std::shared_ptr<LoopCounter> counter,
                                                     std::function<void()> onComplete) {
  if (!path) {
    Engine::Log::Warning("Path step " + name() + " has no path to follow", this);
  } else {
    const float length = path->PathLength();
    float p = 0.0f;
    while (p < length - stopDistance && (!path->looped() || infinity || counter->Value < loopsCount)) {
      const float old = p;
      p = old + SpeedAt(old) * Engine::Time::deltaTime();
      // A lap shows as the wrapped distance falling below the old one: at length 10, a move from
      // 9.8 to 10.3 wraps to 0.3, so one lap is counted.
      if (path->looped() && length > 0.0f && old > std::fmod(p, length)) {
        counter->Increment();
        if (!infinity && counter->Value == loopsCount) p = length - stopDistance;
      }
      p = path->StandardizePathDistance(p);
      if (moved) Place(moved.get(), p);
      co_await Engine::NextFrame{};
    }
  }
  // Called before the counter is cleared, so a callback sharing it can still read the laps; it
  // also runs when there is no path.
  if (onComplete) onComplete();
  counter->Clear();
}

void Path_InteractionBehavior::DoNeedInteraction() {
  isActive = true;
  InteractionBehaviorBase::DoNeedInteraction();
  StopCoroutine(startRoutine_);
  startRoutine_ = StartCoroutine(StartRoutine());
}

Engine::Routine Path_InteractionBehavior::StartRoutine() {
  // Completing here clears isActive, so the check after the follower skips a second completion
  // while OnComplete still marks the end.
  if (!waitComplete) CompleteInteraction();
  Engine::Transform* moved = target.get();
  if (fromContext) {
    InteractablePlace* place = WorkInteractablePlace();
    auto* actor = place ? place->CurrentActor() : nullptr;
    moved = actor ? actor->transform() : nullptr;
  }
  Engine::RoutineHandle follow = DoPath(moved, passedLoops);
  while (follow.IsRunning()) co_await Engine::NextFrame{};
  if (isActive) CompleteInteraction();
  OnComplete.Invoke();
}

void Path_InteractionBehavior::CompleteInteraction() {
  isActive = false;
  InteractionBehaviorBase::CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
