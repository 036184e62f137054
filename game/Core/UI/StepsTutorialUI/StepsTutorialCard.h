#pragma once
// One card of the steps tutorial window; authored cards are static pictures, so the base does
// nothing when the window builds it.
#include "engine/core/Component.h"

namespace Core::UI {

class StepsTutorialUI;

class StepsTutorialCard : public Engine::Behaviour {
 public:
  virtual void Init(StepsTutorialUI* owner) { (void)owner; }
};

}  // namespace Core::UI
