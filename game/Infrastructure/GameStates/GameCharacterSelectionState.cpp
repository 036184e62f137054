#include "game/Infrastructure/GameStates/GameCharacterSelectionState.h"

#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/GameStates/GameStateMachine.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Infrastructure::GameStates {

using Services::Service;

void GameCharacterSelectionState::Enter() {
  Service::SetTo(sceneLoader);
  Core::Infrastructure::CoroutineRunner::StartRoutine(EnterRoutine());
}

Engine::Routine GameCharacterSelectionState::EnterRoutine() {
  co_await sceneLoader->LoadLocation(LocationKey::Character_Selection, false);
  GameStateMachine* machine = stateMachine;
  UIEventsProvider::InvokeCharacterSelectionStart([machine] { machine->Enter<GameLoopState>(); });
}

void GameCharacterSelectionState::Exit() {
  if (sceneLoader && sceneLoader->loadingScreen) sceneLoader->loadingScreen->Show();
  Service::Get<Services::GlobalData>()->saveData->isPersonSelected.SetValue(true);
}

}  // namespace Infrastructure::GameStates
