/*
 * Clears a provider's work flag and leaves completion to a delayed call, whose handle is kept so
 * that destroying the step cancels it.
 */
#pragma once
// Switches an item provider off; completes 0.01 s (real time) after its start.
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"
#include "game/Core/InteractableItems/ItemProvider.h"

namespace Core::Interactable::InteractionBehavior {

class DisabletemProvider_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemProvider> provider;

  void DoNeedInteraction() override {
    InteractionBehaviorBase::DoNeedInteraction();
    // Without a provider the step still completes after the same delay, so the chain is not held
    // up.
    if (provider) provider->SetIsWork(false);
    pendingComplete_ = StepDelays::CompleteAfter(this);
  }
  void OnDestroy() override { StepDelays::Cancel(pendingComplete_); }

 private:
  Engine::Tweening::Tween pendingComplete_;
};

}  // namespace Core::Interactable::InteractionBehavior
