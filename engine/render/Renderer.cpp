/*
 * Keeps the drawing state of objects and answers what box they fill and whether some viewer sees
 * it. Materials and meshes start out shared and are copied into their slot the first time an own
 * copy is asked for, with a flag marking the slot as copied. Visibility runs from a renderer's
 * world bounds to the RenderSystem of its world, which asks each live viewer in turn. The same
 * system holds the registered particle systems and advances them on every update.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

// Moves all eight corners and boxes the results, since rotation can make any corner the outermost:
// a unit cube turned 45 degrees about z becomes about 1.41 wide in x and y.
Bounds TransformBounds(const Transform& transform, const Bounds& local) {
  glm::mat4 m = transform.localToWorldMatrix();
  Vector3 mn = local.min(), mx = local.max();
  Bounds out;
  bool first = true;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the maximum on x, y and z, so i = 5 is the corner (max x, min y,
    // max z).
    Vector3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
    Vector3 w = Vector3(m * Vector4(corner, 1.0f));
    if (first) {
      // The box starts as a point at the first corner, so the world origin is not pulled in.
      out = Bounds(w, Vector3(0.0f));
      first = false;
    } else {
      out.Encapsulate(w);
    }
  }
  return out;
}

// ---- Renderer ----

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Rendering::Material>> materials) {
  materials_ = std::move(materials);
  // The flags stay the same length as materials_, as both are read by one index. Newly set
  // materials count as shared, so the next material() call copies again.
  ownCopy_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Rendering::Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    ownCopy_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    ownCopy_[0] = false;
  }
}

std::shared_ptr<Rendering::Material> Renderer::material() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  if (!ownCopy_[0]) {
    // The copy takes over the slot, so sharedMaterial() returns it too from now on, while other
    // holders of the source keep theirs.
    materials_[0] = Rendering::Material::Instantiate(*materials_[0], materials_[0]->name() + " (Instance)");
    ownCopy_[0] = true;
  }
  return materials_[0];
}

std::vector<std::shared_ptr<Rendering::Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (materials_[i] && !ownCopy_[i]) {
      materials_[i] = Rendering::Material::Instantiate(*materials_[i], materials_[i]->name() + " (Instance)");
      ownCopy_[i] = true;
    }
  }
  // The list is returned by value: replacing an entry in it leaves the renderer's slots alone, but
  // editing a material reaches the renderer.
  return materials_;
}

// Holds at most one block per index.
void Renderer::SetPropertyBlock(const Rendering::MaterialPropertyBlock& block, int materialIndex) {
  auto it = std::find_if(blocks_.begin(), blocks_.end(), [&](const auto& b) { return b.first == materialIndex; });
  if (block.isEmpty()) {
    if (it != blocks_.end()) blocks_.erase(it);
    return;
  }
  if (it != blocks_.end()) {
    it->second = block;
  } else {
    blocks_.emplace_back(materialIndex, block);
  }
}

void Renderer::GetPropertyBlock(Rendering::MaterialPropertyBlock& out, int materialIndex) const {
  auto it = std::find_if(blocks_.begin(), blocks_.end(), [&](const auto& b) { return b.first == materialIndex; });
  // Whatever out held is replaced, with an empty block when this exact index has none; there is no
  // fallback to the block at -1.
  out = it != blocks_.end() ? it->second : Rendering::MaterialPropertyBlock();
}

bool Renderer::HasPropertyBlock() const { return !blocks_.empty(); }

Bounds Renderer::bounds() const { return TransformBounds(*transform(), localBounds()); }

bool Renderer::isVisible() const {
  if (!enabled() || forceRenderingOff || !gameObject()->activeInHierarchy()) return false;
  const RenderSystem* sys = gameObject()->world().FindSystem<RenderSystem>();
  // A world without a RenderSystem has no viewers, so nothing in it counts as visible.
  return sys && sys->AnyViewerSees(bounds());
}

// ---- Meshes ----

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (sharedMesh && !ownCopy_) {
    // Later calls return this same copy until SetMesh clears the flag.
    sharedMesh = Mesh::Instantiate(*sharedMesh);
    ownCopy_ = true;
  }
  return sharedMesh;
}

Bounds MeshRenderer::localBounds() const {
  auto filter = GetComponent<MeshFilter>();
  return filter && filter->sharedMesh ? filter->sharedMesh->bounds() : Bounds();
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // Must follow the assignment above, because blendShapeCount() reads mesh_.
  weights_.assign(static_cast<size_t>(blendShapeCount()), 0.0f);
}

Bounds SkinnedMeshRenderer::localBounds() const {
  if (hasLocalBounds_) return localBounds_;
  return mesh_ ? mesh_->bounds() : Bounds();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || index >= blendShapeCount()) {
    Log::Error("Blend shape index " + std::to_string(index) + " out of range", this);
    return 0.0f;
  }
  auto i = static_cast<size_t>(index);
  // A shape added to the mesh after it was assigned has no stored weight yet and reads as 0.
  return i < weights_.size() ? weights_[i] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= blendShapeCount()) {
    Log::Error("Blend shape index " + std::to_string(index) + " out of range", this);
    return;
  }
  auto i = static_cast<size_t>(index);
  // The mesh may have gained shapes since it was assigned.
  if (weights_.size() <= i) weights_.resize(static_cast<size_t>(blendShapeCount()), 0.0f);
  weights_[i] = Mathf::Clamp(weight, 0.0f, 100.0f);
}

// ---- Lines ----

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count)), Vector3(0.0f)); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.SetPosition index " + std::to_string(index) + " out of bounds", this);
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.GetPosition index " + std::to_string(index) + " out of bounds", this);
    return Vector3(0.0f);
  }
  return positions_[static_cast<size_t>(index)];
}

Bounds LineRenderer::localBounds() const {
  if (positions_.empty()) return {};
  Bounds b(positions_.front(), Vector3(0.0f));
  for (const auto& p : positions_) b.Encapsulate(p);
  // The wider end sets the margin for the whole line: widths 1 and 3 with a multiplier of 0.5
  // expand the box by 1.5.
  float w = std::max(startWidth, endWidth) * widthMultiplier;
  b.Expand(w);
  return b;
}

Bounds LineRenderer::bounds() const {
  // World-space points must not go through the transform, which would shift them a second time.
  if (useWorldSpace) return localBounds();
  return TransformBounds(*transform(), localBounds());
}

// ---- RenderSystem ----

void RenderSystem::RegisterViewer(const IRenderViewer* viewer, const Object* owner) {
  // Removing first keeps one entry per viewer and renews its owner. A viewer registered without an
  // owner has no lifetime to check, so it must unregister before it is destroyed.
  UnregisterViewer(viewer);
  viewers_.push_back({viewer, owner ? owner->lifetime() : nullptr});
}

void RenderSystem::UnregisterViewer(const IRenderViewer* viewer) {
  std::erase_if(viewers_, [viewer](const Viewer& v) { return v.viewer == viewer || (v.life && !v.life->alive); });
}

bool RenderSystem::AnyViewerSees(const Bounds& worldBounds) const {
  for (const auto& v : viewers_) {
    // The viewer is a raw pointer, so the owner's lifetime has to be checked before the call.
    if (v.life && !v.life->alive) continue;
    if (v.viewer->CanSee(worldBounds)) return true;
  }
  return false;
}

void RenderSystem::RegisterParticles(ParticleSystem* system) {
  UnregisterParticles(system);
  particles_.emplace_back(system);
}

void RenderSystem::UnregisterParticles(ParticleSystem* system) {
  // Emptied handles are swept out along with the given system.
  std::erase_if(particles_, [system](const Ptr<ParticleSystem>& p) { return !p || p.get() == system; });
}

void RenderSystem::OnUpdate() {
  const TimeState& t = world().time();
  // Looping over a copy keeps the iteration valid if systems register or unregister meanwhile.
  auto snapshot = particles_;
  for (auto& p : snapshot) {
    ParticleSystem* ps = p.get();
    if (!ps) continue;
    ps->AdvanceSimulation(ps->main.useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
  }
}

}  // namespace Engine
