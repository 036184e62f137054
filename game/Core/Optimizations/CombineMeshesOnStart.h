#pragma once
// Merges the static scenery under its combiner shortly after the scene starts.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "game/Core/Optimizations/IMeshCombiner.h"
#include "game/Core/Optimizations/MeshCombiner.h"

class CombineMeshesOnStart : public Engine::Behaviour, public IMeshCombiner {
 public:
  Engine::Ptr<MeshCombiner> meshCombiner;
  float combineDelayInSeconds = 0.1f;

  void CombineMeshes() override;
  // Authoring: the combiner skips every mesh of every marker among this object's children.
  void SetupMeshCombiner();

  void Start() override;

 private:
  Engine::Routine CombineAfterDelay();
};
