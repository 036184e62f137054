#pragma once
// Lays a carried customer's body into the carried pose and back, by tweening one body part.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"

namespace Core::InteractableItems::Items {

class TransferableCharacter_TakeableBehaviorPart : public Engine::Behaviour,
                                                   public IInteractableItemBehavior,
                                                   public ITakeableBehavior {
 public:
  static constexpr float kPoseTime = 0.5f;

  // The part of the body moved into the carried pose.
  Engine::Ptr<Engine::Transform> takeMovePart;
  Engine::Vector3 takeLocalPositionOffset{0.0f};
  // Euler degrees.
  Engine::Vector3 takeLocalRotationOffset{0.0f};
  // Recorded by Init from takeMovePart.
  Engine::Ptr<Engine::Transform> defaultParrent;
  Engine::Vector3 startLocalPosition{0.0f};
  // Euler degrees, each in [0, 360).
  Engine::Vector3 startLocalRotation{0.0f};
  Engine::Tweening::Tween moveTween;
  Engine::Tweening::Tween rotateTween;

  Engine::Event<>& OnTake() override { return onTake_; }
  Engine::Event<>& OnRevertTake() override { return onRevertTake_; }
  void Init() override;
  // OnTake is raised at once, not when the pose tweens end.
  void Take(Engine::Transform* parent) override;
  void RevertTake() override;

  void OnDisable() override;

 private:
  void TweenPose(const Engine::Vector3& position, const Engine::Vector3& rotation);

  Engine::Event<> onTake_;
  Engine::Event<> onRevertTake_;
};

}  // namespace Core::InteractableItems::Items
