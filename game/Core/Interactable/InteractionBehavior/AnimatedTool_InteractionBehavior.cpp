/*
 * Runs a timed job that advances only while a character with the needed tool stands in the step's
 * area. DoNeedInteraction picks the tool kind and shows the area and bar; an entering character
 * who passes CheckTool becomes the worker and starts the work. Leaving stops it but keeps the time
 * done, and anyone still inside is offered the job. DoCompleteInteraction consumes the tool and
 * clears NeedItem, which makes the enter handler ignore characters until the next need.
 */
#include "game/Core/Interactable/InteractionBehavior/AnimatedTool_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/StepWaitBars.h"
#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"

namespace Core::Interactable::InteractionBehavior {

void AnimatedTool_InteractionBehavior::OnValidate() {
  if (!interactableArea) interactableArea = gameObject()->GetComponentInChildren<Interactions::InteractableArea>(true);
  StepWaitBars::FillFromChildren(*gameObject(), progressBar, messageBar);
}

void AnimatedTool_InteractionBehavior::Init() {
  TimeInteractionBehaviorBase::Init();
  StepWaitBars::HideAtOnce(progressBar.get(), messageBar.get());
  Unsubscribe();  // a second Init must not handle anything twice
  OnProgressChanged.Add(this, &AnimatedTool_InteractionBehavior::OnProgress);
  if (interactableArea) {
    interactableArea->OnEnterArea.Add(this, &AnimatedTool_InteractionBehavior::InteractableArea_OnEnterArea);
    interactableArea->OnExitArea.Add(this, &AnimatedTool_InteractionBehavior::InteractableArea_OnExitArea);
    // The area stays hidden until DoNeedInteraction shows it.
    interactableArea->HideImmediately();
  }
}

// Init calls this before anything was added, so removing a handler that is not there must stay
// harmless.
void AnimatedTool_InteractionBehavior::Unsubscribe() {
  OnProgressChanged.Remove(this, &AnimatedTool_InteractionBehavior::OnProgress);
  if (!interactableArea) return;
  interactableArea->OnEnterArea.Remove(this, &AnimatedTool_InteractionBehavior::InteractableArea_OnEnterArea);
  interactableArea->OnExitArea.Remove(this, &AnimatedTool_InteractionBehavior::InteractableArea_OnExitArea);
}

void AnimatedTool_InteractionBehavior::OnDestroy() {
  Unsubscribe();
  TimeInteractionBehaviorBase::OnDestroy();
}

void AnimatedTool_InteractionBehavior::OnProgress(float progress) {
  if (progressBar) progressBar->Fill(interactionTimeTick, progress);
}

void AnimatedTool_InteractionBehavior::DoNeedInteraction() {
  if (interactableArea) interactableArea->Show();
  // Goes directly to InteractionBehaviorBase, past the timed base: here the work begins from the
  // area's enter handler, not from the need itself.
  InteractionBehaviorBase::DoNeedInteraction();
  // The generator wins when both switches are on, and it is on by default; the fixed itemData is
  // used alone only when both are off.
  if (isUsedItemGenerator) NeedItem = ToolStepParts::DrawKind(true, itemType_WeightedGenerator, itemData);
  else if (isUseGenerateItemBehavior) NeedItem = generatedNeedItem ? generatedNeedItem->needItem : nullptr;
  else NeedItem = itemData;
  if (progressBar) {
    progressBar->ResetFill();
    progressBar->SetIcon(NeedItem ? NeedItem->icon : nullptr);
    progressBar->Show();
  }
  // Published last, when NeedItem is settled.
  PublishNeed();
}

bool AnimatedTool_InteractionBehavior::CheckTool(Character* character) {
  return StepWaitBars::ShowToolCheck(ToolStepParts::Carries(character, NeedItem.get()), progressBar.get(), messageBar.get(),
                                     localizationText);
}

void AnimatedTool_InteractionBehavior::InteractableArea_OnEnterArea(Character* character) {
  // The area reports any interactable object; the cast lets only characters through and also
  // rejects null.
  if (!dynamic_cast<Core::Characters::ICharacter*>(character)) return;
  // A second arrival does not replace the first here, yet can still become the worker. If the
  // first has no tool and the second does, characterInArea is the first and workCharacter the
  // second.
  if (!characterInArea) characterInArea = character;
  // Idle, the step has no tool to ask about.
  if (!NeedItem) return;
  // The check is skipped while work is running, so a newcomer without the tool does not turn the
  // worker's bar red.
  if (!interactionProceed && CheckTool(character)) {
    workCharacter = character;
    interactionCharacter = character;
    StartInteraction();
  }
}

void AnimatedTool_InteractionBehavior::InteractableArea_OnExitArea(Character* character) {
  // The noted character and the worker may be different, so the two roles are ended separately;
  // one character holding both goes through both blocks.
  if (character && character == characterInArea.get()) {
    if (progressBar) {
      progressBar->StopBounce();
      progressBar->ChangeToRedBar(false);
    }
    if (messageBar) messageBar->Hide();
    characterInArea = nullptr;
  }
  // The time done stays: a returning worker carries on.
  if (interactionProceed && character && character == workCharacter.get()) {
    interactionCharacter = nullptr;
    StopInteraction();
  }
  // Treats the first character still inside as a new arrival. If the worker leaves and that one
  // carries the tool, the work goes on from the time already done; if the work is still running,
  // this only fills characterInArea again.
  if (!isComplete && interactableArea && interactableArea->IsCharactersInside())
    InteractableArea_OnEnterArea(interactableArea->CharactersInside().front().get());
}

void AnimatedTool_InteractionBehavior::StartInteraction() {
  TimeInteractionBehaviorBase::StartInteraction();
  // Kinds that restart their work while working must not leave the old sound playing for good.
  DespawnToolSound();
  toolLoopSound = ::Audio::AudioExtensions::Play(toolSounds, transform());
  if (progressBar) progressBar->StartBounce();
}

// Can be called repeatedly: the pointer is cleared, so start, stop and completion may each call it
// without despawning a sound twice.
void AnimatedTool_InteractionBehavior::DespawnToolSound() {
  if (toolLoopSound) toolLoopSound->Despawn();
  toolLoopSound = nullptr;
}

// Pauses the job rather than ending it: the bar stays visible and NeedItem is kept, so the next
// character with the tool can resume.
void AnimatedTool_InteractionBehavior::StopInteraction() {
  TimeInteractionBehaviorBase::StopInteraction();
  if (progressBar) {
    progressBar->StopBounce();
    progressBar->ChangeToRedBar(false);
  }
  if (messageBar) messageBar->Hide();
  DespawnToolSound();
  // Cleared here so that a later exit of the same character is not taken for the worker leaving.
  workCharacter = nullptr;
}

void AnimatedTool_InteractionBehavior::CompleteInteraction() {
  DespawnToolSound();
  TimeInteractionBehaviorBase::CompleteInteraction();
}

void AnimatedTool_InteractionBehavior::DoCompleteInteraction() {
  if (InteractablePlace* place = WorkInteractablePlace()) place->SetLastInteractableObject(characterInArea.get());
  if (progressBar) progressBar->Hide(true);
  // Finished without a worker or a tool kind: nothing to consume and no need to withdraw.
  if (workCharacter) ToolStepParts::ConsumeTool(workCharacter.get(), NeedItem.get());
  WithdrawNeed();
  NeedItem = nullptr;
  if (interactableArea) interactableArea->Hide();
  workCharacter = nullptr;
}

}  // namespace Core::Interactable::InteractionBehavior
