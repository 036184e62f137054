#pragma once
// A wait that asks for an assistant while it is needed: the request is raised when the step is
// needed and withdrawn when its owner finishes it. It has no starter of its own; its area and
// automatic kinds start their ticks themselves, the plain one is started by scene bindings.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeBase_InteractionBehavior.h"
#include "game/Core/Interactions/IAssistantInteractable.h"
#include "game/Core/Interactions/INeedInteraction.h"

namespace Core::Interactable::InteractionBehavior {

class WaitTime_InteractionBehavior : public WaitTimeBase_InteractionBehavior,
                                     public virtual Interactions::INeedInteraction,
                                     public virtual Interactions::IAssistantInteractable {
 public:
  using InteractionAssistantTask = Interactions::INeedInteraction::InteractionAssistantTask;

  // Where an assistant stands to do this step's work.
  Engine::Ptr<Engine::Transform> assistantPoint;
  bool IsNeedInteraction = false;

  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;

  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return onInteractionNeed_; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return onInteractionComplete_; }
  // A new list every time: this step while it is needed.
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  virtual void SetAssistantPoint(Engine::Transform* point) { assistantPoint = point; }
  virtual void InvokeOnInteractionNeed(InteractionAssistantTask task) { onInteractionNeed_.Invoke(task); }
  virtual void InvokeOnInteractionComplete(InteractionAssistantTask task) { onInteractionComplete_.Invoke(task); }

 protected:
  InteractionAssistantTask OwnTask();

 private:
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
};

}  // namespace Core::Interactable::InteractionBehavior
