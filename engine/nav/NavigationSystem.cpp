#include "engine/nav/NavigationSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace Engine {

namespace {
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 256;
constexpr int kInitialCrowd = 64;
constexpr float kMaxAgentRadius = 2.0f;
// Closer than this to its goal an agent has arrived and is put exactly on it.
constexpr float kArrivalSnap = 0.05f;
const float kQueryExtents[3] = {1.0f, 2.0f, 1.0f};
const float kTargetExtents[3] = {2.0f, 4.0f, 2.0f};

// Recast reserves area 0 for "not walkable": our area a is Recast area a + 1, poly flag bit a.
unsigned char RecastArea(int area) { return static_cast<unsigned char>(std::clamp(area, 0, NavMesh::kAreaCount - 1) + 1); }
unsigned short FlagsOfMask(int mask) { return static_cast<unsigned short>(mask & 0xFFFF); }
void WarnNoWalkable() { Log::Warning("Navigation mesh build produced no walkable surface."); }

struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
  void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastDeleter>;
}  // namespace

struct NavigationSystem::Impl {
  RcPtr<dtNavMesh> mesh;
  RcPtr<dtNavMeshQuery> query;
  RcPtr<dtCrowd> crowd;
  int crowdCapacity = kInitialCrowd;
  std::vector<NavMeshSurface*> surfaces;
  std::vector<NavMeshObstacle*> obstacles;
  std::vector<NavMeshAgent*> agents;  // in registration order, so the crowd fills alike every run
  float areaCost[NavMesh::kAreaCount];
  std::vector<int> filterMasks;  // crowd filter slot -> area mask

  Impl() { std::fill(std::begin(areaCost), std::end(areaCost), 1.0f); }

  dtQueryFilter Filter(int mask) const {
    dtQueryFilter f;
    f.setIncludeFlags(FlagsOfMask(mask));
    f.setExcludeFlags(0);
    for (int a = 0; a < NavMesh::kAreaCount; ++a) f.setAreaCost(RecastArea(a), areaCost[a]);
    return f;
  }

  // ---- Building ----

  struct Geometry {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
  };

  static void AddTriangle(Geometry& g, const Vector3& a, const Vector3& b, const Vector3& c, int area, float cosSlope) {
    int base = static_cast<int>(g.verts.size() / 3);
    for (const Vector3* v : {&a, &b, &c}) g.verts.insert(g.verts.end(), {v->x, v->y, v->z});
    g.tris.insert(g.tris.end(), {base, base + 1, base + 2});
    Vector3 n = Normalized(Cross(b - a, c - a));
    // Either winding counts: a floor is walkable whichever way its triangles were authored.
    g.areas.push_back(std::fabs(n.y) > cosSlope ? RecastArea(area) : RC_NULL_AREA);
  }

  static void AddSource(Geometry& g, const NavMeshBuildSource& s, float cosSlope) {
    if (s.area == 1) return;  // "Not Walkable" geometry contributes nothing to stand on
    if (s.shape == NavMeshBuildSource::Shape::Box) {
      Vector3 h = glm::abs(s.size) * 0.5f;
      Vector3 corner[8];
      for (int i = 0; i < 8; ++i)
        corner[i] = s.position + s.rotation * Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
      static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
      for (auto& f : faces) {
        AddTriangle(g, corner[f[0]], corner[f[1]], corner[f[2]], s.area, cosSlope);
        AddTriangle(g, corner[f[0]], corner[f[2]], corner[f[3]], s.area, cosSlope);
      }
      return;
    }
    if (!s.mesh) return;
    const auto& v = s.mesh->vertices;
    const auto& t = s.mesh->triangles;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
      bool ok = true;
      for (size_t k = 0; k < 3; ++k) ok = ok && t[i + k] >= 0 && static_cast<size_t>(t[i + k]) < v.size();
      if (!ok) continue;
      auto w = [&](int idx) { return s.position + s.rotation * (v[static_cast<size_t>(idx)] * s.scale); };
      AddTriangle(g, w(t[i]), w(t[i + 1]), w(t[i + 2]), s.area, cosSlope);
    }
  }

  // What a build reads from the scene: the geometry, the voxel settings and the carved boxes. The
  // voxel work depends on nothing else, so it may run later than the reading.
  struct Prepared {
    Geometry g;
    rcConfig cfg{};
    std::vector<std::array<float, 6>> carves;  // min and max corners
    float agentHeight = 0.0f, agentRadius = 0.0f, agentClimb = 0.0f;
  };
  // Read and not yet voxelised: built when first used.
  std::optional<Prepared> pending;

  bool BuildMesh(std::vector<NavMeshAgent*>& toReattach) {
    std::optional<Prepared> p = Prepare(toReattach);
    return p && Bake(*p);
  }

  // Drops the current mesh and reads what the next one is built from; nothing when there is
  // nothing to build.
  std::optional<Prepared> Prepare(std::vector<NavMeshAgent*>& toReattach) {
    pending.reset();
    mesh.reset();
    query.reset();
    crowd.reset();
    for (NavMeshAgent* a : agents) a->crowdIndex_ = -1;
    toReattach = agents;
    if (surfaces.empty()) return std::nullopt;
    const NavMeshSurface& first = *surfaces.front();
    float radius = std::max(0.05f, first.agentRadius);
    float cs = first.voxelSize > 0.0f ? first.voxelSize : radius / 3.0f;
    float ch = cs * 0.5f;
    float cosSlope = std::cos(std::clamp(first.agentSlope, 0.0f, 89.0f) * Mathf::Deg2Rad);

    std::vector<NavMeshBuildSource> sources;
    for (NavMeshSurface* s : surfaces) s->CollectSources(sources);
    Prepared p;
    Geometry& g = p.g;
    for (const auto& s : sources) AddSource(g, s, cosSlope);
    if (g.tris.empty()) return std::nullopt;

    rcConfig& cfg = p.cfg;
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = first.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(first.agentHeight / ch));
    cfg.walkableClimb = static_cast<int>(std::floor(first.agentClimb / ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(radius / cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cs * 6.0f;
    cfg.detailSampleMaxError = ch;
    int nverts = static_cast<int>(g.verts.size() / 3);
    rcCalcBounds(g.verts.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (static_cast<long long>(cfg.width) * cfg.height > 40'000'000LL) {
      Log::Error("Navigation mesh build skipped: the walkable area is too large for its voxel size.");
      return std::nullopt;
    }
    for (NavMeshObstacle* o : obstacles) {
      if (!o->carving) continue;
      Transform* t = o->transform();
      Vector3 c = t->TransformPoint(o->center);
      Vector3 he = glm::abs(o->size * t->lossyScale()) * 0.5f;
      glm::mat3 m = glm::mat3_cast(t->rotation());
      Vector3 e(0.0f);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::fabs(m[j][i]) * he[j];
      e += Vector3(radius, 0.0f, radius);
      p.carves.push_back({c.x - e.x, c.y - e.y, c.z - e.z, c.x + e.x, c.y + e.y, c.z + e.z});
      o->builtAt_ = t->position();
    }
    p.agentHeight = first.agentHeight;
    p.agentRadius = radius;
    p.agentClimb = first.agentClimb;
    return p;
  }

  // The voxel work: the mesh, its query and an empty crowd.
  bool Bake(Prepared& p) {
    Geometry& g = p.g;
    const rcConfig& cfg = p.cfg;
    int nverts = static_cast<int>(g.verts.size() / 3), ntris = static_cast<int>(g.tris.size() / 3);
    rcContext ctx(false);
    RcPtr<rcHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
    if (!rcRasterizeTriangles(&ctx, g.verts.data(), nverts, g.tris.data(), g.areas.data(), ntris, *hf, cfg.walkableClimb))
      return false;
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) return false;
    hf.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    for (const auto& box : p.carves) rcMarkBoxArea(&ctx, &box[0], &box[3], RC_NULL_AREA, *chf);
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
    RcPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return false;
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return false;
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
      return false;
    if (pmesh->npolys == 0 || pmesh->nverts >= 0xffff) return false;
    for (int i = 0; i < pmesh->npolys; ++i)
      pmesh->flags[i] = pmesh->areas[i] == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1u << (pmesh->areas[i] - 1));

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.walkableHeight = p.agentHeight;
    params.walkableRadius = p.agentRadius;
    params.walkableClimb = p.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return false;
    RcPtr<dtNavMesh> nav(dtAllocNavMesh());
    if (!nav || dtStatusFailed(nav->init(data, dataSize, DT_TILE_FREE_DATA))) {
      dtFree(data);
      return false;
    }
    RcPtr<dtNavMeshQuery> q(dtAllocNavMeshQuery());
    if (!q || dtStatusFailed(q->init(nav.get(), 4096))) return false;
    mesh = std::move(nav);
    query = std::move(q);
    return MakeCrowd();
  }

  bool MakeCrowd() {
    crowd.reset(dtAllocCrowd());
    filterMasks.clear();
    if (!crowd || !crowd->init(crowdCapacity, kMaxAgentRadius, mesh.get())) {
      crowd.reset();
      return false;
    }
    return true;
  }

  int FilterSlot(int mask) {
    for (size_t i = 0; i < filterMasks.size(); ++i)
      if (filterMasks[i] == mask) return static_cast<int>(i);
    if (filterMasks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
    filterMasks.push_back(mask);
    int slot = static_cast<int>(filterMasks.size() - 1);
    *crowd->getEditableFilter(slot) = Filter(mask);
    return slot;
  }

  bool Nearest(const Vector3& p, const float* extents, int mask, dtPolyRef& ref, Vector3& out) const {
    ref = 0;
    if (!query) return false;
    dtQueryFilter f = Filter(mask);
    float pt[3];
    if (dtStatusFailed(query->findNearestPoly(&p.x, extents, &f, &ref, pt)) || !ref) return false;
    out = Vector3(pt[0], pt[1], pt[2]);
    return true;
  }

  dtCrowdAgentParams Params(NavMeshAgent& a) {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(a.radius, 0.01f, kMaxAgentRadius);
    p.height = a.height;
    p.maxAcceleration = std::max(0.0f, a.acceleration);
    p.maxSpeed = a.isStopped_ ? 0.0f : std::max(0.0f, a.speed);
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    // Avoidance steers walkers around each other; separation is left off because it keeps pushing
    // agents that stand at their destinations, so a queue with slots closer than the query range
    // would never settle.
    p.separationWeight = 0.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 3;
    p.queryFilterType = static_cast<unsigned char>(FilterSlot(a.areaMask));
    return p;
  }

  // Puts the agent on the mesh near `position`; false when no mesh is there.
  bool Attach(NavMeshAgent& a, const Vector3& position) {
    a.crowdIndex_ = -1;
    if (!crowd) return false;
    dtPolyRef ref;
    Vector3 p;
    if (!Nearest(position, kQueryExtents, a.areaMask, ref, p)) return false;
    dtCrowdAgentParams params = Params(a);
    int idx = crowd->addAgent(&p.x, &params);
    if (idx < 0) {
      // Full crowd: start a bigger one with everyone placed again.
      Grow();
      params = Params(a);
      idx = crowd->addAgent(&p.x, &params);
      if (idx < 0) return false;
    }
    a.crowdIndex_ = idx;
    if (a.updatePosition) a.transform()->SetPosition(p + Vector3(0.0f, a.baseOffset, 0.0f));
    a.lastPosition_ = a.transform()->position();
    return true;
  }

  void Grow() {
    struct Saved {
      NavMeshAgent* a;
      Vector3 pos;
    };
    std::vector<Saved> saved;
    for (NavMeshAgent* a : agents)
      if (a->crowdIndex_ >= 0) saved.push_back({a, a->transform()->position()});
    crowdCapacity *= 2;
    MakeCrowd();
    for (auto& s : saved) {
      Attach(*s.a, s.pos);
      if (s.a->moving_ && !s.a->arrived_) Request(*s.a, s.a->destination_);
    }
  }

  bool Request(NavMeshAgent& a, const Vector3& target) {
    dtPolyRef ref;
    Vector3 p;
    if (!Nearest(target, kTargetExtents, a.areaMask, ref, p)) return false;
    if (!crowd->requestMoveTarget(a.crowdIndex_, ref, &p.x)) return false;
    a.moving_ = true;
    a.arrived_ = false;
    a.destination_ = target;
    a.pathStatus_ = NavMeshPathStatus::PathComplete;
    return true;
  }

  float Remaining(const dtCrowdAgent* ag) const {
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const dtQueryFilter* f = crowd->getFilter(ag->params.queryFilterType);
    auto& corridor = const_cast<dtPathCorridor&>(ag->corridor);
    int n = corridor.findCorners(verts, flags, polys, kMaxCorners, query.get(), f);
    float d = 0.0f;
    const float* prev = ag->npos;
    for (int i = 0; i < n; ++i) {
      d += dtVdist(prev, &verts[i * 3]);
      prev = &verts[i * 3];
    }
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) d += dtVdist(prev, corridor.getTarget());
    return d;
  }

  void Update(float dt) {
    if (!crowd) return;
    for (NavMeshAgent* a : agents) {
      if (a->crowdIndex_ < 0) continue;
      Vector3 p = a->transform()->position();
      if (SqrMagnitude(p - a->lastPosition_) > 1e-8f) {
        // Moved by code: re-place it and keep its destination.
        crowd->removeAgent(a->crowdIndex_);
        bool wasMoving = a->moving_ && !a->arrived_;
        if (Attach(*a, p) && wasMoving) Request(*a, a->destination_);
        if (a->crowdIndex_ < 0) continue;
      }
      dtCrowdAgentParams params = Params(*a);
      crowd->updateAgentParameters(a->crowdIndex_, &params);
    }
    crowd->update(dt, nullptr);
    for (NavMeshAgent* a : agents) {
      if (a->crowdIndex_ < 0) continue;
      dtCrowdAgent* ag = crowd->getEditableAgent(a->crowdIndex_);
      if (a->moving_ && !a->arrived_) {
        if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
          a->pathStatus_ = NavMeshPathStatus::PathInvalid;
          a->moving_ = false;
        } else if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
          a->pathStatus_ = ag->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
          a->remaining_ = Remaining(ag);
          if (a->remaining_ <= std::max(a->stoppingDistance, kArrivalSnap)) {
            if (a->remaining_ <= kArrivalSnap && !ag->partial) {
              dtVcopy(ag->npos, ag->targetPos);
              a->remaining_ = 0.0f;
            }
            crowd->resetMoveTarget(a->crowdIndex_);
            dtVset(ag->vel, 0, 0, 0);
            dtVset(ag->nvel, 0, 0, 0);
            dtVset(ag->dvel, 0, 0, 0);
            a->arrived_ = true;
          }
        }
      }
      Transform* t = a->transform();
      if (a->updatePosition) t->SetPosition(Vector3(ag->npos[0], ag->npos[1] + a->baseOffset, ag->npos[2]));
      Vector3 flat(ag->vel[0], 0.0f, ag->vel[2]);
      if (a->updateRotation && SqrMagnitude(flat) > 1e-4f)
        t->SetRotation(RotateTowards(t->rotation(), LookRotation(flat), a->angularSpeed * dt));
      a->lastPosition_ = t->position();
    }
  }
};

NavigationSystem::NavigationSystem() : impl_(std::make_unique<Impl>()) {}
NavigationSystem::~NavigationSystem() = default;

bool NavigationSystem::Build() {
  dirty_ = false;
  std::vector<NavMeshAgent*> reattach;
  bool ok = impl_->BuildMesh(reattach);
  if (!ok && !impl_->surfaces.empty()) WarnNoWalkable();
  for (NavMeshAgent* a : reattach) {
    bool wasMoving = a->moving_ && !a->arrived_;
    a->moving_ = false;
    if (impl_->Attach(*a, a->transform()->position()) && wasMoving) impl_->Request(*a, a->destination_);
  }
  return ok;
}

void NavigationSystem::EnsureBuilt() {
  if (dirty_) {
    Build();
  } else if (impl_->pending) {
    Impl::Prepared p = std::move(*impl_->pending);
    impl_->pending.reset();
    if (!impl_->Bake(p)) WarnNoWalkable();
  }
}

void NavigationSystem::Prepare() {
  dirty_ = false;
  std::vector<NavMeshAgent*> none;
  impl_->pending = impl_->Prepare(none);
  if (!impl_->pending && !impl_->surfaces.empty()) WarnNoWalkable();
}

bool NavigationSystem::hasNavMesh() {
  EnsureBuilt();
  return impl_->mesh != nullptr;
}

void NavigationSystem::OnUpdate() {
  for (NavMeshObstacle* o : impl_->obstacles)
    if (o->carving && Distance(o->transform()->position(), o->builtAt_) > o->carvingMoveThreshold) dirty_ = true;
  // With no agent to place, the scene is read now and the voxel work waits until the mesh is used.
  if (impl_->agents.empty()) {
    if (dirty_) Prepare();
  } else {
    EnsureBuilt();
  }
  float dt = world().time().deltaTime;
  if (dt > 0.0f) impl_->Update(dt);
}

void NavigationSystem::OnObjectDestroyed(Object& object) {
  if (auto* a = dynamic_cast<NavMeshAgent*>(&object)) Unregister(*a);
  else if (auto* s = dynamic_cast<NavMeshSurface*>(&object)) Unregister(*s);
  else if (auto* o = dynamic_cast<NavMeshObstacle*>(&object)) Unregister(*o);
}

bool NavigationSystem::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, int areaMask) {
  EnsureBuilt();
  hit = NavMeshHit{};
  if (!(maxDistance > 0.0f)) return false;
  float ext[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref;
  Vector3 p;
  if (!impl_->Nearest(position, ext, areaMask, ref, p)) return false;
  float d = Distance(p, position);
  if (d > maxDistance) return false;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  impl_->mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
  Vector3 n(0.0f);
  for (int i = 0; i < poly->vertCount; ++i) {
    const float* a = &tile->verts[poly->verts[i] * 3];
    const float* b = &tile->verts[poly->verts[(i + 1) % poly->vertCount] * 3];
    n += Vector3((a[1] - b[1]) * (a[2] + b[2]), (a[2] - b[2]) * (a[0] + b[0]), (a[0] - b[0]) * (a[1] + b[1]));
  }
  n = Normalized(n);
  if (n.y < 0.0f) n = -n;
  hit.position = p;
  hit.normal = n;
  hit.distance = d;
  hit.mask = 1 << (poly->getArea() - 1);
  hit.hit = true;
  return true;
}

bool NavigationSystem::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
  EnsureBuilt();
  path.ClearCorners();
  path.status = NavMeshPathStatus::PathInvalid;
  dtPolyRef startRef, endRef;
  Vector3 start, end;
  if (!impl_->Nearest(source, kQueryExtents, areaMask, startRef, start)) return false;
  if (!impl_->Nearest(target, kTargetExtents, areaMask, endRef, end)) return false;
  dtQueryFilter f = impl_->Filter(areaMask);
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int count = 0;
  if (dtStatusFailed(impl_->query->findPath(startRef, endRef, &start.x, &end.x, &f, polys.data(), &count, kMaxPathPolys)) ||
      count == 0)
    return false;
  bool partial = polys[static_cast<size_t>(count - 1)] != endRef;
  if (partial) impl_->query->closestPointOnPoly(polys[static_cast<size_t>(count - 1)], &end.x, &end.x, nullptr);
  std::vector<float> corners(kMaxCorners * 3);
  int n = 0;
  impl_->query->findStraightPath(&start.x, &end.x, polys.data(), count, corners.data(), nullptr, nullptr, &n, kMaxCorners, 0);
  for (int i = 0; i < n; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

bool NavigationSystem::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
  EnsureBuilt();
  hit = NavMeshHit{};
  dtPolyRef startRef;
  Vector3 start;
  if (!impl_->Nearest(source, kQueryExtents, areaMask, startRef, start)) {
    hit.position = source;
    hit.distance = 0.0f;
    hit.hit = true;
    return true;
  }
  dtQueryFilter f = impl_->Filter(areaMask);
  float t = 0.0f, normal[3] = {0, 0, 0};
  dtPolyRef polys[256];
  int count = 0;
  impl_->query->raycast(startRef, &start.x, &target.x, &f, &t, normal, polys, &count, 256);
  bool blocked = t <= 1.0f;
  Vector3 p = blocked ? start + (target - start) * t : target;
  if (count > 0) {
    float h = p.y;
    if (dtStatusSucceed(impl_->query->getPolyHeight(polys[count - 1], &p.x, &h))) p.y = h;
  }
  hit.position = p;
  hit.normal = Vector3(normal[0], normal[1], normal[2]);
  hit.distance = Distance(start, p);
  hit.hit = blocked;
  return blocked;
}

void NavigationSystem::SetAreaCost(int area, float cost) {
  if (area < 0 || area >= NavMesh::kAreaCount) return;
  impl_->areaCost[area] = std::max(1.0f, cost);
  if (impl_->crowd)
    for (size_t i = 0; i < impl_->filterMasks.size(); ++i)
      *impl_->crowd->getEditableFilter(static_cast<int>(i)) = impl_->Filter(impl_->filterMasks[i]);
}

float NavigationSystem::GetAreaCost(int area) const {
  return area >= 0 && area < NavMesh::kAreaCount ? impl_->areaCost[area] : 1.0f;
}

void NavigationSystem::Register(NavMeshSurface& s) {
  if (std::find(impl_->surfaces.begin(), impl_->surfaces.end(), &s) == impl_->surfaces.end()) impl_->surfaces.push_back(&s);
  dirty_ = true;
}

void NavigationSystem::Unregister(NavMeshSurface& s) {
  auto& v = impl_->surfaces;
  auto it = std::find(v.begin(), v.end(), &s);
  if (it == v.end()) return;
  v.erase(it);
  dirty_ = true;
}

void NavigationSystem::Register(NavMeshObstacle& o) {
  if (std::find(impl_->obstacles.begin(), impl_->obstacles.end(), &o) == impl_->obstacles.end()) impl_->obstacles.push_back(&o);
  if (o.carving) dirty_ = true;
}

void NavigationSystem::Unregister(NavMeshObstacle& o) {
  auto& v = impl_->obstacles;
  auto it = std::find(v.begin(), v.end(), &o);
  if (it == v.end()) return;
  v.erase(it);
  if (o.carving) dirty_ = true;
}

void NavigationSystem::Register(NavMeshAgent& a) {
  if (std::find(impl_->agents.begin(), impl_->agents.end(), &a) != impl_->agents.end()) return;
  impl_->agents.push_back(&a);
  EnsureBuilt();
  a.moving_ = false;
  a.arrived_ = false;
  a.remaining_ = 0.0f;
  if (!impl_->Attach(a, a.transform()->position()))
    Log::Warning("Failed to create agent because it is not close enough to the NavMesh", &a);
}

void NavigationSystem::Unregister(NavMeshAgent& a) {
  auto& v = impl_->agents;
  auto it = std::find(v.begin(), v.end(), &a);
  if (it == v.end()) return;
  v.erase(it);
  if (a.crowdIndex_ >= 0 && impl_->crowd) impl_->crowd->removeAgent(a.crowdIndex_);
  a.crowdIndex_ = -1;
  a.moving_ = false;
}

bool NavigationSystem::SetDestination(NavMeshAgent& a, const Vector3& target) {
  EnsureBuilt();
  if (a.crowdIndex_ < 0) return false;
  return impl_->Request(a, target);
}

void NavigationSystem::ResetPath(NavMeshAgent& a) {
  if (a.crowdIndex_ < 0 || !impl_->crowd) return;
  impl_->crowd->resetMoveTarget(a.crowdIndex_);
  a.moving_ = false;
  a.arrived_ = false;
  a.remaining_ = 0.0f;
}

bool NavigationSystem::Warp(NavMeshAgent& a, const Vector3& position) {
  EnsureBuilt();
  if (a.crowdIndex_ >= 0 && impl_->crowd) impl_->crowd->removeAgent(a.crowdIndex_);
  a.moving_ = false;
  a.arrived_ = false;
  a.remaining_ = 0.0f;
  return impl_->Attach(a, position);
}

int NavigationSystem::TargetState(const NavMeshAgent& a) const {
  if (a.crowdIndex_ < 0 || !impl_->crowd) return DT_CROWDAGENT_TARGET_NONE;
  return impl_->crowd->getAgent(a.crowdIndex_)->targetState;
}

Vector3 NavigationSystem::AgentVelocity(const NavMeshAgent& a, bool desired) const {
  if (a.crowdIndex_ < 0 || !impl_->crowd) return Vec3::zero;
  const dtCrowdAgent* ag = impl_->crowd->getAgent(a.crowdIndex_);
  const float* v = desired ? ag->dvel : ag->vel;
  return Vector3(v[0], v[1], v[2]);
}

}  // namespace Engine
