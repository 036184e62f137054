#pragma once
// An item that changes its looks while used (a cup being drunk): some pieces hide, others show,
// and the use preset moves a piece; reverting undoes all three.
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"
#include "game/Core/InteractableItems/IUsableBehavior.h"
#include "game/Core/InteractableItems/TransformPreset.h"

namespace Core::InteractableItems::Items {

class Item_UsableBehaviorPart : public Engine::Behaviour, public IInteractableItemBehavior, public IUsableBehavior {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> hideOnUse;
  std::vector<Engine::Ptr<Engine::Transform>> showOnUse;
  TransformPreset useTransformPreset;
  TransformPreset revertUsedPreset;

  void Init() override;
  void DoUse() override;
  void RevertUse() override;

 private:
  bool recorded_ = false;
};

}  // namespace Core::InteractableItems::Items
