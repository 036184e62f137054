#pragma once
// Marks meshes (on its object and its children) that the mesh combiners must leave alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

class SkippedByMeshCombiner : public Engine::Behaviour {
 public:
  bool isManual = false;  // an authoring flag only
  std::vector<Engine::Ptr<Engine::MeshFilter>> meshes;

  // Authoring: every mesh filter on this object and its children, inactive ones included.
  void CollectMeshes() { meshes = GetComponentsInChildren<Engine::MeshFilter>(true); }
};
