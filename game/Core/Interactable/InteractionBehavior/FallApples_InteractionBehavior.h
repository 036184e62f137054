#pragma once
// Apples fall to the first point of their paths together, then hop along the rest; the step
// completes one second after the longest hop. The apples stay where their paths end.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

struct ApplePathNode {
  Engine::Ptr<Engine::Transform> Apple;
  std::vector<Engine::Ptr<Engine::Transform>> Path;
  float JumpDuration = 0.0f;
  Engine::AnimationCurve JumpCurve;
};

class FallApples_InteractionBehavior : public InteractionBehaviorBase {
 public:
  std::vector<ApplePathNode> nodes;
  float appleFallDuration = 0.0f;
  Engine::AnimationCurve appleFallCurve;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
