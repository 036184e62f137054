#pragma once
// An agent that walks its object over the navigation mesh (DetourCrowd steering and avoidance),
// moved once a frame after Update.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float angularSpeed = 120.0f;  // degrees per second
  float acceleration = 8.0f;
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  float baseOffset = 0.0f;
  int areaMask = NavMesh::AllAreas;
  bool updatePosition = true;
  bool updateRotation = true;

  // 1..99; lower is more important. Kept for the game; the crowd gives way by separation alone.
  int avoidancePriority() const { return avoidancePriority_; }
  void SetAvoidancePriority(int p) { avoidancePriority_ = p < 0 ? 0 : p > 99 ? 99 : p; }

  bool SetDestination(const Vector3& target);
  Vector3 destination() const { return destination_; }
  void ResetPath();
  bool Warp(const Vector3& position);
  bool CalculatePath(const Vector3& target, NavMeshPath& path) const;

  bool isOnNavMesh() const { return crowdIndex_ >= 0 && enabledInWorld(); }
  bool pathPending() const;
  bool hasPath() const;
  // Along the path; infinity while a path is being computed, 0 with no destination.
  float remainingDistance() const;
  NavMeshPathStatus pathStatus() const { return pathStatus_; }
  Vector3 velocity() const;
  Vector3 desiredVelocity() const;
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped) { isStopped_ = stopped; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationSystem;
  int crowdIndex_ = -1;
  int avoidancePriority_ = 50;
  bool isStopped_ = false;
  bool moving_ = false;  // a destination is being followed
  bool arrived_ = false;
  Vector3 destination_{0.0f};
  Vector3 lastPosition_{0.0f};
  float remaining_ = 0.0f;
  NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace Engine
