#pragma once
// The navigation of one world: the mesh built with Recast from the enabled surfaces, Detour queries
// on it, and the crowd that moves agents once a frame.
#include <memory>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

class NavigationSystem : public WorldSystem {
 public:
  NavigationSystem();
  ~NavigationSystem() override;

  void OnUpdate() override;
  void OnObjectDestroyed(Object& object) override;

  // Builds from every enabled surface now; agents are placed again on the new mesh.
  bool Build();
  void MarkDirty() { dirty_ = true; }
  bool hasNavMesh();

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
  bool dirty_ = false;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
