#pragma once
// Merges a character's skinned part renderers into one renderer a moment after it is enabled.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "game/Core/Optimizations/IMeshCombiner.h"
#include "game/Core/Optimizations/SkinnedMeshBaker.h"

class CombineSkinnedMeshesOnStart : public Engine::Behaviour, public IMeshCombiner {
 public:
  Engine::Ptr<SkinnedMeshBaker> meshBaker;
  Engine::Ptr<Engine::SkinnedMeshRenderer> combinedSkinnedMeshRenderer;
  float combineDelayInSeconds = 0.1f;
  bool combineOnlyOnce = false;
  Engine::Ptr<Engine::Animator> animator;
  Engine::Ptr<Engine::Transform> skinnedMeshesHolder;
  // Filled on the first merge and kept.
  std::vector<Engine::Ptr<Engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
  bool skinnedMeshCombined = false;

  void CombineMeshes() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine CombineAfterDelay();
  bool renderersKnown_ = false;
  Engine::RoutineHandle pendingMerge_;
};
