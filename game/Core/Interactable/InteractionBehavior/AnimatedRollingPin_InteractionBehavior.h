#pragma once
// A travelling rolling pin that flattens the dough as the work goes on. The dough is not restored:
// the next run starts from the height of its first progress report.
#include "game/Core/Interactable/InteractionBehavior/AnimatedPathTool_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class AnimatedRollingPin_InteractionBehavior : public AnimatedPathTool_InteractionBehavior {
 public:
  Engine::Ptr<Engine::Transform> dought;
  // The dough's height factor at full progress.
  float doughtMinSize = 0.2f;

  Engine::Routine InteractionRoutine() override;
};

}  // namespace Core::Interactable::InteractionBehavior
