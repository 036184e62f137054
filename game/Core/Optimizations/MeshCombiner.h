#pragma once
// The static-mesh combiner: merges the meshes of its children into one mesh on its own object,
// with the options the game sets before each run.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

class MeshCombiner : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<Engine::MeshFilter>> meshFiltersToSkip;
  bool createMultiMaterialMesh = false;
  bool deactivateCombinedChildrenMeshRenderers = false;
  bool deactivateCombinedChildren = false;
  bool combineInactiveChildren = false;

  // The filters merged by the last run, and how many runs there were.
  std::vector<Engine::Ptr<Engine::MeshFilter>> combinedMeshFilters;
  int combineCount = 0;

  // Merges now; the merged mesh goes to this object's mesh filter and renderer (added when missing).
  void CombineMeshes(bool showCreatedMeshInfo);
};
