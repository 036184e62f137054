#pragma once
// Watches one step and reacts when that step runs longer than a set time: a stuck chain can show
// something in the scene. Not a step itself.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class SuspectInteractionBehaviorBase : public Engine::Behaviour {
 public:
  enum class SuspectState : int32_t { Default = 0, Wait = 1, Confirmed = 2 };

  Engine::Ptr<InteractionBehaviorBase> suspiciousBehavior;
  SuspectState currentState = SuspectState::Default;
  float waitTime = 2.0f;

  SuspectState CurrentState() const { return currentState; }

  // The watched step is still running after waitTime.
  virtual void SuspicionConfirmed() = 0;
  // Every completion of the watched step, confirmed or not.
  virtual void BehaviorComplete() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Behavior_OnStartInteraction(InteractionBehaviorBase* behavior);
  void Behavior_OnCompleteInteraction(InteractionBehaviorBase* behavior);
  Engine::Routine WaitRoutine();

  Engine::RoutineHandle waitRoutine;
  // The step subscribed to, so that a later change of the field unsubscribes the right one.
  Engine::Ptr<InteractionBehaviorBase> watched;
};

}  // namespace Core::Interactable::InteractionBehavior
