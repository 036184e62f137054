#pragma once
// The game itself: creates the player, loads the saved location and, once the advert SDK is up,
// shows the banner. The game stays in this state for the rest of the run.
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Infrastructure/GameStates/IState.h"

namespace Infrastructure::GameStates {

class GameStateMachine;

class GameLoopState : public IState<> {
 public:
  static constexpr float kBannerDelaySeconds = 5.0f;

  explicit GameLoopState(GameStateMachine& stateMachine) : stateMachine(&stateMachine) {}

  void Enter() override;
  void Exit() override {}

 private:
  void LoadGameLocation();
  static Engine::Routine BannerRoutine();

  GameStateMachine* stateMachine;
  LocationKey defaultLocation = LocationKey::None;
};

}  // namespace Infrastructure::GameStates
