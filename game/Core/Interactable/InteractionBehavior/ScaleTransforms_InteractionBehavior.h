#pragma once
// Sets the local scale of targets, or of their direct children; completes 0.01 s later (game time).
#include <vector>

#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class ScaleTransforms_InteractionBehavior : public InteractionBehaviorBase {
 public:
  struct TransformScale {
    Engine::Ptr<Engine::Transform> TargetObject;
    Engine::Vector3 ScaleValue{1.0f};
    // The target's direct children get the scale; the target keeps its own.
    bool IsScaleChildren = false;
  };

  std::vector<TransformScale> scales;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
