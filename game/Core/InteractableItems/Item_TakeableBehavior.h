#pragma once
// Puts its item into another transform (such as a customer's hand) and back again. The pose in the
// new parent is given by the take placement; the pose to go back to is recorded when created.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"

namespace Core::InteractableItems {

class Item_TakeableBehavior : public Engine::Behaviour, public ITakeableBehavior {
 public:
  // The take placement: the moved transform (the item's own when unset) and its local pose there.
  Engine::Ptr<Engine::Transform> takeTarget;
  Engine::Vector3 takeLocalPosition{0.0f};
  Engine::Quaternion takeLocalRotation = Engine::Quat::identity;
  Engine::Vector3 takeLocalScale{1.0f};

  Engine::Event<> OnTake;
  Engine::Event<> OnRevertTake;

  void Take(Engine::Transform* parent) override;
  void RevertTake() override;

  void Awake() override;

 private:
  Engine::Transform* Target() const { return takeTarget ? takeTarget.get() : transform(); }

  Engine::Ptr<Engine::Transform> recoverParent_;
  Engine::Vector3 recoverPosition_{0.0f};
  Engine::Quaternion recoverRotation_ = Engine::Quat::identity;
  Engine::Vector3 recoverScale_{1.0f};
};

}  // namespace Core::InteractableItems
