#pragma once
// One step of a place's or machine's chain. Steps never run themselves: an owner runs its lists one
// step after another, subscribing to OnCompleteInteraction before calling DoNeedInteraction. Flags
// always change before an event is raised, so listeners see the new state.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Characters/ICharacter.h"

namespace Core::Interactable {
class InteractablePlace;
}

namespace Core::Interactable::InteractionBehavior {

class InteractionBehaviorBase : public Engine::Behaviour {
 public:
  // The context of one run; owners create a fresh one for every run.
  class InteractionBehaviorContext {
   public:
    InteractionBehaviorContext() = default;
    explicit InteractionBehaviorContext(Core::Characters::ICharacter* toCharacter) {
      if (toCharacter) workActor = toCharacter;
    }
    // Weak: a customer returned to its pool or destroyed reads as absent.
    Engine::Ptr<Core::Characters::ICharacter> workActor;
  };

  Engine::Event<InteractionBehaviorBase*> OnStartInteraction;
  Engine::Event<InteractionBehaviorBase*> OnCompleteInteraction;

  virtual void Init();
  virtual void DoNeedInteraction();
  virtual void DoCompleteInteraction();
  virtual void StartInteraction();
  virtual void StopInteraction();
  virtual void CompleteInteraction();
  virtual void QuiteCompleteInteraction();
  virtual void CompleteImmediately();
  virtual void SetContext(const InteractionBehaviorContext& newContext);

  void ResetComplete() { isComplete = false; }
  void InvokeOnStartInteraction() { OnStartInteraction.Invoke(this); }
  void InvokeOnCompleteInteraction() { OnCompleteInteraction.Invoke(this); }

  bool InteractionActive() const { return interactionActive; }
  bool InteractionProceed() const { return interactionProceed; }
  bool IsComplete() const { return isComplete; }
  InteractablePlace* WorkInteractablePlace() const { return workInteractablePlace.get(); }
  const InteractionBehaviorContext& Context() const { return context; }
  Core::Characters::ICharacter* WorkActor() const { return context.workActor.get(); }

 protected:
  bool interactionActive = false;
  bool interactionProceed = false;
  InteractionBehaviorContext context;
  bool isComplete = false;
  Engine::Ptr<InteractablePlace> workInteractablePlace;
};

using InteractionBehaviorContext = InteractionBehaviorBase::InteractionBehaviorContext;

// Steps that can let their owner go on before their own work is over. With SkipComplete set such a
// step completes inside DoNeedInteraction and works on; when its work ends it completes only if it
// is not complete by then, and raises OnSkipCompleteInteraction in every case. Owners never wait
// for that event.
class ISkipComplete_Interaction {
 public:
  virtual ~ISkipComplete_Interaction() = default;
  // The step's authored skipComplete switch.
  virtual bool SkipComplete() const = 0;
  virtual Engine::Event<InteractionBehaviorBase*>& OnSkipCompleteInteraction() = 0;
};

}  // namespace Core::Interactable::InteractionBehavior
