/*
 * Adds particles and the worker's animation around the base tool step, and changes the customer's
 * hair on completion. Start switches the effects on after the base call, while stop and both
 * completion methods switch them off before theirs. A missing particle, animator or hair is
 * skipped without holding up the step.
 */
#include "game/Core/Interactable/InteractionBehavior/HairCut_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"

namespace Core::Interactable::InteractionBehavior {

void HairCut_InteractionBehavior::StartInteraction() {
  AnimatedTool_InteractionBehavior::StartInteraction();
  if (cutParticle) cutParticle->Play();
  if (auto* animator = ToolStepParts::AnimatorOf(workCharacter.get())) animator->PlayShearsWorkAnimation(true);
}

// Keeps no record of whether the effects are on, so it can be called more than once in a run and
// just sets the off state again.
void HairCut_InteractionBehavior::StopEffect() {
  if (cutParticle) cutParticle->Stop();
  if (auto* animator = ToolStepParts::AnimatorOf(workCharacter.get())) animator->PlayShearsWorkAnimation(false);
}

void HairCut_InteractionBehavior::CompleteEffect() {
  if (cutCompleteParticle) cutCompleteParticle->Play();
  if (auto* hair = ToolStepParts::HairOf(WorkActor())) hair->HairCut(false);
}

void HairCut_InteractionBehavior::StopInteraction() {
  StopEffect();
  AnimatedTool_InteractionBehavior::StopInteraction();
}

void HairCut_InteractionBehavior::CompleteInteraction() {
  StopEffect();
  CompleteEffect();
  AnimatedTool_InteractionBehavior::CompleteInteraction();
}

void HairCut_InteractionBehavior::DoCompleteInteraction() {
  StopEffect();
  CompleteEffect();
  AnimatedTool_InteractionBehavior::DoCompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
