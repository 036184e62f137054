#pragma once
// Plays an item jumping from the served customer's hands into a holder: a new item of the kind
// is laid into the holder and flies there from the customer's top item. Completes 0.01 s after its
// start, or 0.01 s after the item has landed when it waits for the flight.
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::Interactable::InteractionBehavior {

class MoveFakeItemFromCharacterToHolder_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemHolder> targetHolder;
  Engine::Ptr<::ItemData> fakeItemData;
  bool isWaitItemAnimation = false;
  float jumpHeight = 1.0f;
  float jumpDuration = 0.2f;
  // Clamped to 0..1 when used.
  float jumpDistance = 0.3f;
  Engine::Tweening::Ease jumpCurve = Engine::Tweening::Ease::Linear;

  void DoNeedInteraction() override;
  // Completion 0.01 s from now unless the step waits for the flight.
  void TryComplete();
  void OnDestroy() override;

 private:
  // The item laid into the holder and flying there; false when none could be laid.
  bool LayFakeItem();
  void CompleteSoon();

  Engine::Tweening::Tween pendingComplete_;
};

}  // namespace Core::Interactable::InteractionBehavior
