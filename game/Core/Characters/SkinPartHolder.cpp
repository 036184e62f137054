#include "game/Core/Characters/SkinPartHolder.h"

namespace Core::Characters {

void SkinPartHolder::Setup(std::shared_ptr<Engine::Mesh> mesh,
                           std::vector<std::shared_ptr<Engine::Rendering::Material>> materials) {
  gameObject()->SetActive(true);
  if (!skinnedMeshRenderer) return;
  skinnedMeshRenderer->SetSharedMesh(std::move(mesh));
  skinnedMeshRenderer->SetSharedMaterials(std::move(materials));
}

void SkinPartHolder::Setup(std::shared_ptr<Engine::Mesh> mesh) {
  gameObject()->SetActive(true);
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetSharedMesh(std::move(mesh));
}

}  // namespace Core::Characters
