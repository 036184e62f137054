#include "game/Infrastructure/GameStates/GameStateMachine.h"

#include "game/Infrastructure/GameStates/GameCharacterSelectionState.h"
#include "game/Infrastructure/GameStates/GameLoadingState.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"

namespace Infrastructure::GameStates {

GameStateMachine::GameStateMachine(Engine::Ptr<Services::ServiceLocator> serviceLocator,
                                   Engine::Ptr<SceneEntryPoint> bootSceneEntryPoint) {
  states[typeid(GameLoadingState)] = std::make_unique<GameLoadingState>(*this, serviceLocator, bootSceneEntryPoint);
  states[typeid(GameLoopState)] = std::make_unique<GameLoopState>(*this);
  states[typeid(GameCharacterSelectionState)] = std::make_unique<GameCharacterSelectionState>(*this);
}

GameStateMachine::~GameStateMachine() = default;

}  // namespace Infrastructure::GameStates
