#include "game/Core/Optimizations/CombineMeshesOnStart.h"

#include "engine/core/GameObject.h"
#include "game/Core/Optimizations/SkippedByMeshCombiner.h"

void CombineMeshesOnStart::Start() {
  if (!meshCombiner) meshCombiner = GetComponent<MeshCombiner>();
  StartCoroutine(CombineAfterDelay());
}

Engine::Routine CombineMeshesOnStart::CombineAfterDelay() {
  co_await Engine::WaitForSeconds{combineDelayInSeconds};
  CombineMeshes();
}

void CombineMeshesOnStart::CombineMeshes() {
  if (!meshCombiner) return;
  meshCombiner->createMultiMaterialMesh = true;
  meshCombiner->deactivateCombinedChildrenMeshRenderers = true;
  meshCombiner->deactivateCombinedChildren = false;
  meshCombiner->CombineMeshes(false);
}

void CombineMeshesOnStart::SetupMeshCombiner() {
  if (!meshCombiner) meshCombiner = GetComponent<MeshCombiner>();
  if (!meshCombiner) return;
  meshCombiner->meshFiltersToSkip.clear();
  for (auto& marker : GetComponentsInChildren<SkippedByMeshCombiner>(true))
    for (auto& mesh : marker->meshes) meshCombiner->meshFiltersToSkip.push_back(mesh);
}
