#pragma once
// The common ground of step kinds: the kind's own completion event, and nothing to do in every
// operation the kind does not override.
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem {

class BasicTask : public TaskBase {
 public:
  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override {}
  void StartTask() override {}
  void CompleteTask() override {}
  void CompleteTaskImmediately() override {}
  void ManualOnDestroy() override {}

 protected:
  void RaiseComplete() { onComplete_.Invoke(this); }

 private:
  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem
