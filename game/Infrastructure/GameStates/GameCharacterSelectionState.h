#pragma once
// The hero choice: loads the selection location, hands the screen a continuation into the game
// loop, and on leaving shows the loading screen and records that a hero was chosen.
#include "engine/routines/Routine.h"
#include "game/Infrastructure/GameStates/IState.h"

namespace Infrastructure::Services {
class SceneLoader;
}

namespace Infrastructure::GameStates {

class GameStateMachine;

class GameCharacterSelectionState : public IState<> {
 public:
  explicit GameCharacterSelectionState(GameStateMachine& stateMachine) : stateMachine(&stateMachine) {}

  void Enter() override;
  void Exit() override;

 private:
  Engine::Routine EnterRoutine();

  GameStateMachine* stateMachine;
  Services::SceneLoader* sceneLoader = nullptr;
};

}  // namespace Infrastructure::GameStates
