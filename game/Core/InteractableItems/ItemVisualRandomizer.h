#pragma once
// Random models for items of one kind: one of the mesh renderers is shown at a time.
#include "engine/render/Renderer.h"
#include "game/Core/InteractableItems/ItemVisualRandomizerT.h"

class ItemVisualRandomizer : public ItemVisualRandomizerT<Engine::Ptr<Engine::MeshRenderer>> {
 protected:
  void HidePreviousModel() override;
  void SetNewModel() override;
};
