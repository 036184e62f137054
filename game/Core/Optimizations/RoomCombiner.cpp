#include "game/Core/Optimizations/RoomCombiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Optimizations/SkippedByMeshCombiner.h"

void RoomCombiner::OnEnable() {
  if (!room) room = GetComponent<Core::Room>();
  if (!room || !room->builder) {
    Engine::Log::Error("Room combiner " + gameObject()->name() + " has no room builder to follow", this);
    return;
  }
  subscribedBuilder_ = room->builder;
  subscribedBuilder_->OnBuildImmediately().Add(this, &RoomCombiner::Builder_OnBuildImmediately);
  subscribedBuilder_->OnBuildComplete().Add(this, &RoomCombiner::Builder_OnBuildComplete);
}

void RoomCombiner::OnDisable() {
  if (subscribedBuilder_) {
    subscribedBuilder_->OnBuildImmediately().Remove(this, &RoomCombiner::Builder_OnBuildImmediately);
    subscribedBuilder_->OnBuildComplete().Remove(this, &RoomCombiner::Builder_OnBuildComplete);
  }
  subscribedBuilder_.reset();
}

void RoomCombiner::Builder_OnBuildImmediately(Core::IBuildedCallbackOwner* /*owner*/) { CombineMeshes(); }

void RoomCombiner::Builder_OnBuildComplete(Core::IBuildedCallbackOwner* /*owner*/) { CombineMeshes(); }

void RoomCombiner::CombineMeshes() {
  for (const auto& combiner : meshCombiners) {
    if (!combiner) continue;
    combiner->meshFiltersToSkip = skippedMeshes;
    combiner->createMultiMaterialMesh = true;
    combiner->deactivateCombinedChildrenMeshRenderers = true;
    combiner->deactivateCombinedChildren = false;
    combiner->combineInactiveChildren = true;
    combiner->CombineMeshes(false);
  }
}

void RoomCombiner::AddSkippedMeshesFromChildren() {
  skippedMeshes.clear();
  for (auto& marker : GetComponentsInChildren<SkippedByMeshCombiner>(true))
    for (auto& mesh : marker->meshes) skippedMeshes.push_back(mesh);
}
