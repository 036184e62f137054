#include "app/autopilot/PathSteering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"

namespace App {

namespace {

// How far from the mesh a body or goal may stand and still be put on it.
constexpr float kSampleDistance = 2.0f;

using KeepOut = PathSteering::KeepOut;

KeepOut Grown(const KeepOut& box, float by) {
  return {box.min - Engine::Vector3(by, 0.0f, by), box.max + Engine::Vector3(by, 0.0f, by)};
}

bool Inside(const Engine::Vector3& p, const KeepOut& box) {
  return p.x > box.min.x && p.x < box.max.x && p.z > box.min.z && p.z < box.max.z;
}

// Whether the leg a -> b passes through the box on the ground (the slab test).
bool Crosses(const Engine::Vector3& a, const Engine::Vector3& b, const KeepOut& box) {
  float enter = 0.0f, leave = 1.0f;
  const float start[2] = {a.x, a.z}, delta[2] = {b.x - a.x, b.z - a.z};
  const float lo[2] = {box.min.x, box.min.z}, hi[2] = {box.max.x, box.max.z};
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(delta[axis]) < 1.0e-6f) {
      if (start[axis] <= lo[axis] || start[axis] >= hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - start[axis]) / delta[axis], t1 = (hi[axis] - start[axis]) / delta[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter >= leave) return false;
  }
  return true;
}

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
  Detour(from);
}

void PathSteering::Detour(const Engine::Vector3& from) {
  if (keepOut.empty()) return;
  std::vector<Engine::Vector3> route;
  Engine::Vector3 at = from;
  for (const Engine::Vector3& next : corners) {
    // A box is passed at most once per leg; four rounds cover boxes side by side.
    for (int round = 0; round < 4; ++round) {
      const KeepOut* hit = nullptr;
      for (const KeepOut& box : keepOut) {
        const KeepOut near = Grown(box, kKeepOutClearance);
        // A body already inside, or a goal inside, is not walked around.
        if (!Inside(at, near) && !Inside(next, near) && Crosses(at, next, near)) {
          hit = &box;
          break;
        }
      }
      if (!hit) break;
      const KeepOut near = Grown(*hit, kKeepOutClearance), far = Grown(*hit, kKeepOutMargin);
      const Engine::Vector3 around[4] = {{far.min.x, at.y, far.min.z}, {far.max.x, at.y, far.min.z},
                                         {far.max.x, at.y, far.max.z}, {far.min.x, at.y, far.max.z}};
      // The shortest way by one corner of the box, else by two neighbouring corners.
      std::vector<Engine::Vector3> best;
      float shortest = std::numeric_limits<float>::max();
      for (int i = 0; i < 4; ++i) {
        const Engine::Vector3& c = around[i];
        if (Crosses(at, c, near) || Crosses(c, next, near)) continue;
        const float length = FlatDistance(at, c) + FlatDistance(c, next);
        if (length < shortest) shortest = length, best = {c};
      }
      const bool byOneCorner = !best.empty();
      for (int i = 0; i < 4 && !byOneCorner; ++i)
        for (int step : {1, 3}) {
          const Engine::Vector3 &c1 = around[i], &c2 = around[(i + step) % 4];
          if (Crosses(at, c1, near) || Crosses(c2, next, near)) continue;
          const float length = FlatDistance(at, c1) + FlatDistance(c1, c2) + FlatDistance(c2, next);
          if (length < shortest) shortest = length, best = {c1, c2};
        }
      if (best.empty()) break;
      route.insert(route.end(), best.begin(), best.end());
      at = best.back();
    }
    route.push_back(next);
    at = next;
  }
  corners = std::move(route);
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
