#pragma once
// A precondition a tutorial step waits for before it starts. It raises OnComplete once it holds
// after having been asked while it did not.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Core::TaskSystem {

class TaskRequirement : public Engine::Behaviour {
 public:
  virtual Engine::Event<TaskRequirement*>& OnComplete() = 0;
  virtual bool IsRequirementCompleted() = 0;
};

}  // namespace Core::TaskSystem
