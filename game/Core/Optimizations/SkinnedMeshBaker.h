#pragma once
// The skinned-mesh baker: merges the skinned meshes of the objects it is given into one skinned
// renderer. It does not disable the sources itself unless asked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

class SkinnedMeshBaker : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::SkinnedMeshRenderer> targetRenderer;
  std::vector<Engine::Ptr<Engine::GameObject>> objectsInCombined;
  int applyCount = 0;

  void AddDeleteGameObjects(const std::vector<Engine::GameObject*>& toAdd,
                            const std::vector<Engine::GameObject*>& toDelete, bool disableRendererInSource);
  // Builds the merged mesh of the objects now held and gives it to the target renderer.
  void Apply();
  // Forgets the merged objects and empties the merged mesh.
  void ClearMesh();
};
