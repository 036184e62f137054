/*
 * Drives a vehicle along a list of road nodes with two coroutines that run side by side. The move
 * routine advances the position each frame by curMoveSpeed, while the speed control compares the
 * distance left with the braking distance and starts a ramp up or down. They meet in curMoveSpeed
 * and allTraveledDistance, so StartDrive replaces both together. While movement is unavailable the
 * position is held and the speed drops to the minimum.
 */
#include "game/Core/TrafficSystem/Cars/CarMoveControllerBase.h"

#include <algorithm>

#include <limits>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"

namespace Core::TrafficSystem {

namespace {
float TotalLength(const std::vector<PathNode*>& path) {
  float total = 0.0f;
  for (PathNode* node : path) {
    if (const Engine::PathBase* p = node ? node->Path() : nullptr) total += p->PathLength();
  }
  return total;
}
}  // namespace

void CarMoveControllerBase::MoveByPathForward(const std::vector<PathNode*>& path, const Engine::Transform* stopPoint,
                                              std::function<void()> callback) {
  float stopDistance = 0.0f;
  if (stopPoint && !path.empty() && path.back()) {
    if (const Engine::PathBase* last = path.back()->Path(); last && last->WaypointCount() > 0) {
      // How far before the path's end the controller must stop. A stop point 5 units from the last
      // waypoint and a body centre 2 units from the transform give 3; a stop point on the last
      // waypoint gives -2, which is raised to 0 below.
      stopDistance = Engine::Distance(stopPoint->position(), last->WaypointWorldPosition(last->WaypointCount() - 1)) -
                     Engine::Distance(transform()->position(), CenterMass());
    }
  }
  // A stop point the body could reach only past the path's end (one at the end, with the body's
  // centre ahead of the controller) stops the car at the end: the path goes no further, and the
  // car would never arrive.
  stopDistance = std::max(stopDistance, 0.0f);
  StartDrive(MoveByPathRoutine(path, std::move(callback), stopDistance), TotalLength(path));
}

void CarMoveControllerBase::MoveByPathBackward(const std::vector<PathNode*>& path, std::function<void()> callback) {
  StartDrive(MoveByPathBackwardRoutine(path, std::move(callback)), TotalLength(path));
}

void CarMoveControllerBase::StartDrive(Engine::Routine move, float totalDistance) {
  // Two move routines alive together would both write the position, so the old one goes first. Its
  // callback is dropped with it.
  StopCoroutine(moveRoutine);
  // The move is started ahead of the speed control because it zeroes allTraveledDistance, which
  // the control subtracts from the new total.
  moveRoutine = StartCoroutine(std::move(move));
  // The control of an earlier route would keep pushing the speed from that route's distances.
  StopCoroutine(speedControlRoutine);
  speedControlRoutine = StartCoroutine(ApplySpeedControl(totalDistance));
}

// The node and its path must not be null; callers check both.
void CarMoveControllerBase::StartNode(PathNode* node) {
  node->Path();  // poses the path where its node stands
  currentPath = node->path;
}

// Null nodes and nodes without a path are skipped, and an empty list goes straight to the
// callback. The list is taken by value because the coroutine outlives the call that started it.
Engine::Routine CarMoveControllerBase::MoveByPathRoutine(std::vector<PathNode*> path, std::function<void()> callback,
                                                         float stopDistance) {
  allTraveledDistance = 0.0f;
  for (size_t i = 0; i < path.size(); ++i) {
    PathNode* node = path[i];
    if (!node || !node->path) continue;
    StartNode(node);
    currentPositionOnPath = GetCurrentPositionOnPath(*currentPath);
    // Only the last node is cut short; earlier ones are driven to their full length so that the
    // next can take over.
    const float nodeStop = i + 1 == path.size() ? stopDistance : 0.0f;
    bool movedSinceStop = true;
    while (currentPositionOnPath < currentPath->PathLength() - nodeStop) {
      if (DriveStep(1.0f, movedSinceStop)) OnMoveForwardWithAcceleration(curMoveSpeed / maxMoveSpeed);
      co_await Engine::NextFrame{};
    }
  }
  if (callback) callback();
}

// Later nodes start from their far end. So does the first when the stored position is exactly 0,
// since the loop would otherwise end before its first step.
Engine::Routine CarMoveControllerBase::MoveByPathBackwardRoutine(std::vector<PathNode*> path,
                                                                 std::function<void()> callback) {
  allTraveledDistance = 0.0f;
  for (size_t i = 0; i < path.size(); ++i) {
    PathNode* node = path[i];
    if (!node || !node->path) continue;
    StartNode(node);
    // The first path is reversed from where the vehicle stands on it.
    if (i > 0 || currentPositionOnPath == 0.0f) currentPositionOnPath = currentPath->PathLength();
    // Starts true so that being held up on the very first frame still resets the speed.
    bool movedSinceStop = true;
    while (currentPositionOnPath > 0.0f) {
      if (DriveStep(-1.0f, movedSinceStop)) OnMoveBackwardWithAcceleration(curMoveSpeed / maxMoveSpeed);
      co_await Engine::NextFrame{};
    }
  }
  if (callback) callback();
}

bool CarMoveControllerBase::DriveStep(float sign, bool& movedSinceStop) {
  if (!IsMovementAvailable()) {
    // Held up: down to the minimum speed once, then stand until free again.
    if (movedSinceStop) StopMovement();
    movedSinceStop = false;
    return false;
  }
  // At speed 7 and a frame of 0.02 seconds the step is 0.14. The distance travelled grows by it in
  // both directions, so one speed control serves forward and backward routes.
  const float step = curMoveSpeed * Engine::Time::deltaTime();
  SetPositionOnPath(currentPositionOnPath + sign * step);
  allTraveledDistance += step;
  movedSinceStop = true;
  return true;
}

float CarMoveControllerBase::GetCurrentPositionOnPath(const Engine::PathBase& path) const {
  const int count = path.WaypointCount();
  // A single waypoint would make the division below one by zero.
  if (count < 2) return 0.0f;
  const Engine::Vector3 at = transform()->position();
  int nearest = 0;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < count; ++i) {
    const float d = Engine::Distance(path.WaypointWorldPosition(i), at);
    // The strict comparison lets the earlier waypoint win a tie. With five waypoints and index 2
    // nearest, the result is 2 / 4 = 0.5.
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  return Engine::Mathf::Clamp(static_cast<float>(nearest) / static_cast<float>(count - 1), 0.0f,
                              static_cast<float>(count - 1));
}

void CarMoveControllerBase::SetPositionOnPath(float distance) {
  if (!currentPath) return;
  // The clamped value is stored, so the drive loops test the same position the vehicle was placed
  // at.
  currentPositionOnPath = currentPath->ClampDistance(distance);
  transform()->SetPosition(currentPath->GetPointAtDistance(currentPositionOnPath));
  transform()->SetRotation(Engine::Slerp(transform()->rotation(), currentPath->GetRotationAtDistance(currentPositionOnPath),
                                         Engine::Time::deltaTime() * lerpFactor));
}

void CarMoveControllerBase::SetPositionOnPath(PathNode* node, float normalizedPosition) {
  if (!node || !node->path) return;
  StartNode(node);
  transform()->SetPosition(currentPath->GetPointAtTime(normalizedPosition));
  transform()->SetRotation(currentPath->GetRotationAtTime(normalizedPosition));
}

// Loops until the next drive or OnDisable ends it; arriving does not. At speed 7 with a
// deceleration time of 1, braking begins when 0.5 * 7 * 1 = 3.5 units remain.
Engine::Routine CarMoveControllerBase::ApplySpeedControl(float totalDistance) {
  while (true) {
    const float remaining = totalDistance - allTraveledDistance;
    if (IsMovementAvailable() && remaining > 0.1f) {
      const float brakingDistance = 0.5f * curMoveSpeed * decelerationTime;
      if (remaining <= brakingDistance) Deceleration();
      else Acceleration();
    }
    co_await Engine::NextFrame{};
  }
}

// Called every frame, so a running ramp is returned rather than restarted. Once one has ended, the
// next call starts another from the speed reached, which closes more of the small gap to the
// maximum.
Engine::RoutineHandle CarMoveControllerBase::Acceleration() {
  if (accelerationRoutine.IsRunning()) return accelerationRoutine;
  return StartRamp(accelerationRoutine, decelerationRoutine,
                   SpeedRamp(maxMoveSpeed, accelerationTime, accelerationCurve, accelerationRoutine, false));
}

Engine::RoutineHandle CarMoveControllerBase::Deceleration() {
  if (decelerationRoutine.IsRunning()) return decelerationRoutine;
  return StartRamp(decelerationRoutine, accelerationRoutine,
                   SpeedRamp(minMoveSpeed, decelerationTime, decelerationCurve, decelerationRoutine, true));
}

Engine::RoutineHandle CarMoveControllerBase::StartRamp(Engine::RoutineHandle& ramp, Engine::RoutineHandle& opposite,
                                                       Engine::Routine routine) {
  // Both ramps write curMoveSpeed, so only one may run.
  StopCoroutine(opposite);
  opposite = {};
  ramp = StartCoroutine(std::move(routine));
  return ramp;
}

// The curve and handle are references held across frames and must be members that outlive the
// coroutine. Speeding up from 0.5 to 7 on the linear curve gives 0.5 + 6.5 * 0.5 = 3.75 at half
// time.
Engine::Routine CarMoveControllerBase::SpeedRamp(float end, float duration, const Engine::AnimationCurve& curve,
                                                 Engine::RoutineHandle& self, bool settleAtEnd) {
  const float start = curMoveSpeed;
  for (float t = 0.0f; t < duration; t += Engine::Time::deltaTime()) {
    curMoveSpeed = start + (end - start) * Engine::Mathf::Clamp01(curve.Evaluate(t / duration));
    co_await Engine::NextFrame{};
  }
  // Emptying the handle lets the speed control start a new ramp.
  self = {};
  // Speeding up ends just short of the maximum; slowing down settles on the minimum.
  if (settleAtEnd) curMoveSpeed = end;
}

// Ends the move routine alone: its callback does not run, and the speed is not reset here.
void CarMoveControllerBase::StopMoveByPath() { StopCoroutine(moveRoutine); }

void CarMoveControllerBase::StopMovement() {
  // The ramps are stopped before the speed is set, or they would overwrite it on their next frame.
  StopCoroutine(accelerationRoutine);
  StopCoroutine(decelerationRoutine);
  accelerationRoutine = {};
  decelerationRoutine = {};
  curMoveSpeed = minMoveSpeed;
}

void CarMoveControllerBase::OnDisable() {
  // The routines end with the object; the speed waits at the minimum for the next use.
  accelerationRoutine = {};
  decelerationRoutine = {};
  speedControlRoutine = {};
  moveRoutine = {};
  curMoveSpeed = minMoveSpeed;
}

}  // namespace Core::TrafficSystem
