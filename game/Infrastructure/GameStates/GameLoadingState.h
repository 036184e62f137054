#pragma once
// Start-up: the boot queue, the boot scene's awake pass, the wait for the publisher SDK, the content
// catalog update, the main queue and the start pass; then the game loop.
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/Infrastructure/GameStates/IState.h"

namespace Infrastructure {
class SceneEntryPoint;
namespace Services {
class ServiceLocator;
class AllScenesData;
}  // namespace Services
}  // namespace Infrastructure

namespace Infrastructure::GameStates {

class GameStateMachine;

class GameLoadingState : public IState<> {
 public:
  GameLoadingState(GameStateMachine& stateMachine, Engine::Ptr<Services::ServiceLocator> serviceLocator,
                   Engine::Ptr<SceneEntryPoint> bootSceneEntryPoint);

  void Enter() override;
  void Exit() override {}

 private:
  void OnBootQueueRegistered();
  void Initialization();
  Engine::Routine InitializationRoutine();
  Engine::Routine ContentCatalogUpdate();
  Engine::Routine LoadContentCatalog();

  GameStateMachine* stateMachine;
  Engine::Ptr<Services::ServiceLocator> serviceLocator;
  Engine::Ptr<SceneEntryPoint> bootSceneEntryPoint;
  Services::AllScenesData* allScenesData = nullptr;
};

}  // namespace Infrastructure::GameStates
