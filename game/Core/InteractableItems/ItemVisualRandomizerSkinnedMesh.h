#pragma once
// Random models for a skinned item: a mesh drawn from the list becomes the renderer's mesh.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/Core/InteractableItems/ItemVisualRandomizerT.h"

class ItemVisualRandomizerSkinnedMesh : public ItemVisualRandomizerT<std::shared_ptr<Engine::Mesh>> {
 public:
  Engine::Ptr<Engine::SkinnedMeshRenderer> skinnedMesh;

 protected:
  // One renderer shows whichever mesh it is given, so there is nothing to hide.
  void HidePreviousModel() override {}
  void SetNewModel() override;
};
