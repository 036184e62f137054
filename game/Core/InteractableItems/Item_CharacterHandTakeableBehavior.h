#pragma once
// Holds an item in a carrier's hands while it is carried: the take preset is the pose in the
// hands, and the pose it had when set up is restored when it leaves them.
#include "engine/core/Core.h"
#include "game/Core/InteractableItems/ICharacterHandTakeableBehavior.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"
#include "game/Core/InteractableItems/TransformPreset.h"

namespace Core::InteractableItems::Items {

class Item_CharacterHandTakeableBehavior : public Engine::Behaviour,
                                           public IInteractableItemBehavior,
                                           public ICharacterHandTakeableBehavior {
 public:
  TransformPreset takeTransformPreset;
  TransformPreset recoverTakePreset;

  Engine::Event<>& OnTake() override { return onTake_; }
  Engine::Event<>& OnRevertTake() override { return onRevertTake_; }
  void Init() override;
  void Take() override;
  void RevertTake() override;

  void OnDisable() override;

 private:
  Engine::Event<> onTake_;
  Engine::Event<> onRevertTake_;
  bool recorded_ = false;
};

}  // namespace Core::InteractableItems::Items
