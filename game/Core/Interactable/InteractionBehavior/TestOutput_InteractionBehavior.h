#pragma once
// A debugging step: writes its line to the log and completes after its delay in real time.
#include <string>

#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class TestOutput_InteractionBehavior : public InteractionBehaviorBase {
 public:
  std::string line;
  float delay = 0.0f;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
