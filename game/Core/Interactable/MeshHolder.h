#pragma once
// A mesh holder on a plain mesh: the filter carries the mesh, the renderer the materials.
#include "engine/render/Renderer.h"
#include "game/Core/Interactable/MeshHolderBase.h"

namespace Core::Interactable {

class MeshHolder : public MeshHolderBase {
 public:
  // Taken from the holder's own object when unset.
  Engine::Ptr<Engine::MeshFilter> meshFilter;
  Engine::Ptr<Engine::MeshRenderer> meshRenderer;

  Engine::MeshFilter* MeshFilter() const { return meshFilter.get(); }
  Engine::MeshRenderer* MeshRenderer() const { return meshRenderer.get(); }

  using MeshHolderBase::SetMesh;
  void SetMesh(std::shared_ptr<Engine::Mesh> mesh, const Materials& materials) override;

 protected:
  void Awake() override;
  std::shared_ptr<MeshData> CreateDefaultMeshData() override;
};

}  // namespace Core::Interactable
