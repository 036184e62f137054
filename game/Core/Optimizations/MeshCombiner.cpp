#include "engine/core/GameObject.h"
#include "game/Core/Optimizations/MeshCombiner.h"

#include <algorithm>

#include "engine/core/Log.h"

void MeshCombiner::CombineMeshes(bool showCreatedMeshInfo) {
  std::vector<Engine::Ptr<Engine::MeshFilter>> sources;
  for (auto& filter : GetComponentsInChildren<Engine::MeshFilter>(combineInactiveChildren)) {
    if (filter->gameObject() == gameObject() || !filter->sharedMesh) continue;
    if (std::find(meshFiltersToSkip.begin(), meshFiltersToSkip.end(), filter) != meshFiltersToSkip.end()) continue;
    if (!filter->GetComponent<Engine::MeshRenderer>()) continue;
    sources.push_back(filter);
  }

  auto mesh = Engine::Mesh::Create(gameObject()->name() + " Combined");
  std::vector<Engine::Vector3> vertices;
  std::vector<int> triangles;
  std::vector<std::shared_ptr<Engine::Rendering::Material>> materials;
  for (auto& filter : sources) {
    const int offset = static_cast<int>(vertices.size());
    for (const auto& v : filter->sharedMesh->vertices())
      vertices.push_back(transform()->InverseTransformPoint(filter->transform()->TransformPoint(v)));
    for (int index : filter->sharedMesh->triangles()) triangles.push_back(index + offset);
    for (const auto& m : filter->GetComponent<Engine::MeshRenderer>()->sharedMaterials()) {
      if (std::find(materials.begin(), materials.end(), m) == materials.end()) materials.push_back(m);
      if (!createMultiMaterialMesh) break;
    }
  }
  if (!createMultiMaterialMesh && materials.size() > 1) materials.resize(1);
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->subMeshCount = std::max<int>(1, static_cast<int>(materials.size()));

  auto ownFilter = GetComponent<Engine::MeshFilter>();
  if (!ownFilter) ownFilter = gameObject()->AddComponent<Engine::MeshFilter>();
  ownFilter->SetMesh(mesh);
  auto ownRenderer = GetComponent<Engine::MeshRenderer>();
  if (!ownRenderer) ownRenderer = gameObject()->AddComponent<Engine::MeshRenderer>();
  ownRenderer->SetSharedMaterials(materials);

  for (auto& filter : sources) {
    if (deactivateCombinedChildrenMeshRenderers)
      if (auto r = filter->GetComponent<Engine::MeshRenderer>()) r->SetEnabled(false);
    if (deactivateCombinedChildren) filter->gameObject()->SetActive(false);
  }
  combinedMeshFilters = sources;
  ++combineCount;
  if (showCreatedMeshInfo)
    Engine::Log::Info("Combined " + std::to_string(sources.size()) + " meshes into '" + mesh->name() + "'", this);
}
