#pragma once
// Counts what its counter steps report and, each time a change finds its condition true while it
// is idle, runs its own sequence of steps one after another. The count is not reset by a run.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class InteractionsCounter : public Engine::Behaviour {
 public:
  enum class Operations { More = 0, MoreEqual = 1, Equal = 2, Less = 3, LessEqual = 4 };

  int currentCount = 0;
  Operations equalOperator = Operations::More;
  int conditionCount = 1;
  std::vector<Engine::Ptr<InteractionBehaviorBase>> sequence;
  Engine::Ptr<InteractionBehaviorBase> currentInteraction;
  int currentInteractionIndex = 0;

  InteractionBehaviorBase* CurrentInteraction() const { return currentInteraction.get(); }

  void Awake() override;

  void Add() { AddInteraction(1); }
  void AddInteraction(int count);
  void SetCount(int count, bool isCheckSequence);
  // Runs nothing, even when the new condition holds.
  void SetCondition(Operations operation, int count);
  void CheckConditionIsTrue();
  bool IsEqual() const;
  void CompleteActions() { currentInteractionIndex = 0; }

  void OnDestroy() override;

 private:
  void RunSequence();
  void Current_OnCompleteInteraction(InteractionBehaviorBase* step);
};

}  // namespace Core::Interactable::InteractionBehavior
