#pragma once
// A side component next to a step: it follows the step's start and completion and adds
// presentation or routing around it without the step knowing. A reaction may wait a delay (real
// time) and may be limited to moments when the step is working.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Characters::Actors {
class Actor;
}

namespace Core::Interactable::InteractionBehavior {

class HelperBaseInteractionBehavior : public Engine::Behaviour {
 public:
  // Flags: both may be set.
  enum class ListenerMode : int32_t { None = 0, OnStart = 1, OnComplete = 2 };

  ListenerMode helperMode = ListenerMode::None;
  bool onlyLocalContext = false;
  // Seconds between the event and the reaction; 0 or less reacts at once.
  float delay = 0.0f;
  Engine::Ptr<InteractionBehaviorBase> referenceInteractionBehavior;

  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void OnStartInteraction(InteractionBehaviorBase* interactionBehavior) = 0;
  virtual void OnCompleteInteraction(InteractionBehaviorBase* interactionBehavior) = 0;

  bool HasMode(ListenerMode mode) const {
    return (static_cast<int32_t>(helperMode) & static_cast<int32_t>(mode)) != 0;
  }
  // The customer the step's place serves now; none without a place.
  ::Core::Characters::Actors::Actor* CurrentActor() const;

 private:
  void React(InteractionBehaviorBase* interactionBehavior, bool onStart);

  Engine::SubscriptionId startId_ = 0;
  Engine::SubscriptionId completeId_ = 0;
};

}  // namespace Core::Interactable::InteractionBehavior
