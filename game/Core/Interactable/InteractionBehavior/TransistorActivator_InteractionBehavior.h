#pragma once
// Opens or closes another step's gate: the target changes first (and may let its own owner go on
// at once), then this step completes 0.01 s later.
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class TransistorActivator_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Transistor_InteractionBehavior> targetTransistor;
  bool changeStateTo = false;

  void DoNeedInteraction() override;
  void OnDestroy() override;

 private:
  Engine::Tweening::Tween pendingComplete_;
};

}  // namespace Core::Interactable::InteractionBehavior
