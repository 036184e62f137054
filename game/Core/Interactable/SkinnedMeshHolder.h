#pragma once
// A mesh holder on a skinned mesh: the skinned renderer carries both mesh and materials.
#include "engine/render/Renderer.h"
#include "game/Core/Interactable/MeshHolderBase.h"

namespace Core::Interactable {

class SkinnedMeshHolder : public MeshHolderBase {
 public:
  // Taken from the holder's own object when unset.
  Engine::Ptr<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;

  Engine::SkinnedMeshRenderer* SkinnedMeshRenderer() const { return skinnedMeshRenderer.get(); }

  using MeshHolderBase::SetMesh;
  void SetMesh(std::shared_ptr<Engine::Mesh> mesh, const Materials& materials) override;

 protected:
  void Awake() override;
  std::shared_ptr<MeshData> CreateDefaultMeshData() override;
};

}  // namespace Core::Interactable
