#pragma once
// A solarium chain step that turns the lid when it begins and completes itself 0.1 s later.
// Starting and stopping it do nothing.
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable {
class BS_Solarium;
}

namespace Core::Interactable::InteractionBehavior {

class SolariumDoorStepBase : public InteractionBehaviorBase {
 public:
  static constexpr float kCompleteDelay = 0.1f;

  // Left unset, the first solarium among the step's parents (authoring).
  Engine::Ptr<BS_Solarium> solarium;

  void OnValidate();
  void DoNeedInteraction() override;
  void StartInteraction() override {}
  void StopInteraction() override {}

 protected:
  virtual void TurnDoor(BS_Solarium& target) = 0;
  virtual bool CompletesOnRealTime() const = 0;

 private:
  Engine::Tweening::Tween completeCall_;
};

}  // namespace Core::Interactable::InteractionBehavior
