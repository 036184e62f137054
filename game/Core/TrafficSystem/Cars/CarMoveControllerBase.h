#pragma once
// Moves a vehicle along a route of road nodes with a speed profile: it speeds up towards the
// maximum and, once the rest of the route is within braking distance, slows down to the minimum,
// at which it reaches the end. While movement is not available it stands at the minimum speed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/SplinePath.h"
#include "engine/routines/Routine.h"

namespace Core::TrafficSystem {

class PathNode;

class CarMoveControllerBase : public Engine::Behaviour {
 public:
  float maxMoveSpeed = 7.0f;
  float minMoveSpeed = 0.5f;
  float lerpFactor = 5.0f;
  float accelerationTime = 1.0f;
  Engine::AnimationCurve accelerationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float decelerationTime = 1.0f;
  Engine::AnimationCurve decelerationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  // The path being driven, posed where its node stands.
  std::shared_ptr<Engine::SmoothPath> currentPath;
  float currentPositionOnPath = 0.0f;
  float allTraveledDistance = 0.0f;
  float curMoveSpeed = 0.0f;

  virtual bool IsMovementAvailable() const { return true; }
  virtual Engine::Vector3 CenterMass() const { return transform()->position(); }
  virtual void MoveByPathForward(const std::vector<PathNode*>& path, const Engine::Transform* stopPoint,
                                 std::function<void()> callback);
  virtual void MoveByPathBackward(const std::vector<PathNode*>& path, std::function<void()> callback);
  virtual Engine::Routine MoveByPathRoutine(std::vector<PathNode*> path, std::function<void()> callback,
                                            float stopDistance);
  virtual Engine::Routine MoveByPathBackwardRoutine(std::vector<PathNode*> path, std::function<void()> callback);
  // The nearest control point's index over the last index: used as a distance along the path.
  virtual float GetCurrentPositionOnPath(const Engine::PathBase& path) const;
  // The per-frame placement: position at the distance, rotation eased towards the path's.
  virtual void SetPositionOnPath(float distance);
  virtual Engine::Routine ApplySpeedControl(float totalDistance);
  virtual Engine::RoutineHandle Acceleration();
  virtual Engine::RoutineHandle Deceleration();
  virtual void OnMoveForwardWithAcceleration(float /*ratio*/) {}
  virtual void OnMoveBackwardWithAcceleration(float /*ratio*/) {}

  // Straight onto the node's path at a normalised position 0..1 (a car already parked when a
  // location loads); currentPositionOnPath is left as it was.
  void SetPositionOnPath(PathNode* node, float normalizedPosition);
  void StopMoveByPath();
  void StopMovement();

  void OnDisable() override;

 private:
  // Stops the opposite ramp and starts this one.
  Engine::RoutineHandle StartRamp(Engine::RoutineHandle& ramp, Engine::RoutineHandle& opposite, Engine::Routine routine);
  // The speed from where it is towards `end` along the curve; the routine forgets itself at the end.
  Engine::Routine SpeedRamp(float end, float duration, const Engine::AnimationCurve& curve, Engine::RoutineHandle& self,
                            bool settleAtEnd);
  void StartNode(PathNode* node);
  // One frame along the path (sign 1 forward, -1 backward); false while movement is not available.
  bool DriveStep(float sign, bool& movedSinceStop);
  // One route at a time, one speed control with it.
  void StartDrive(Engine::Routine move, float totalDistance);

  Engine::RoutineHandle accelerationRoutine;
  Engine::RoutineHandle decelerationRoutine;
  Engine::RoutineHandle speedControlRoutine;
  Engine::RoutineHandle moveRoutine;
};

}  // namespace Core::TrafficSystem
