#pragma once
// The hot-dog truck's exit lock: with the experience flag on, a locker blocks the location's exit
// until the business is done and the unlock step opens the exit door; with it off, the locker is
// taken away at wake-up and both steps change nothing. A resumed list restores both.
#include "engine/core/GameObject.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::DoorsSystem {
class OneSideRotateDoor;
}

class HotDogTruckLockExitTask : public ::Core::TaskSystem::BasicTask {
 public:
  Engine::Ptr<Engine::GameObject> locker;
  void Init() override;
  void StartTask() override;
  void CompleteTaskImmediately() override { Lock(); }

 private:
  void Lock();
};

namespace Core::TaskSystem::Tasks::HotDogTruckTask {

class HotDogTruckUnlockExitTask : public BasicTask {
 public:
  Engine::Ptr<::Core::DoorsSystem::OneSideRotateDoor> oneSideRotateDoor;
  void StartTask() override;
  void CompleteTaskImmediately() override { Unlock(); }

 private:
  void Unlock();
};

}  // namespace Core::TaskSystem::Tasks::HotDogTruckTask
