/*
 * Puts a mesh and its materials on a filter and a renderer, and reads them back once as the
 * default look.
 */
#include "game/Core/Interactable/MeshHolder.h"

namespace Core::Interactable {

void MeshHolder::Awake() {
  // Both must be found before the base Awake, which calls CreateDefaultMeshData and would
  // otherwise store empty data.
  if (!meshFilter) meshFilter = GetComponent<Engine::MeshFilter>();
  if (!meshRenderer) meshRenderer = GetComponent<Engine::MeshRenderer>();
  MeshHolderBase::Awake();
}

void MeshHolder::SetMesh(std::shared_ptr<Engine::Mesh> mesh, const Materials& materials) {
  if (meshFilter) meshFilter->sharedMesh = std::move(mesh);
  if (meshRenderer) meshRenderer->SetSharedMaterials(materials);
}

std::shared_ptr<MeshData> MeshHolder::CreateDefaultMeshData() {
  auto data = std::make_shared<MeshData>();
  if (meshRenderer) data->materials = meshRenderer->sharedMaterials();
  if (meshFilter) data->mesh = meshFilter->sharedMesh;
  return data;
}

}  // namespace Core::Interactable
