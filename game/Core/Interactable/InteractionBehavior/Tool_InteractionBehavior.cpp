/*
 * Drives a timed step from the events of its area. DoNeedInteraction picks the tool kind and
 * publishes the request; a character entering with that kind becomes the worker and starts the
 * tick routine, and its exit discards the progress and stops the work. Stopping and completing
 * both go through EndWork, which needs workCharacter still set to release the worker. NeedItem
 * also acts as a switch: while it is null, entering starts no work and no carry task is listed.
 */
#include "game/Core/Interactable/InteractionBehavior/Tool_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"

namespace Core::Interactable::InteractionBehavior {

namespace {
Core::Characters::Player::Hero* AsHero(Core::Characters::IInteractableObject* character) {
  return dynamic_cast<Core::Characters::Player::Hero*>(character);
}
}  // namespace

void Tool_InteractionBehavior::OnValidate() {
  if (!interactableArea) interactableArea = gameObject()->GetComponentInChildren<Interactions::InteractableArea>(true);
}

void Tool_InteractionBehavior::Init() {
  TimeInteractionBehaviorBase::Init();
  if (progressBar) progressBar->HideImmediately();
  Unsubscribe();  // a second Init must not handle anything twice
  OnProgressChanged.Add(this, &Tool_InteractionBehavior::OnProgressChangeCallback);
  if (interactableArea) {
    interactableArea->OnEnterArea.Add(this, &Tool_InteractionBehavior::InteractableArea_OnEnterArea);
    interactableArea->OnExitArea.Add(this, &Tool_InteractionBehavior::InteractableArea_OnExitArea);
    interactableArea->HideImmediately();
  }
}

void Tool_InteractionBehavior::Unsubscribe() {
  OnProgressChanged.Remove(this, &Tool_InteractionBehavior::OnProgressChangeCallback);
  if (!interactableArea) return;
  interactableArea->OnEnterArea.Remove(this, &Tool_InteractionBehavior::InteractableArea_OnEnterArea);
  interactableArea->OnExitArea.Remove(this, &Tool_InteractionBehavior::InteractableArea_OnExitArea);
}

void Tool_InteractionBehavior::OnDestroy() {
  Unsubscribe();
  TimeInteractionBehaviorBase::OnDestroy();
}

void Tool_InteractionBehavior::DoNeedInteraction() {
  if (interactableArea) interactableArea->Show();
  InteractionBehaviorBase::DoNeedInteraction();
  // The kind is settled before the icon and PublishNeed, which both read it. With none drawn, the
  // bar gets no icon and the published task carries ItemType::None.
  NeedItem = ToolStepParts::DrawKind(isUsedItemGenerator, itemType_WeightedGenerator, itemData);
  if (progressBar) {
    progressBar->ResetFill();
    progressBar->SetIcon(NeedItem ? NeedItem->icon : nullptr);
    // With the hide option on, showing the bar is left to the entry handler, which does so for
    // whoever enters, with or without the tool.
    if (!_hideProgressBarOnExitZone) progressBar->Show();
  }
  PublishNeed();
}

void Tool_InteractionBehavior::OnProgressChangeCallback(float progress) {
  // The fraction comes from the base routine: with 2 s of work and 0.1 added at speed 1, the first
  // call brings 0.05.
  if (progressBar) progressBar->Fill(interactionTimeTick, progress);
}

void Tool_InteractionBehavior::InteractableArea_OnEnterArea(Character* character) {
  if (_hideProgressBarOnExitZone && progressBar) progressBar->Show();
  // A second carrier is ignored while someone works; the exit handler looks for it later.
  if (interactionProceed || !NeedItem) return;
  if (!character || !dynamic_cast<Core::Characters::IItemHolderOwner*>(character)) return;
  if (ToolStepParts::Carries(character, NeedItem.get())) {
    // Both pointers are set before the start: the first pass can run at once and takes its speed
    // from interactionCharacter, while StartInteraction uses workCharacter for the look and the
    // animation.
    workCharacter = character;
    interactionCharacter = character;
    StartInteraction();
  } else if (!_doNotDisplayTextMessage && progressBar) {
    progressBar->ShowText(localizationTextSetter.GetText(progressBar->GetTextFont(), progressBar->GetTextMaterial()));
  }
}

void Tool_InteractionBehavior::InteractableArea_OnExitArea(Character* character) {
  if (_hideProgressBarOnExitZone && progressBar) progressBar->Hide(true);
  if (!_doNotDisplayTextMessage && progressBar) progressBar->HideText();
  // Only the worker's own exit ends the work; a bystander leaving does not touch the progress.
  if (interactionProceed && character && character == workCharacter.get()) {
    interactionCharacter = nullptr;
    // The base stop keeps the accumulated time, so the loss of progress has to be made here.
    interactionTimePassed = 0.0f;
    if (progressBar) progressBar->Fill(0.5f, 0.0f);
    StopInteraction();
  }
  if (isComplete || !interactableArea) return;
  // A carrier already inside gets no new entry event, so the entry handler is called for it by
  // hand. If work is still going on, that call returns before starting anything, but it does show
  // again a bar hidden above.
  for (const auto& inside : interactableArea->CharactersInside()) {
    if (inside && ToolStepParts::Carries(inside.get(), NeedItem.get())) {
      InteractableArea_OnEnterArea(inside.get());
      return;
    }
  }
}

void Tool_InteractionBehavior::StartInteraction() {
  TimeInteractionBehaviorBase::StartInteraction();
  if (progressBar) progressBar->StartBounce();
  if (auto* hero = AsHero(workCharacter.get())) {
    Engine::Transform* target = manualLookTarget ? lookTarget.get()
                                                 : (interactableArea ? interactableArea->transform() : nullptr);
    hero->EnableFullBodyLookAt(target);
  }
  ToolStepParts::PlayAnimation(workCharacter.get(), interactionAnimationSelector, transitionSettings);
  if (workVfx) workVfx->Play();
  if (workSfx.Count() > 0) workSfxLoop = ::Infrastructure::Services::AudioService::PlaySound(workSfx.GetRandom(), workSfx.Source.get());
}

void Tool_InteractionBehavior::StopInteraction() {
  TimeInteractionBehaviorBase::StopInteraction();
  if (progressBar) progressBar->StopBounce();
  EndWork();
}

// Also runs with no worker: the hero cast then gives null and no animator is found, so only the
// effect and the sound are stopped. It clears workCharacter, so whatever needs the worker must
// come before it.
void Tool_InteractionBehavior::EndWork() {
  if (auto* hero = AsHero(workCharacter.get())) hero->DisableFullBodyLookAt();
  ToolStepParts::PlayAnimation(workCharacter.get(), defaultAnimationSelector, transitionSettings);
  workCharacter = nullptr;
  if (workVfx) workVfx->Stop();
  if (workSfxLoop) workSfxLoop->Despawn();
  // Dropping the pointer keeps a later call from despawning the same player twice.
  workSfxLoop = nullptr;
}

void Tool_InteractionBehavior::DoCompleteInteraction() {
  if (progressBar) {
    progressBar->StopBounce();
    progressBar->Hide(true);
  }
  // Finished without a worker or a tool kind: nothing to consume and no need to withdraw.
  if (isNeedRemoveItem && workCharacter) ToolStepParts::ConsumeTool(workCharacter.get(), NeedItem.get());
  // The withdrawal and the consumption above both read NeedItem, so it may be cleared only after
  // them.
  WithdrawNeed();
  NeedItem = nullptr;
  if (interactableArea) interactableArea->Hide();
  EndWork();
}

void Tool_InteractionBehavior::CompleteImmediately() {
  // A running tick routine would complete the step a second time.
  StopCoroutine(interactionRoutine);
  NeedItem = nullptr;
  workCharacter = nullptr;
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
