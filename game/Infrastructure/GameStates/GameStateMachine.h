#pragma once
// The game's state machine: exactly three states, the current one left before the next is entered.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Object.h"
#include "game/Infrastructure/GameStates/IState.h"

namespace Infrastructure {
class SceneEntryPoint;
namespace Services {
class ServiceLocator;
}
}  // namespace Infrastructure

namespace Infrastructure::GameStates {

class GameStateMachine {
 public:
  GameStateMachine(Engine::Ptr<Services::ServiceLocator> serviceLocator, Engine::Ptr<SceneEntryPoint> bootSceneEntryPoint);
  ~GameStateMachine();
  GameStateMachine(const GameStateMachine&) = delete;
  GameStateMachine& operator=(const GameStateMachine&) = delete;

  template <class TState>
  TState* Enter() {
    TState* state = ChangeState<TState>();
    state->Enter();
    return state;
  }
  template <class TState, class TAttachment>
  TState* Enter(TAttachment attachment) {
    TState* state = ChangeState<TState>();
    state->Enter(std::move(attachment));
    return state;
  }

  template <class TState>
  TState* GetState() const {
    auto it = states.find(typeid(TState));
    return it == states.end() ? nullptr : static_cast<TState*>(it->second.get());
  }

  IExitableState* CurrentState() const { return currentState; }
  template <class TState>
  bool IsIn() const {
    return currentState != nullptr && currentState == GetState<TState>();
  }

  std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> states;
  IExitableState* currentState = nullptr;

 private:
  template <class TState>
  TState* ChangeState() {
    if (currentState) currentState->Exit();
    TState* state = GetState<TState>();
    currentState = state;
    return state;
  }
};

}  // namespace Infrastructure::GameStates
