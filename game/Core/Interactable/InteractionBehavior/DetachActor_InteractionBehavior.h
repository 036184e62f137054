#pragma once
// Takes the served customer off its socket: back under the parent its attach remembered (Auto),
// or under a set socket (Manual); completes inside its start.
#include <cstdint>

#include "engine/core/Transform.h"
#include "game/Core/Interactable/InteractionBehavior/AttachActor_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class DetachActor_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class DetachMode : int32_t { Auto = 0, Manual = 1 };

  Engine::Ptr<AttachActor_InteractionBehavior> attachBehavior;
  Engine::Ptr<Engine::Transform> socket;
  DetachMode detachMode = DetachMode::Auto;
  bool worldPositionStays = true;

  bool IsAutoDetach() const { return detachMode == DetachMode::Auto; }

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
