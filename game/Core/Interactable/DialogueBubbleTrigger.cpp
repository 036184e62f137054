#include "game/Core/Interactable/DialogueBubbleTrigger.h"

#include "engine/core/GameObject.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Interactions {

using Core::Infrastructure::Saves::SaveLoadSystem;

void DialogueBubbleTrigger::Awake() {
  if (!interactableArea) interactableArea = GetComponentInChildren<InteractableArea>(true);
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
}

void DialogueBubbleTrigger::Start() {
  if (!interactableArea) return;
  if (saveData.isComplete) {
    interactableArea->HideImmediately();
    return;
  }
  interactableArea->OnEnterArea.Add(this, &DialogueBubbleTrigger::InteractableArea_OnEnterArea);
  player = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GameFactory>()->Player();
}

void DialogueBubbleTrigger::OnDestroy() {
  if (interactableArea) interactableArea->OnEnterArea.Remove(this, &DialogueBubbleTrigger::InteractableArea_OnEnterArea);
}

void DialogueBubbleTrigger::InteractableArea_OnEnterArea(Core::Characters::IInteractableObject* /*character*/) {
  Core::UI::Providers::TutorialUIProvider::DialogueBubbleUI_Show(phrase, player ? player->transform() : nullptr);
  saveData.isComplete = true;
  SaveLoadSystem::Save(uniqueID, saveData);
  interactableArea->OnEnterArea.Remove(this, &DialogueBubbleTrigger::InteractableArea_OnEnterArea);
  interactableArea->HideImmediately();
}

}  // namespace Core::Interactions
