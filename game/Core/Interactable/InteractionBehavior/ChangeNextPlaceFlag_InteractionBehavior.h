#pragma once
// Switches whether the place lets its customers leave; completes 0.01 s (game time) later.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class ChangeNextPlaceFlag_InteractionBehavior : public InteractionBehaviorBase {
 public:
  bool isSendToNextPlace = true;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
