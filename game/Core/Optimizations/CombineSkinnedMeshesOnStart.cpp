#include "engine/core/GameObject.h"
#include "game/Core/Optimizations/CombineSkinnedMeshesOnStart.h"

void CombineSkinnedMeshesOnStart::OnEnable() {
  if (combinedSkinnedMeshRenderer) combinedSkinnedMeshRenderer->gameObject()->SetActive(true);
  if (combineOnlyOnce && skinnedMeshCombined) return;
  if (!combineOnlyOnce && skinnedMeshCombined && meshBaker) meshBaker->ClearMesh();
  pendingMerge_ = StartCoroutine(CombineAfterDelay());
}

void CombineSkinnedMeshesOnStart::OnDisable() {
  if (combinedSkinnedMeshRenderer) combinedSkinnedMeshRenderer->gameObject()->SetActive(false);
  StopCoroutine(pendingMerge_);
}

Engine::Routine CombineSkinnedMeshesOnStart::CombineAfterDelay() {
  co_await Engine::WaitForSeconds{combineDelayInSeconds};
  CombineMeshes();
}

void CombineSkinnedMeshesOnStart::CombineMeshes() {
  if (!meshBaker || !combinedSkinnedMeshRenderer) return;
  if (!renderersKnown_ && skinnedMeshesHolder) {
    Engine::Component* holder = skinnedMeshesHolder.get();
    skinnedMeshRenderers = holder->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true);
    renderersKnown_ = true;
  }
  std::vector<Engine::GameObject*> used;
  for (auto& part : skinnedMeshRenderers)
    if (part && part->gameObject()->activeSelf() && part->sharedMesh()) used.push_back(part->gameObject());

  const Engine::Bounds bounds = combinedSkinnedMeshRenderer->localBounds();
  meshBaker->AddDeleteGameObjects(used, {}, false);
  meshBaker->Apply();
  combinedSkinnedMeshRenderer->transform()->SetLocalPosition(Engine::Vec3::zero);
  combinedSkinnedMeshRenderer->SetLocalBounds(bounds);
  if (animator) animator->cullingMode = Engine::AnimatorCullingMode::AlwaysAnimate;
  for (Engine::GameObject* go : used) go->SetActive(false);
  skinnedMeshCombined = true;
}
