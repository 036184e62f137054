#include "game/Core/Locations/CS_CarService/ServiceStates/CarWorkWithToolState.h"

#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractionBehavior/StepWaitBars.h"
#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::CarService {

namespace Steps = ::Core::Interactable::InteractionBehavior;

void CarWorkWithToolState::OnValidate() {
  if (!interactableArea) interactableArea = GetComponentInChildren<::Core::Interactions::InteractableArea>(true);
  Steps::StepWaitBars::FillFromChildren(*gameObject(), progressBar, messageBar);
}

void CarWorkWithToolState::Start() {
  Steps::StepWaitBars::HideAtOnce(progressBar.get(), messageBar.get());
  Subscribe();
  if (interactableArea) interactableArea->HideImmediately();
}

void CarWorkWithToolState::OnDestroy() { Unsubscribe(); }

void CarWorkWithToolState::Subscribe() {
  OnProgressChanged.Add(this, &CarWorkWithToolState::ProgressChanged);
  subscribedArea_ = interactableArea;
  if (auto* area = subscribedArea_.get()) {
    area->OnEnterArea.Add(this, &CarWorkWithToolState::InteractableArea_OnEnterArea);
    area->OnExitArea.Add(this, &CarWorkWithToolState::InteractableArea_OnExitArea);
  }
}

void CarWorkWithToolState::Unsubscribe() {
  OnProgressChanged.Remove(this, &CarWorkWithToolState::ProgressChanged);
  if (auto* area = subscribedArea_.get()) {
    area->OnEnterArea.Remove(this, &CarWorkWithToolState::InteractableArea_OnEnterArea);
    area->OnExitArea.Remove(this, &CarWorkWithToolState::InteractableArea_OnExitArea);
  }
  subscribedArea_ = nullptr;
}

void CarWorkWithToolState::ProgressChanged(float value) {
  if (progressBar) progressBar->Fill(interactionTimeTick, value);
}

CarWorkWithToolState::ItemsCarrierTask CarWorkWithToolState::ToolTask() {
  return ItemsCarrierTask(Engine::Ptr<::Core::Interactions::INeedInteraction_Item>(this), nullptr,
                          needItem_ ? needItem_->Type() : ::ItemType::None);
}

void CarWorkWithToolState::EnterState(Car* car) {
  CarTimeInteractionState::EnterState(car);
  if (interactableArea) interactableArea->Show();
  needItem_ = Steps::ToolStepParts::DrawKind(isUsedItemGenerator, itemType_WeightedGenerator, itemData);
  if (progressBar) {
    progressBar->ResetFill();
    progressBar->SetIcon(needItem_ ? needItem_->icon : nullptr);
    progressBar->Show();
  }
  ItemsCarrierTask task = ToolTask();
  itemsCarrierTasks.push_back(task);
  onInteractionNeed_Item_.Invoke(task);
}

bool CarWorkWithToolState::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks = itemsCarrierTasks;
  return !tasks.empty();
}

bool CarWorkWithToolState::CheckTool(::Core::Characters::ICharacter* character) {
  if (Steps::ToolStepParts::Carries(character, needItem_.get())) {
    if (messageBar) messageBar->Hide();
    if (progressBar) progressBar->ChangeToRedBar(false);
    return true;
  }
  if (messageBar) messageBar->Show(localizationText);
  if (progressBar) progressBar->ChangeToRedBar(true);
  return false;
}

void CarWorkWithToolState::InteractableArea_OnEnterArea(Character* object) {
  auto* character = dynamic_cast<::Core::Characters::ICharacter*>(object);
  if (!character) return;
  if (!characterWithoutTool) characterWithoutTool = character;
  // Between cars (the area still disappearing) there is no tool to ask about.
  if (!needItem_) return;
  if (!interactionProceed && CheckTool(character)) {
    characterWithTool = character;
    SetLastInteractedObject(character);
    StartInteraction();
  }
}

void CarWorkWithToolState::InteractableArea_OnExitArea(Character* object) {
  auto* character = dynamic_cast<::Core::Characters::ICharacter*>(object);
  if (!character) return;
  if (character == characterWithoutTool.get()) {
    if (progressBar) {
      progressBar->StopBounce();
      progressBar->ChangeToRedBar(false);
    }
    if (messageBar) messageBar->Hide();
    characterWithoutTool = nullptr;
  }
  if (interactionProceed && character == characterWithTool.get()) {
    StopInteraction();
    // A second worker with the tool takes over at once.
    if (!isStateComplete && interactableArea && interactableArea->IsCharactersInside())
      InteractableArea_OnEnterArea(interactableArea->CharactersInside().front().get());
  }
}

void CarWorkWithToolState::StartInteraction() {
  CarTimeInteractionState::StartInteraction();
  if (progressBar) progressBar->StartBounce();
}

void CarWorkWithToolState::StopInteraction() {
  CarTimeInteractionState::StopInteraction();
  if (progressBar) progressBar->StopBounce();
  characterWithTool = nullptr;
}

void CarWorkWithToolState::ExitState(Car* car) {
  CarTimeInteractionState::ExitState(car);
  if (progressBar) progressBar->Hide(true);
  // A worker that no longer holds the tool loses nothing.
  if (characterWithTool) Steps::ToolStepParts::ConsumeTool(characterWithTool.get(), needItem_.get());
  if (!itemsCarrierTasks.empty()) itemsCarrierTasks.pop_back();
  onInteractionComplete_Item_.Invoke(ToolTask());
  needItem_ = nullptr;
  if (interactableArea) interactableArea->Hide();
}

}  // namespace Core::CarService
