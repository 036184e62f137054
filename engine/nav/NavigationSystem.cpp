#include "engine/nav/NavigationSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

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
constexpr int kMaxObstacles = 256;

// Recast reserves area 0 for "not walkable": our area a is Recast area a + 1, poly flag bit a.
unsigned char RecastArea(int area) { return static_cast<unsigned char>(std::clamp(area, 0, NavMesh::kAreaCount - 1) + 1); }
unsigned short FlagsOfMask(int mask) { return static_cast<unsigned short>(mask & 0xFFFF); }
void WarnNoWalkable() { Log::Warning("Navigation mesh build produced no walkable surface."); }

struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
  void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastDeleter>;

// Tile-cache layers are kept run-length coded: a location's floors are long runs of equal
// heights and areas. Counts the decompressions, one for every tile the cache rebuilds.
struct RunLengthCompressor : dtTileCacheCompressor {
  int decompressions = 0;

  int maxCompressedSize(const int bufferSize) override { return bufferSize * 2; }
  dtStatus compress(const unsigned char* in, const int size, unsigned char* out, const int maxSize, int* outSize) override {
    int o = 0;
    for (int i = 0; i < size;) {
      int run = 1;
      while (i + run < size && run < 255 && in[i + run] == in[i]) ++run;
      if (o + 2 > maxSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
      out[o++] = static_cast<unsigned char>(run);
      out[o++] = in[i];
      i += run;
    }
    *outSize = o;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* in, const int size, unsigned char* out, const int maxSize, int* outSize) override {
    ++decompressions;
    int o = 0;
    for (int i = 0; i + 1 < size; i += 2) {
      const int run = in[i];
      if (o + run > maxSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
      std::memset(out + o, in[i + 1], static_cast<size_t>(run));
      o += run;
    }
    *outSize = o;
    return DT_SUCCESS;
  }
};

// Our areas become the polygons' flags, and tiles get a bounding-volume tree for nearest-polygon
// searches.
struct AreaFlags : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i)
      polyFlags[i] = polyAreas[i] == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1u << (polyAreas[i] - 1));
    params->buildBvTree = true;
  }
};

struct TileCacheDeleter {
  void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
  void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

std::vector<unsigned char> CopyOut(const unsigned char* data, int size) { return {data, data + size}; }
// Detour frees what it owns with dtFree: hand it copies made with dtAlloc.
unsigned char* DetourCopy(const std::vector<unsigned char>& bytes) {
  auto* p = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
  if (p) std::memcpy(p, bytes.data(), bytes.size());
  return p;
}

uint64_t Fnv(uint64_t h, const void* data, size_t size) {
  const auto* b = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ b[i]) * 1099511628211ull;
  return h;
}
constexpr uint64_t kFnvStart = 14695981039346656037ull;

}  // namespace

struct NavigationSystem::Impl {
  // Before the cache that uses them, so they outlive it.
  dtTileCacheAlloc tileAlloc;
  RunLengthCompressor compressor;
  AreaFlags areaFlags;
  std::unique_ptr<dtTileCache, TileCacheDeleter> tileCache;
  RcPtr<dtNavMesh> mesh;
  RcPtr<dtNavMeshQuery> query;
  RcPtr<dtCrowd> crowd;
  int crowdCapacity = kInitialCrowd;
  std::vector<NavMeshSurface*> surfaces;
  std::vector<NavMeshObstacle*> obstacles;
  std::vector<NavMeshAgent*> agents;  // in registration order, so the crowd fills alike every run
  float areaCost[NavMesh::kAreaCount];
  std::vector<int> filterMasks;  // crowd filter slot -> area mask
  float carveRadius = 0.0f;      // holes are cut wider by the agent radius of the current mesh
  bool carvingQueued = false;    // a request waits in the tile cache
  NavigationStats stats;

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
    bool operator==(const Geometry&) const = default;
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

  // What a build reads from the scene: the geometry and the voxel and tile settings. The voxel
  // work depends on nothing else, so it may run later than the reading, and a build of equal
  // input can be used again.
  struct Prepared {
    Geometry g;
    float cs = 0.0f, ch = 0.0f, slope = 0.0f;
    float agentHeight = 0.0f, agentRadius = 0.0f, agentClimb = 0.0f;
    int tileSize = 0;
    uint64_t key = 0;
    bool operator==(const Prepared&) const = default;

    void MakeKey() {
      uint64_t h = kFnvStart;
      h = Fnv(h, g.verts.data(), g.verts.size() * sizeof(float));
      h = Fnv(h, g.tris.data(), g.tris.size() * sizeof(int));
      h = Fnv(h, g.areas.data(), g.areas.size());
      const float settings[7] = {cs, ch, slope, agentHeight, agentRadius, agentClimb, static_cast<float>(tileSize)};
      key = Fnv(h, settings, sizeof(settings));
    }
  };
  // Read and not yet voxelised: built when first used.
  std::optional<Prepared> pending;

  // A whole build: the tile cache's layers of every tile and the mesh tiles they make with
  // nothing carved, kept for the next use of the same input.
  struct Baked {
    Prepared input;
    dtTileCacheParams cacheParams{};
    dtNavMeshParams meshParams{};
    std::vector<std::vector<unsigned char>> layers;
    std::vector<std::vector<unsigned char>> tiles;
    int tilesX = 0, tilesY = 0;
  };
  std::vector<std::unique_ptr<Baked>> kept;

  // Drops the current mesh and reads what the next one is built from; nothing when there is
  // nothing to build.
  std::optional<Prepared> Prepare(std::vector<NavMeshAgent*>& toReattach) {
    pending.reset();
    DropMesh();
    for (NavMeshAgent* a : agents) a->crowdIndex_ = -1;
    toReattach = agents;
    if (surfaces.empty()) return std::nullopt;
    const NavMeshSurface& first = *surfaces.front();
    Prepared p;
    p.agentRadius = std::max(0.05f, first.agentRadius);
    p.cs = first.voxelSize > 0.0f ? first.voxelSize : p.agentRadius / 3.0f;
    p.ch = p.cs * 0.5f;
    p.slope = std::clamp(first.agentSlope, 0.0f, 89.0f);
    p.agentHeight = first.agentHeight;
    p.agentClimb = first.agentClimb;
    p.tileSize = std::max(8, first.tileSize);
    const float cosSlope = std::cos(p.slope * Mathf::Deg2Rad);

    std::vector<NavMeshBuildSource> sources;
    for (NavMeshSurface* s : surfaces) s->CollectSources(sources);
    for (const auto& s : sources) AddSource(p.g, s, cosSlope);
    if (p.g.tris.empty()) return std::nullopt;
    p.MakeKey();
    return p;
  }

  void DropMesh() {
    crowd.reset();
    query.reset();
    mesh.reset();
    tileCache.reset();
    filterMasks.clear();
    carvingQueued = false;
    for (NavMeshObstacle* o : obstacles) {
      o->carved_ = 0;
      o->refused_ = false;
    }
  }

  // The mesh of `p`: a build of the same input kept from earlier in the run, or a new one.
  bool Bake(const Prepared& p) {
    DropMesh();
    for (auto& b : kept) {
      if (b->input.key != p.key || !(b->input == p)) continue;
      if (!Instantiate(*b)) return false;
      ++stats.meshReuses;
      return true;
    }
    ++stats.meshBuilds;
    auto baked = Voxelise(p);
    if (!baked) return false;
    if (!Instantiate(*baked)) return false;
    kept.push_back(std::move(baked));
    return true;
  }

  // The voxel work: every tile's heightfield, cut into the layers the tile cache keeps.
  std::unique_ptr<Baked> Voxelise(const Prepared& p) {
    const Geometry& g = p.g;
    rcConfig cfg{};
    cfg.cs = p.cs;
    cfg.ch = p.ch;
    cfg.walkableSlopeAngle = p.slope;
    cfg.walkableHeight = static_cast<int>(std::ceil(p.agentHeight / p.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(p.agentClimb / p.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(p.agentRadius / p.cs));
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.borderSize = cfg.walkableRadius + 3;
    // A layer is at most 255 voxels across, its border included.
    cfg.tileSize = std::min(p.tileSize, 255 - 2 * cfg.borderSize);
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    const int nverts = static_cast<int>(g.verts.size() / 3), ntris = static_cast<int>(g.tris.size() / 3);
    float bmin[3], bmax[3];
    rcCalcBounds(g.verts.data(), nverts, bmin, bmax);
    int gw = 0, gh = 0;
    rcCalcGridSize(bmin, bmax, cfg.cs, &gw, &gh);
    if (static_cast<long long>(gw) * gh > 40'000'000LL) {
      Log::Error("Navigation mesh build skipped: the walkable area is too large for its voxel size.");
      return nullptr;
    }
    auto baked = std::make_unique<Baked>();
    baked->input = p;
    baked->tilesX = (gw + cfg.tileSize - 1) / cfg.tileSize;
    baked->tilesY = (gh + cfg.tileSize - 1) / cfg.tileSize;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;

    // Each triangle's extent on the ground, to find the tiles it lies in.
    std::vector<std::array<float, 4>> triBounds(static_cast<size_t>(ntris));
    for (int t = 0; t < ntris; ++t) {
      auto& b = triBounds[static_cast<size_t>(t)];
      b = {FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
      for (int k = 0; k < 3; ++k) {
        const float* v = &g.verts[static_cast<size_t>(g.tris[static_cast<size_t>(t * 3 + k)]) * 3];
        b[0] = std::min(b[0], v[0]);
        b[1] = std::min(b[1], v[2]);
        b[2] = std::max(b[2], v[0]);
        b[3] = std::max(b[3], v[2]);
      }
    }
    rcContext ctx(false);
    std::vector<int> tileTris;
    std::vector<unsigned char> tileAreas;
    for (int ty = 0; ty < baked->tilesY; ++ty) {
      for (int tx = 0; tx < baked->tilesX; ++tx) {
        rcVcopy(cfg.bmin, bmin);
        rcVcopy(cfg.bmax, bmax);
        const float pad = static_cast<float>(cfg.borderSize) * cfg.cs;
        cfg.bmin[0] = bmin[0] + static_cast<float>(tx) * tileWorld - pad;
        cfg.bmin[2] = bmin[2] + static_cast<float>(ty) * tileWorld - pad;
        cfg.bmax[0] = bmin[0] + static_cast<float>(tx + 1) * tileWorld + pad;
        cfg.bmax[2] = bmin[2] + static_cast<float>(ty + 1) * tileWorld + pad;
        tileTris.clear();
        tileAreas.clear();
        for (int t = 0; t < ntris; ++t) {
          const auto& b = triBounds[static_cast<size_t>(t)];
          if (b[0] > cfg.bmax[0] || b[2] < cfg.bmin[0] || b[1] > cfg.bmax[2] || b[3] < cfg.bmin[2]) continue;
          tileTris.insert(tileTris.end(), &g.tris[static_cast<size_t>(t) * 3], &g.tris[static_cast<size_t>(t) * 3] + 3);
          tileAreas.push_back(g.areas[static_cast<size_t>(t)]);
        }
        if (tileAreas.empty()) continue;
        // A tile Recast cannot cut into layers (too many of them) is left out, not the mesh.
        if (!VoxeliseTile(ctx, cfg, g, tileTris, tileAreas, tx, ty, *baked))
          Log::Warning("Navigation mesh tile " + std::to_string(tx) + "," + std::to_string(ty) +
                       " left out: its geometry could not be voxelised.");
      }
    }
    if (baked->layers.empty()) return nullptr;

    dtTileCacheParams& tc = baked->cacheParams;
    rcVcopy(tc.orig, bmin);
    tc.cs = cfg.cs;
    tc.ch = cfg.ch;
    tc.width = cfg.tileSize;
    tc.height = cfg.tileSize;
    tc.walkableHeight = p.agentHeight;
    tc.walkableRadius = p.agentRadius;
    tc.walkableClimb = p.agentClimb;
    tc.maxSimplificationError = 1.3f;
    tc.maxTiles = static_cast<int>(baked->layers.size());
    tc.maxObstacles = kMaxObstacles;
    // Tile and polygon indices share a reference's 22 bits.
    const int tileBits = std::min(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned int>(baked->layers.size())))), 14);
    if ((1 << tileBits) < static_cast<int>(baked->layers.size())) {
      Log::Error("Navigation mesh build skipped: the walkable area has too many tiles for its tile size.");
      return nullptr;
    }
    dtNavMeshParams& nm = baked->meshParams;
    rcVcopy(nm.orig, bmin);
    nm.tileWidth = tileWorld;
    nm.tileHeight = tileWorld;
    nm.maxTiles = 1 << tileBits;
    nm.maxPolys = 1 << (22 - tileBits);
    return baked;
  }

  bool VoxeliseTile(rcContext& ctx, const rcConfig& cfg, const Geometry& g, const std::vector<int>& tris,
                    const std::vector<unsigned char>& areas, int tx, int ty, Baked& baked) {
    const int nverts = static_cast<int>(g.verts.size() / 3), ntris = static_cast<int>(areas.size());
    RcPtr<rcHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
    if (!rcRasterizeTriangles(&ctx, g.verts.data(), nverts, tris.data(), areas.data(), ntris, *hf, cfg.walkableClimb))
      return false;
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) return false;
    hf.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    // Small islands (the tops of machines, counters and cars) are no floor anyone walks to: as in
    // a single-mesh build, walkable regions smaller than minRegionArea that touch no tile border
    // are dropped, so that the nearest mesh point of a spot beside them is on the floor.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
      return false;
    for (int i = 0; i < chf->spanCount; ++i)
      if (chf->spans[i].reg == 0) chf->areas[i] = RC_NULL_AREA;
    std::unique_ptr<rcHeightfieldLayerSet, TileCacheDeleter> lset(rcAllocHeightfieldLayerSet());
    if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *lset)) return false;
    for (int i = 0; i < lset->nlayers; ++i) {
      const rcHeightfieldLayer& layer = lset->layers[i];
      dtTileCacheLayerHeader header{};
      header.magic = DT_TILECACHE_MAGIC;
      header.version = DT_TILECACHE_VERSION;
      header.tx = tx;
      header.ty = ty;
      header.tlayer = i;
      rcVcopy(header.bmin, layer.bmin);
      rcVcopy(header.bmax, layer.bmax);
      header.width = static_cast<unsigned char>(layer.width);
      header.height = static_cast<unsigned char>(layer.height);
      header.minx = static_cast<unsigned char>(layer.minx);
      header.maxx = static_cast<unsigned char>(layer.maxx);
      header.miny = static_cast<unsigned char>(layer.miny);
      header.maxy = static_cast<unsigned char>(layer.maxy);
      header.hmin = static_cast<unsigned short>(layer.hmin);
      header.hmax = static_cast<unsigned short>(layer.hmax);
      unsigned char* data = nullptr;
      int size = 0;
      if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
        return false;
      baked.layers.push_back(CopyOut(data, size));
      dtFree(data);
    }
    return true;
  }

  // The tile cache, mesh, query and an empty crowd of a build; the mesh tiles are made from the
  // layers the first time and copied from the kept ones after.
  bool Instantiate(Baked& b) {
    tileCache.reset(dtAllocTileCache());
    if (!tileCache || dtStatusFailed(tileCache->init(&b.cacheParams, &tileAlloc, &compressor, &areaFlags))) return Fail();
    for (const auto& layer : b.layers) {
      unsigned char* data = DetourCopy(layer);
      if (!data) return Fail();
      if (dtStatusFailed(tileCache->addTile(data, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
        dtFree(data);
        return Fail();
      }
    }
    mesh.reset(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&b.meshParams))) return Fail();
    if (b.tiles.empty()) {
      const int before = compressor.decompressions;
      for (int ty = 0; ty < b.tilesY; ++ty)
        for (int tx = 0; tx < b.tilesX; ++tx)
          if (dtStatusFailed(tileCache->buildNavMeshTilesAt(tx, ty, mesh.get()))) return Fail();
      compressor.decompressions = before;
      const dtNavMesh& built = *mesh;
      for (int i = 0; i < built.getMaxTiles(); ++i) {
        const dtMeshTile* tile = built.getTile(i);
        if (tile && tile->header && tile->dataSize > 0) b.tiles.push_back(CopyOut(tile->data, tile->dataSize));
      }
      if (b.tiles.empty()) return Fail();
    } else {
      for (const auto& tile : b.tiles) {
        unsigned char* data = DetourCopy(tile);
        if (!data) return Fail();
        if (dtStatusFailed(mesh->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
          dtFree(data);
          return Fail();
        }
      }
    }
    query.reset(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096))) return Fail();
    carveRadius = b.input.agentRadius;
    return MakeCrowd() || Fail();
  }

  bool Fail() {
    DropMesh();
    return false;
  }

  // ---- Carving ----

  // The obstacle's box turned upright, widened by the agent radius.
  void CarveBox(const NavMeshObstacle& o, float* bmin, float* bmax) const {
    Transform* t = o.transform();
    Vector3 c = t->TransformPoint(o.center);
    Vector3 he = glm::abs(o.size * t->lossyScale()) * 0.5f;
    glm::mat3 m = glm::mat3_cast(t->rotation());
    Vector3 e(0.0f);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) e[i] += std::fabs(m[j][i]) * he[j];
    e += Vector3(carveRadius, 0.0f, carveRadius);
    const Vector3 lo = c - e, hi = c + e;
    rcVcopy(bmin, &lo.x);
    rcVcopy(bmax, &hi.x);
  }

  // Brings the tile cache's requests up to date, the touched tiles rebuilt.
  void FlushCarving() {
    const int before = compressor.decompressions;
    for (int i = 0; i < 4096; ++i) {
      bool upToDate = false;
      tileCache->update(0.0f, mesh.get(), &upToDate);
      if (upToDate) break;
    }
    stats.tilesRebuilt += compressor.decompressions - before;
  }

  // One request to the tile cache, made room for when its queue is full.
  template <class F>
  bool CacheRequest(F&& request) {
    dtStatus s = request();
    if (dtStatusFailed(s) && dtStatusDetail(s, DT_BUFFER_TOO_SMALL)) {
      FlushCarving();
      s = request();
    }
    return dtStatusSucceed(s);
  }

  void SyncObstacles() {
    if (!tileCache) return;
    bool changed = carvingQueued;
    carvingQueued = false;
    for (NavMeshObstacle* o : obstacles) {
      const bool moved = o->carved_ && Distance(o->transform()->position(), o->builtAt_) > o->carvingMoveThreshold;
      if (o->carved_ && (!o->carving || moved)) {
        const dtObstacleRef ref = o->carved_;
        o->carved_ = 0;
        CacheRequest([&] { return tileCache->removeObstacle(ref); });
        changed = true;
      }
      if (o->carving && !o->carved_ && !o->refused_) {
        float bmin[3], bmax[3];
        CarveBox(*o, bmin, bmax);
        dtObstacleRef ref = 0;
        if (!CacheRequest([&] { return tileCache->addBoxObstacle(bmin, bmax, &ref); })) {
          // Asked again once another hole goes or the mesh is built anew.
          Log::Warning("A carving obstacle could not cut the navigation mesh: too many obstacles.", o);
          o->refused_ = true;
          continue;
        }
        o->carved_ = ref;
        o->builtAt_ = o->transform()->position();
        changed = true;
      }
    }
    if (changed) FlushCarving();
  }

  // The hole goes with the next use of the mesh or the next frame.
  void Uncarve(NavMeshObstacle& o) {
    if (!o.carved_ || !tileCache) return;
    const dtObstacleRef ref = o.carved_;
    o.carved_ = 0;
    CacheRequest([&] { return tileCache->removeObstacle(ref); });
    carvingQueued = true;
    for (NavMeshObstacle* other : obstacles) other->refused_ = false;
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
  std::optional<Impl::Prepared> p = impl_->Prepare(reattach);
  bool ok = p && impl_->Bake(*p);
  if (!ok && !impl_->surfaces.empty()) WarnNoWalkable();
  if (ok) impl_->SyncObstacles();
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
    return;
  }
  if (impl_->pending) {
    Impl::Prepared p = std::move(*impl_->pending);
    impl_->pending.reset();
    if (!impl_->Bake(p)) WarnNoWalkable();
  }
  SyncObstacles();
}

void NavigationSystem::Prepare() {
  dirty_ = false;
  std::vector<NavMeshAgent*> none;
  impl_->pending = impl_->Prepare(none);
  if (!impl_->pending && !impl_->surfaces.empty()) WarnNoWalkable();
}

void NavigationSystem::SyncObstacles() { impl_->SyncObstacles(); }

bool NavigationSystem::hasNavMesh() {
  EnsureBuilt();
  return impl_->mesh != nullptr;
}

const NavigationStats& NavigationSystem::stats() const { return impl_->stats; }

int NavigationSystem::tileCount() const {
  if (!impl_->mesh) return 0;
  const dtNavMesh& mesh = *impl_->mesh;
  int n = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile && tile->header) ++n;
  }
  return n;
}

void NavigationSystem::OnSceneLoaded(Scene) {
  // The scene's surfaces are all enabled now: the mesh is built inside the load, not in the frames
  // of play after it.
  if (dirty_) Build();
}

void NavigationSystem::OnUpdate() {
  // With no agent to place, the scene is read now and the voxel work waits until the mesh is used.
  if (impl_->agents.empty()) {
    if (dirty_) Prepare();
    else if (!impl_->pending) SyncObstacles();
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

// A carving obstacle cuts its hole, and one that goes takes it away, at the next use of the mesh or
// the next frame, whichever comes first.
void NavigationSystem::Register(NavMeshObstacle& o) {
  if (std::find(impl_->obstacles.begin(), impl_->obstacles.end(), &o) == impl_->obstacles.end()) impl_->obstacles.push_back(&o);
}

void NavigationSystem::Unregister(NavMeshObstacle& o) {
  auto& v = impl_->obstacles;
  auto it = std::find(v.begin(), v.end(), &o);
  if (it == v.end()) return;
  v.erase(it);
  impl_->Uncarve(o);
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
