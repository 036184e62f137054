#pragma once
// A take-item counter with timed steps: the customer plays a take gesture, holds the item, walks
// off after a delay, and the item vanishes after another. The delays run on real time.
#include "game/Core/Interactable/TakeItemInteractablePlace.h"

namespace Core::Interactable {

class SellItemStand : public TakeItemInteractablePlace {
 public:
  // Seconds of real time.
  float takeDelay = 0.0f;
  float leaveDelay = 0.0f;
  float itemDestroyDelay = 0.0f;

  void GetItem() override;
  void TakeItem(Item* item) override;
};

}  // namespace Core::Interactable
