#include "game/Core/Optimizations/SkinnedMeshBaker.h"

#include <algorithm>

void SkinnedMeshBaker::AddDeleteGameObjects(const std::vector<Engine::GameObject*>& toAdd,
                                            const std::vector<Engine::GameObject*>& toDelete,
                                            bool disableRendererInSource) {
  for (Engine::GameObject* go : toDelete)
    std::erase_if(objectsInCombined, [go](const Engine::Ptr<Engine::GameObject>& o) { return o.get() == go; });
  for (Engine::GameObject* go : toAdd) {
    if (!go) continue;
    Engine::Ptr<Engine::GameObject> p(go);
    if (std::find(objectsInCombined.begin(), objectsInCombined.end(), p) != objectsInCombined.end()) continue;
    objectsInCombined.push_back(p);
    if (disableRendererInSource)
      if (auto r = go->GetComponent<Engine::SkinnedMeshRenderer>()) r->SetEnabled(false);
  }
}

void SkinnedMeshBaker::Apply() {
  if (!targetRenderer) return;
  auto mesh = Engine::Mesh::Create(gameObject()->name() + " Baked");
  std::vector<Engine::Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Engine::Ptr<Engine::Transform>> bones;
  for (auto& go : objectsInCombined) {
    if (!go) continue;
    auto source = go->GetComponent<Engine::SkinnedMeshRenderer>();
    if (!source || !source->sharedMesh()) continue;
    const int offset = static_cast<int>(vertices.size());
    for (const auto& v : source->sharedMesh()->vertices()) vertices.push_back(v);
    for (int index : source->sharedMesh()->triangles()) triangles.push_back(index + offset);
    for (const auto& bone : source->bones)
      if (std::find(bones.begin(), bones.end(), bone) == bones.end()) bones.push_back(bone);
  }
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  targetRenderer->SetSharedMesh(mesh);
  targetRenderer->bones = std::move(bones);
  ++applyCount;
}

void SkinnedMeshBaker::ClearMesh() {
  objectsInCombined.clear();
  if (targetRenderer) targetRenderer->SetSharedMesh(nullptr);
}
