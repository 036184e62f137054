#pragma once
// The branch kind of the statement steps: one step, run without a context.
#include <functional>

#include "engine/core/Object.h"
#include "game/Core/Interactable/InteractionBehavior/IConditionAction.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class InteractionBehaviorBase_ConditionAction : public IConditionAction {
 public:
  Engine::Ptr<InteractionBehaviorBase> interactionBehavior;
  std::function<void()> onComplete;

  InteractionBehaviorBase_ConditionAction() = default;
  explicit InteractionBehaviorBase_ConditionAction(InteractionBehaviorBase* step) : interactionBehavior(step) {}
  InteractionBehaviorBase_ConditionAction(const InteractionBehaviorBase_ConditionAction&) = default;
  InteractionBehaviorBase_ConditionAction& operator=(const InteractionBehaviorBase_ConditionAction&) = default;
  ~InteractionBehaviorBase_ConditionAction() override;

  IConditionAction& OnComplete(std::function<void()> callback) override;
  void InitializeConditionAction() override;
  void Execute() override;
  void Destruct() override;
  InteractionBehaviorBase* GetObject() const override { return interactionBehavior.get(); }

 private:
  void Step_OnCompleteInteraction(InteractionBehaviorBase* step);
};

}  // namespace Core::Interactable::InteractionBehavior
