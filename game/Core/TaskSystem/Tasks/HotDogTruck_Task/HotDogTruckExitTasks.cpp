#include "game/Core/TaskSystem/Tasks/HotDogTruck_Task/HotDogTruckExitTasks.h"

#include "engine/core/Log.h"
#include "game/Core/DoorsSystem/OneSideRotateDoor.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"

using ::Infrastructure::Services::UserExperienceData;

void HotDogTruckLockExitTask::Init() {
  if (!UserExperienceData::isHotDogTruckExitLockerEnabled() && locker) locker->SetActive(false);
}

void HotDogTruckLockExitTask::StartTask() {
  Lock();
  RaiseComplete();
}

void HotDogTruckLockExitTask::Lock() {
  if (!UserExperienceData::isHotDogTruckExitLockerEnabled()) return;
  if (locker)
    locker->SetActive(true);
  else
    Engine::Log::Warning("HotDogTruckLockExitTask \"" + gameObject()->name() + "\" has no locker; the exit stays open.");
}

namespace Core::TaskSystem::Tasks::HotDogTruckTask {

void HotDogTruckUnlockExitTask::StartTask() {
  Unlock();
  RaiseComplete();
}

void HotDogTruckUnlockExitTask::Unlock() {
  if (!UserExperienceData::isHotDogTruckExitLockerEnabled()) return;
  if (oneSideRotateDoor)
    oneSideRotateDoor->Open(nullptr);
  else
    Engine::Log::Warning("HotDogTruckUnlockExitTask \"" + gameObject()->name() + "\" has no door to open.");
}

}  // namespace Core::TaskSystem::Tasks::HotDogTruckTask
