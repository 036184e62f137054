// Lifecycle of the navigation components and the static query calls.
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace Engine {

namespace {
NavigationSystem& Nav() { return World::Current().System<NavigationSystem>(); }
NavigationSystem& NavOf(const Component& c) { return c.gameObject()->world().System<NavigationSystem>(); }
NavigationSystem* FindNav(const Component& c) { return c.gameObject()->world().FindSystem<NavigationSystem>(); }
}  // namespace

float NavMeshPath::length() const {
  float total = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) total += Distance(corners[i - 1], corners[i]);
  return total;
}

bool NavMesh::SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int areaMask) {
  return Nav().SamplePosition(p, hit, maxDistance, areaMask);
}
bool NavMesh::CalculatePath(const Vector3& s, const Vector3& t, int areaMask, NavMeshPath& path) {
  return Nav().CalculatePath(s, t, areaMask, path);
}
bool NavMesh::Raycast(const Vector3& s, const Vector3& t, NavMeshHit& hit, int areaMask) {
  return Nav().Raycast(s, t, hit, areaMask);
}
int NavMesh::GetAreaFromName(std::string_view name) {
  if (name == "Walkable") return 0;
  if (name == "Not Walkable") return 1;
  if (name == "Jump") return 2;
  return -1;
}
void NavMesh::SetAreaCost(int area, float cost) { Nav().SetAreaCost(area, cost); }
float NavMesh::GetAreaCost(int area) { return Nav().GetAreaCost(area); }

// ---- Surface ----

void NavMeshSurface::OnEnable() { NavOf(*this).Register(*this); }
void NavMeshSurface::OnDisable() {
  if (auto* n = FindNav(*this)) n->Unregister(*this);
}
bool NavMeshSurface::BuildNavMesh() { return NavOf(*this).Build(); }

void NavMeshSurface::CollectSources(std::vector<NavMeshBuildSource>& out) const {
  out.insert(out.end(), sources.begin(), sources.end());
  std::vector<Ptr<Collider>> colliders =
      collectObjects == CollectObjects::All ? gameObject()->world().FindObjectsOfType<Collider>()
                                            : GetComponentsInChildren<Collider>();
  for (auto& c : colliders) {
    if (!c || !c->isActiveAndEnabled() || c->isTrigger()) continue;
    if (!(layerMask & (1 << (c->gameObject()->layer() & 31)))) continue;
    int area = defaultArea;
    if (auto mod = c->GetComponentInParent<NavMeshModifier>()) {
      if (mod->ignoreFromBuild) continue;
      if (mod->overrideArea) area = mod->area;
    }
    ColliderShape shape = c->WorldShape();
    NavMeshBuildSource s;
    s.position = c->WorldCenter();
    s.rotation = c->WorldRotation();
    s.area = area;
    if (shape.kind == ColliderShape::Kind::Box) {
      s.shape = NavMeshBuildSource::Shape::Box;
      s.size = shape.halfExtents * 2.0f;
    } else if (shape.kind == ColliderShape::Kind::Mesh && shape.mesh) {
      s.shape = NavMeshBuildSource::Shape::Mesh;
      s.mesh = shape.mesh;
      s.scale = shape.meshScale;
    } else {
      continue;
    }
    out.push_back(s);
  }
}

void NavMeshObstacle::OnEnable() { NavOf(*this).Register(*this); }
void NavMeshObstacle::OnDisable() {
  if (auto* n = FindNav(*this)) n->Unregister(*this);
}

// ---- Agent ----

void NavMeshAgent::OnEnable() { NavOf(*this).Register(*this); }
void NavMeshAgent::OnDisable() {
  if (auto* n = FindNav(*this)) n->Unregister(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!isOnNavMesh()) {
    Log::Error("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.", this);
    return false;
  }
  return NavOf(*this).SetDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
  if (isOnNavMesh()) NavOf(*this).ResetPath(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!enabledInWorld()) return false;
  return NavOf(*this).Warp(*this, position);
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
  path.ClearCorners();
  path.status = NavMeshPathStatus::PathInvalid;
  if (!isOnNavMesh()) return false;
  return NavOf(*this).CalculatePath(transform()->position(), target, areaMask, path);
}

bool NavMeshAgent::pathPending() const {
  if (!isOnNavMesh() || !moving_) return false;
  int s = NavOf(*this).TargetState(*this);
  return s == 3 || s == 4 || s == 5;  // requesting, waiting for the queue or the path
}

bool NavMeshAgent::hasPath() const {
  return isOnNavMesh() && moving_ && !arrived_ && NavOf(*this).TargetState(*this) == 2;  // a valid path
}

float NavMeshAgent::remainingDistance() const {
  if (pathPending()) return std::numeric_limits<float>::infinity();
  return remaining_;
}

Vector3 NavMeshAgent::velocity() const {
  return isOnNavMesh() ? NavOf(*this).AgentVelocity(*this, false) : Vec3::zero;
}

Vector3 NavMeshAgent::desiredVelocity() const {
  return isOnNavMesh() ? NavOf(*this).AgentVelocity(*this, true) : Vec3::zero;
}

}  // namespace Engine
