#pragma once
// Merges a room's meshes once the room is built: at load when it was built before, or when its
// build animation has finished.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Optimizations/IMeshCombiner.h"
#include "game/Core/Optimizations/MeshCombiner.h"

class RoomCombiner : public Engine::Behaviour, public IMeshCombiner {
 public:
  Engine::Ptr<Core::Room> room;
  std::vector<Engine::Ptr<MeshCombiner>> meshCombiners;
  std::vector<Engine::Ptr<Engine::MeshFilter>> skippedMeshes;

  void CombineMeshes() override;
  // Authoring: every mesh of every marker among the children, inactive ones included.
  void AddSkippedMeshesFromChildren();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Builder_OnBuildImmediately(Core::IBuildedCallbackOwner* owner);
  void Builder_OnBuildComplete(Core::IBuildedCallbackOwner* owner);

  Engine::Ptr<Core::RoomBuilder> subscribedBuilder_;
};
