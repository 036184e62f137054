#pragma once
// The behaviour part of an item whose mesh and material other code swaps (painting, tuning).
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Core::InteractableItems {

class IChangableMeshBehavior {
 public:
  virtual ~IChangableMeshBehavior() = default;
  virtual Engine::Ptr<Engine::MeshFilter> Mesh() const = 0;
  virtual void SetMesh(Engine::Ptr<Engine::MeshFilter> mesh) = 0;
  virtual Engine::Ptr<Engine::MeshRenderer> MeshRenderer() const = 0;
  virtual void SetMeshRenderer(Engine::Ptr<Engine::MeshRenderer> renderer) = 0;
  virtual std::shared_ptr<Engine::Rendering::Material> Material() const = 0;
  virtual void SetMaterial(std::shared_ptr<Engine::Rendering::Material> material) = 0;
};

}  // namespace Core::InteractableItems
