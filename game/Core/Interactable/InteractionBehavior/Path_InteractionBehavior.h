#pragma once
// Moves an object along a spline path frame by frame, at a speed that follows authored curves:
// one curve over the whole path, or one per waypoint segment. As a chain step it moves an authored
// object or the served customer; its follower DoPath also moves any object for other code, several
// at once, each with its own lap counter.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/SplinePath.h"
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

// A lap count shared by a caller and a running path follower.
class LoopCounter {
 public:
  int Value = 0;
  void Increment() { ++Value; }
  void Clear() { Value = 0; }
};

// The path seen as one of its two kinds, for the number of waypoints.
struct WaypointCount {
  std::shared_ptr<Engine::WaypointPath> path;
  std::shared_ptr<Engine::SmoothPath> smoothPath;

  bool IsInitialized() const { return path || smoothPath; }
  int Value() const;
  // Stores a path of either kind and clears the other; a path of neither kind is ignored.
  void Set(const std::shared_ptr<Engine::PathBase>& from);
};

class Path_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class SpeedMode { Simple = 0, Complex = 1 };
  enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };

  struct SpeedNode {
    float Min = 0.0f;
    float Max = 0.0f;
    Engine::AnimationCurve Curve;
  };
  struct PathSpeedNode {
    int IndexFrom = 0;
    int IndexTo = 0;
    SpeedNode Motion;
    WaypointCount WaypointsCount;
  };

  std::shared_ptr<Engine::PathBase> path;
  WaypointCount waypointsCount;
  Engine::Ptr<Engine::Transform> target;
  bool fromContext = false;
  SpeedMode mode = SpeedMode::Simple;
  bool isRotation = false;
  // Axes about which the object keeps its own rotation (bits of Axis).
  int constraints = 0;
  SpeedNode defaultSpeedSettings;
  std::vector<PathSpeedNode> segments;
  bool waitComplete = true;
  float stopDistance = 0.0f;
  int loopsCount = 0;
  bool infinity = false;
  float simulationTime = 0.0f;

  std::shared_ptr<LoopCounter> passedLoops = std::make_shared<LoopCounter>();
  bool isActive = false;
  // The step's own run has ended.
  Engine::Event<> OnComplete;

  bool IsComplexMode() const { return mode == SpeedMode::Complex; }
  bool IsShowLoopsCount() const { return path && path->looped() && !infinity; }
  // The waypoint indices the editor offers for segments.
  std::vector<int> SegmentIndices() const;

  void DoNeedInteraction() override;
  void CompleteInteraction() override;

  // Starts a follower on this step's object for `moved`; the handle may be waited for or stopped.
  Engine::RoutineHandle DoPath(Engine::Transform* moved, std::shared_ptr<LoopCounter> counter,
                               std::function<void()> onComplete = nullptr);

  // The speed at distance p along the path.
  float SpeedAt(float p) const;
  // q1 with the constrained axes' angles taken from q0.
  Engine::Quaternion ConstrainedRotation(const Engine::Quaternion& q0, const Engine::Quaternion& q1) const;

  void SimulationTimeValueChanged();
  void PathReferenceChanged() { waypointsCount.Set(path); }

 private:
  Engine::Routine StartRoutine();
  Engine::Routine FollowPath(Engine::Ptr<Engine::Transform> moved, std::shared_ptr<LoopCounter> counter,
                             std::function<void()> onComplete);
  void Place(Engine::Transform* moved, float p) const;

  Engine::RoutineHandle startRoutine_;
};

}  // namespace Core::Interactable::InteractionBehavior
