#pragma once
// What draws an object, as state: materials (shared, or the renderer's own copies made on first
// use), property blocks, bounds in world space and whether any camera sees it. Mesh filters and
// skinned meshes hold swappable meshes; sprite and line renderers hold their own data.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// A viewer that can tell whether a world box is in view (cameras register themselves).
class IRenderViewer {
 public:
  virtual ~IRenderViewer() = default;
  virtual bool CanSee(const Bounds& worldBounds) const = 0;
};

class Renderer : public Component {
 public:
  const std::vector<std::shared_ptr<Rendering::Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Rendering::Material>> materials);
  std::shared_ptr<Rendering::Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetSharedMaterial(std::shared_ptr<Rendering::Material> material);
  // The renderer's own copy of its first material, made on first use and reused after.
  std::shared_ptr<Rendering::Material> material();
  void SetMaterial(std::shared_ptr<Rendering::Material> m) { SetSharedMaterial(std::move(m)); }
  std::vector<std::shared_ptr<Rendering::Material>> materials();
  int materialCount() const { return static_cast<int>(materials_.size()); }

  // A copy of the block is kept; an empty block removes it.
  void SetPropertyBlock(const Rendering::MaterialPropertyBlock& block) { SetPropertyBlock(block, -1); }
  void SetPropertyBlock(const Rendering::MaterialPropertyBlock& block, int materialIndex);
  void GetPropertyBlock(Rendering::MaterialPropertyBlock& out) const { GetPropertyBlock(out, -1); }
  void GetPropertyBlock(Rendering::MaterialPropertyBlock& out, int materialIndex) const;
  bool HasPropertyBlock() const;

  // Axis-aligned box around the renderer in world space.
  virtual Bounds bounds() const;
  virtual Bounds localBounds() const { return {}; }
  // Enabled, in an active object, not forced off, and inside some camera's view.
  bool isVisible() const;

  bool forceRenderingOff = false;
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

 private:
  std::vector<std::shared_ptr<Rendering::Material>> materials_;
  std::vector<bool> ownCopy_;
  // Index -1 is the block for every material.
  std::vector<std::pair<int, Rendering::MaterialPropertyBlock>> blocks_;
};

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  // The filter's own copy of its mesh, made on first use.
  std::shared_ptr<Mesh> mesh();
  void SetMesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    ownCopy_ = false;
  }

 private:
  bool ownCopy_ = false;
};

class MeshRenderer : public Renderer {
 public:
  Bounds localBounds() const override;
};

class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  // A new mesh resets the blend-shape weights.
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  Ptr<Transform> rootBone;
  std::vector<Ptr<Transform>> bones;
  bool updateWhenOffscreen = false;
  // Authored bounds override the mesh's own when set.
  void SetLocalBounds(const Bounds& b) {
    localBounds_ = b;
    hasLocalBounds_ = true;
  }
  Bounds localBounds() const override;

  int blendShapeCount() const { return mesh_ ? mesh_->blendShapeCount() : 0; }
  // 0..100; an index out of range logs an error and reads 0.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<float> weights_;
  Bounds localBounds_;
  bool hasLocalBounds_ = false;
};

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<const Rendering::Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  Bounds localBounds() const override { return sprite ? sprite->bounds() : Bounds(); }
};

enum class LineAlignment { View = 0, TransformZ = 1 };

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  // Out-of-range indices log an error and change nothing.
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& GetPositions() const { return positions_; }

  bool useWorldSpace = true;
  bool loop = false;
  LineAlignment alignment = LineAlignment::View;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::white();
  Color endColor = Color::white();

  Bounds bounds() const override;
  Bounds localBounds() const override;

 private:
  std::vector<Vector3> positions_;
};

// The per-world registry of viewers and particle systems.
class ParticleSystem;
class RenderSystem : public WorldSystem {
 public:
  void OnUpdate() override;
  void RegisterViewer(const IRenderViewer* viewer, const Object* owner);
  void UnregisterViewer(const IRenderViewer* viewer);
  bool AnyViewerSees(const Bounds& worldBounds) const;
  void RegisterParticles(ParticleSystem* system);
  void UnregisterParticles(ParticleSystem* system);

 private:
  struct Viewer {
    const IRenderViewer* viewer;
    std::shared_ptr<Lifetime> life;
  };
  std::vector<Viewer> viewers_;
  std::vector<Ptr<ParticleSystem>> particles_;
};

// The world box around a local box under a transform.
Bounds TransformBounds(const Transform& transform, const Bounds& local);

}  // namespace Engine
