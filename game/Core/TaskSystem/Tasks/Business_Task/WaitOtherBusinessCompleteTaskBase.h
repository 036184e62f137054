#pragma once
// The routine both waits for another business share: pick the business, then test once a frame,
// from the start call on, whether it is in the saved completed businesses. No business to wait
// for completes at once.
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::TaskSystem::Tasks {

class WaitOtherBusinessCompleteTaskBase : public BasicTask {
 public:
  ::Infrastructure::Services::GlobalData* globalData = nullptr;

  void Init() override;
  void StartTask() override;
  // The list is gone: a later test must not complete the step.
  void ManualOnDestroy() override;

 protected:
  virtual ::Core::Businesses::BusinessData* BusinessToWait() const = 0;

 private:
  Engine::Routine WaitBusinessComplete();

  Engine::RoutineHandle waitRoutine;
};

}  // namespace Core::TaskSystem::Tasks
