/*
 * Reads and writes both the mesh and its materials through one skinned renderer, and does nothing
 * to them when there is none.
 */
#include "game/Core/Interactable/SkinnedMeshHolder.h"

namespace Core::Interactable {

void SkinnedMeshHolder::Awake() {
  // Looked up before the base Awake, so that the renderer is already set while the base runs.
  if (!skinnedMeshRenderer) skinnedMeshRenderer = GetComponent<Engine::SkinnedMeshRenderer>();
  MeshHolderBase::Awake();
}

void SkinnedMeshHolder::SetMesh(std::shared_ptr<Engine::Mesh> mesh, const Materials& materials) {
  if (!skinnedMeshRenderer) return;
  skinnedMeshRenderer->SetSharedMesh(std::move(mesh));
  skinnedMeshRenderer->SetSharedMaterials(materials);
}

std::shared_ptr<MeshData> SkinnedMeshHolder::CreateDefaultMeshData() {
  // Without a renderer the result is an empty MeshData, not null.
  auto data = std::make_shared<MeshData>();
  if (skinnedMeshRenderer) {
    data->materials = skinnedMeshRenderer->sharedMaterials();
    data->mesh = skinnedMeshRenderer->sharedMesh();
  }
  return data;
}

}  // namespace Core::Interactable
