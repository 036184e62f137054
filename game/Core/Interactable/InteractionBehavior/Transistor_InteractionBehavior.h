#pragma once
// A gate in a chain: the step completes only while its gate is open. Gates are opened and closed
// from elsewhere through ChangeActive; logic graphs read them through `isActive`.
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class Transistor_InteractionBehavior : public InteractionBehaviorBase {
 public:
  bool defaultActiveState = false;
  bool isActive = false;
  // Needed and not yet finished by its owner.
  bool isStartedBehavior = false;
  // After every completion, after OnCompleteInteraction.
  Engine::Event<> OnComplete;
  // Raised by ChangeActive when asked to, with the requested state.
  Engine::Event<bool> OnChanged;

  bool IsActive() const { return isActive; }

  void Init() override;
  // An open gate completes 0.01 s (real time) later; a change in between does not cancel it.
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;
  void CompleteInteraction() override;
  // Opening the gate of a started step completes it at once, after OnChanged.
  virtual void ChangeActive(bool isActive, bool invokeEvent);

  void OnDestroy() override;

 private:
  Engine::Tweening::Tween pendingComplete_;
};

}  // namespace Core::Interactable::InteractionBehavior
