#include "app/autopilot/PathSteering.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"

namespace App {

namespace {

// How far from the mesh a body or goal may stand and still be put on it.
constexpr float kSampleDistance = 2.0f;

}  // namespace

float PathSteering::FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
  a.y = b.y = 0.0f;
  return Engine::Magnitude(a - b);
}

Engine::Vector2 PathSteering::StickToward(Engine::Vector3 direction, float cameraYaw) {
  direction.y = 0.0f;
  const Engine::Quaternion turn = Engine::Euler(0.0f, cameraYaw, 0.0f);
  return Engine::Vector2(Engine::Dot(direction, turn * Engine::Vec3::right), Engine::Dot(direction, turn * Engine::Vec3::forward));
}

void PathSteering::Plan(const Engine::Vector3& from, const Engine::Vector3& to, double now) {
  corners.clear();
  plannedGoal = to;
  replanAt = now + kReplanSeconds;
  Engine::NavMeshHit start, goal;
  Engine::NavMeshPath path;
  if (Engine::NavMesh::SamplePosition(from, start, kSampleDistance, Engine::NavMesh::AllAreas) &&
      Engine::NavMesh::SamplePosition(to, goal, kSampleDistance, Engine::NavMesh::AllAreas) &&
      Engine::NavMesh::CalculatePath(start.position, goal.position, Engine::NavMesh::AllAreas, path) &&
      path.status != Engine::NavMeshPathStatus::PathInvalid) {
    // The first corner is where the body stands.
    if (path.corners.size() > 1) corners.assign(path.corners.begin() + 1, path.corners.end());
  }
  // The goal itself may lie just off the mesh (a trigger at a counter's edge).
  if (corners.empty() || FlatDistance(corners.back(), to) > 0.05f) corners.push_back(to);
}

Engine::Vector2 PathSteering::Steer(const Engine::Vector3& from, const Engine::Vector3& to, float cameraYaw, double now) {
  if (corners.empty() || now >= replanAt || FlatDistance(plannedGoal, to) > kGoalMoved) Plan(from, to, now);
  while (corners.size() > 1 && FlatDistance(from, corners.front()) < kCornerReach) corners.erase(corners.begin());
  Engine::Vector3 heading = corners.front() - from;
  heading.y = 0.0f;
  const float length = Engine::Magnitude(heading);
  if (length < 1.0e-4f) return Engine::Vector2(0.0f);
  // Full speed until the last metre before the goal, then slower so the body stops on it.
  const float left = FlatDistance(from, to);
  return StickToward(heading / length * std::min(1.0f, left + 0.3f), cameraYaw);
}

}  // namespace App
