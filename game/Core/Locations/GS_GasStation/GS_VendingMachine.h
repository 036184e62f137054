#pragma once
// The gas station's vending machine: a stocked place. For the customer at the front it shakes,
// then drops one landed item (waiting as long as it takes for one), which the customer takes from
// the bottom and walks on with.
#include <functional>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/TakeItemInteractablePlace.h"

namespace Core::Interactable {

class GS_VendingMachine : public TakeItemInteractablePlace {
 public:
  // The time the item takes to shrink away inside the machine.
  static constexpr float kShrinkTime = 0.5f;

  Engine::Ptr<Engine::Transform> vendingMachineBody;
  Engine::Vector3 shakeScale{0.0f};
  float shakeTime = 0.0f;
  // Real seconds from the take animation to the item in the hand.
  float takeDelay = 0.0f;
  // Real seconds from the item in the hand to walking on.
  float leaveDelay = 0.0f;
  // Real seconds from the item in the hand to the item back in its pool.
  float itemDestroyDelay = 0.0f;

  void MakeItem(std::function<void(Item*)> callback) override;
  void TakeItem(Item* item) override;

 protected:
  void OnDestroy() override;

 private:
  // Takes the first landed item out and hands it over once shrunk; false when none has landed.
  bool TryDropLandedItem(const std::function<void(Item*)>& callback);
  Engine::Routine WaitLandedItem(std::function<void(Item*)> callback);

  Engine::Tweening::Tween shakeTween;
};

}  // namespace Core::Interactable
