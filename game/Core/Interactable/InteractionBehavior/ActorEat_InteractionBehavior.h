#pragma once
// The served customer eats or uses the first landed item of a holder: the item's cell is reserved,
// the item is taken or used by the mode, the animation plays, and after the eating time the item
// is removed and despawned and the step completes (game time). With nothing landed to eat the
// customer still plays the animation and the step still completes after the eating time.
#include "engine/tween/Tween.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "game/Core/Interactable/Enums/RemoveItemSource.h"
#include "game/Core/Interactable/Enums/TransferMode.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::Interactable::InteractionBehavior {

class ActorEat_InteractionBehavior : public InteractionBehaviorBase {
 public:
  ::Core::Characters::Actors::AnimationSelector animationSelector;
  ::Core::Characters::Actors::CharacterAnimationTransition transitionSettings;
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemsHolder;
  Enums::RemoveItemSource removeSource = Enums::RemoveItemSource::FromHolder;
  Enums::TransferMode mode = Enums::TransferMode::Takeable;
  bool isRevert = false;
  float eatTime = 0.1f;

  bool IsFromHolder() const { return removeSource == Enums::RemoveItemSource::FromHolder; }

  void DoNeedInteraction() override;
  void StartInteraction() override {}
  void StopInteraction() override {}
  void OnDestroy() override;

 protected:
  ::Core::InteractableItems::ItemHolderBase* EatHolder() const;
  // Everything after the base start.
  void Eat();

 private:
  Engine::Tweening::Tween pendingEnd_;
};

}  // namespace Core::Interactable::InteractionBehavior
