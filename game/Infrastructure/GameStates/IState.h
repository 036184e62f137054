#pragma once
// The game's states: every state can be left; a state is entered plainly or with one attachment.

namespace Infrastructure::GameStates {

class IExitableState {
 public:
  virtual ~IExitableState() = default;
  virtual void Exit() = 0;
};

// IState<> is entered without an argument; IState<TAttachment> with one.
template <class TAttachment = void>
class IState : public IExitableState {
 public:
  virtual void Enter(TAttachment attachment) = 0;
};

template <>
class IState<void> : public IExitableState {
 public:
  virtual void Enter() = 0;
};

}  // namespace Infrastructure::GameStates
