#pragma once
// One thing a customer is doing (walking to a slot, waiting). The task manager holds at most one.

namespace Core::Characters::Actors {

class IActorTask {
 public:
  virtual ~IActorTask() = default;
  virtual void StopTask() = 0;
};

}  // namespace Core::Characters::Actors
