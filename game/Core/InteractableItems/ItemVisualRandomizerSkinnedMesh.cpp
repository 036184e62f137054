/*
 * Draws a random mesh and assigns it to the skinned renderer, if set.
 */
#include "game/Core/InteractableItems/ItemVisualRandomizerSkinnedMesh.h"

#include "game/Extensions/Extensions.h"

void ItemVisualRandomizerSkinnedMesh::SetNewModel() {
  currentModel = ::Extensions::GetRandom(models);
  if (skinnedMesh) skinnedMesh->SetSharedMesh(currentModel);
}
