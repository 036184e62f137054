#pragma once
// Declares walkable geometry for the navigation mesh: the non-trigger box and mesh colliders below
// it (or in the whole scene) and any extra sources. A surface enabled by a scene load is built into
// the mesh at the end of that load (a later load of the same geometry reuses that build); one
// enabled at another time is read in the next frame and built when first needed, or at once by
// BuildNavMesh.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"

namespace Engine {

struct NavMeshBuildSource {
  enum class Shape { Box, Mesh };
  Shape shape = Shape::Box;
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 size{1.0f};  // box
  std::shared_ptr<const CollisionMesh> mesh;
  Vector3 scale{1.0f};  // mesh
  int area = 0;
};

// Overrides the area of (or excludes) the geometry of its object and children.
class NavMeshModifier : public Component {
 public:
  bool overrideArea = false;
  int area = 0;
  bool ignoreFromBuild = false;
};

class NavMeshSurface : public Component {
 public:
  enum class CollectObjects { All = 0, Children = 2 };
  CollectObjects collectObjects = CollectObjects::Children;
  int layerMask = -1;
  int defaultArea = 0;
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float agentSlope = 45.0f;
  // Voxel size; 0 takes a third of the agent radius.
  float voxelSize = 0.0f;
  // Voxels along a side of one tile of the mesh: what a carving obstacle rebuilds is the tiles it
  // touches.
  int tileSize = 64;
  std::vector<NavMeshBuildSource> sources;

  // Builds now from every enabled surface; false when no walkable polygon came out.
  bool BuildNavMesh();
  // The geometry this surface contributes, in world space.
  void CollectSources(std::vector<NavMeshBuildSource>& out) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A box that cuts a hole in the mesh while enabled (`carving`): appearing, going or moving more than
// carvingMoveThreshold, it rebuilds only the tiles of the mesh it touches (or touched).
class NavMeshObstacle : public Component {
 public:
  Vector3 center{0.0f};
  Vector3 size{1.0f};
  bool carving = true;
  float carvingMoveThreshold = 0.1f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationSystem;
  Vector3 builtAt_{0.0f};
  unsigned int carved_ = 0;  // the tile cache's obstacle while one is cut
  bool refused_ = false;     // the tile cache had no room for it
};

}  // namespace Engine
