#pragma once
// The navigation of one world: the tiled mesh built with Recast from the enabled surfaces, the tile
// cache (DetourTileCache) through which carving obstacles rebuild only the tiles they touch, Detour
// queries on it, and the crowd that moves agents once a frame.
//
// A scene load whose surfaces change the walkable geometry builds the whole mesh at its end, inside
// the load; the build is kept, so loading the same geometry again (the same location later, a
// surface switched off and on) takes the kept tiles instead of voxelising again.
#include <memory>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

// What the mesh work of a world has come to, for the frame timers and the tests.
struct NavigationStats {
  int meshBuilds = 0;    // whole meshes voxelised from the surfaces' geometry
  int meshReuses = 0;    // whole meshes taken from a build of the same geometry kept in memory
  int tilesRebuilt = 0;  // tiles rebuilt because a carving obstacle appeared, moved or went
};

class NavigationSystem : public WorldSystem {
 public:
  NavigationSystem();
  ~NavigationSystem() override;

  void OnUpdate() override;
  void OnObjectDestroyed(Object& object) override;
  void OnSceneLoaded(Scene scene) override;

  // Builds from every enabled surface now (or takes a kept build of the same geometry); agents are
  // placed again on the new mesh.
  bool Build();
  void MarkDirty() { dirty_ = true; }
  bool hasNavMesh();
  const NavigationStats& stats() const;
  // Tiles of the current mesh (each layer of a tile counts), 0 without a mesh.
  int tileCount() const;

  bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, int areaMask);
  bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
  bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);
  void SetAreaCost(int area, float cost);
  float GetAreaCost(int area) const;

  void Register(NavMeshSurface& surface);
  void Unregister(NavMeshSurface& surface);
  void Register(NavMeshObstacle& obstacle);
  void Unregister(NavMeshObstacle& obstacle);
  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);

  bool SetDestination(NavMeshAgent& agent, const Vector3& target);
  void ResetPath(NavMeshAgent& agent);
  bool Warp(NavMeshAgent& agent, const Vector3& position);
  int TargetState(const NavMeshAgent& agent) const;
  Vector3 AgentVelocity(const NavMeshAgent& agent, bool desired) const;

  struct Impl;

 private:
  void EnsureBuilt();
  // Reads the scene for the next mesh and leaves the voxel work to its first use.
  void Prepare();
  // Cuts, moves and lifts the carving obstacles' holes and rebuilds the tiles they touch.
  void SyncObstacles();
  bool dirty_ = false;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
