#pragma once
// The content of one steps tutorial window: its card templates in order and its information line.
#include <vector>

#include "engine/core/Template.h"

namespace Core::UI {

struct StepsTutorialData {
  // Each template carries a StepsTutorialCard on its root.
  std::vector<Engine::Template> cards;
  // Carries a StepsTutorialDownInfo on its root.
  Engine::Template downInfo;
};

}  // namespace Core::UI
