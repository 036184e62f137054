#pragma once
// One step of a tutorial list. A controller initialises every step at wake-up, then either
// completes a step immediately (already done in an earlier run, or flagged for fast completion) or
// starts it once its requirements hold and completes it when it raises OnComplete. Steps never
// save themselves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/TaskSystem/TaskRequirement.h"

namespace Core::TaskSystem {

class TaskBase : public Engine::Behaviour {
 public:
  // The requirement components on the step's object and its children (filled by OnValidate).
  std::vector<Engine::Ptr<TaskRequirement>> requirementsToStartTask;
  bool disableSaves = false;
  Engine::Event<TaskBase*> OnNeedFastComplete;

  // Each kind holds its own event.
  virtual Engine::Event<TaskBase*>& OnComplete() = 0;
  // Authoring-time check; the base collects the requirements.
  virtual void OnValidate();
  virtual void Init() = 0;
  virtual void StartTask() = 0;
  virtual void CompleteTask() = 0;
  virtual void CompleteTaskImmediately() = 0;
  virtual void ManualOnDestroy() = 0;
  virtual void SetNeedFastComplete();
  virtual void SendNeedFastComplete();

  bool IsNeedFastComplete() const { return isNeedFastComplete; }
  // Hands out the requirements that do not hold; true when there are none.
  bool IsPossibleToStartTask(std::vector<TaskRequirement*>& uncompletedRequirements);

 private:
  bool isNeedFastComplete = false;
};

}  // namespace Core::TaskSystem
