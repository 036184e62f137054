#pragma once
// Puts its item into another transform (such as a customer's hand) and back again. The pose in the
// new parent is the take preset; the pose to go back to is recorded once, when created.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/core/Core.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"
#include "game/Core/InteractableItems/TransformPreset.h"

namespace Core::InteractableItems::Items {

class Item_TakeableBehavior : public Engine::Behaviour, public IInteractableItemBehavior, public ITakeableBehavior {
 public:
  // Its target defaults to the item's own transform.
  TransformPreset takeTransformPreset;
  TransformPreset recoverTakePreset;

  Engine::Event<>& OnTake() override { return onTake_; }
  Engine::Event<>& OnRevertTake() override { return onRevertTake_; }
  void Init() override {}
  void Take(Engine::Transform* parent) override;
  void RevertTake() override;

  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Event<> onTake_;
  Engine::Event<> onRevertTake_;
};

}  // namespace Core::InteractableItems::Items
