#pragma once
// Results of navigation-mesh queries and the static query calls on the current world's mesh.
// Areas are numbered 0..15 (0 "Walkable", 1 "Not Walkable", 2 "Jump"); an area mask has one bit
// per area, -1 for all.
#include <limits>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

struct NavMeshHit {
  Vector3 position{std::numeric_limits<float>::infinity()};
  Vector3 normal{0.0f};
  float distance = std::numeric_limits<float>::infinity();
  int mask = 0;
  bool hit = false;
};

struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

  void ClearCorners() { corners.clear(); }
  // Sum of the straight segments between the corners.
  float length() const;
};

class NavMesh {
 public:
  static constexpr int AllAreas = -1;
  static constexpr int kAreaCount = 16;

  // The nearest mesh point within maxDistance of `position` in the masked areas.
  static bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, int areaMask);
  // False (status PathInvalid) when either end is off the mesh; a target that cannot be reached
  // gives a partial path to the nearest reachable point.
  static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
  // Traces along the mesh surface from source toward target; true when something blocks it (also
  // when the source is off the mesh), with the hit at the blocking edge.
  static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);
  // -1 for an unknown name.
  static int GetAreaFromName(std::string_view name);
  static void SetAreaCost(int area, float cost);
  static float GetAreaCost(int area);
};

}  // namespace Engine
