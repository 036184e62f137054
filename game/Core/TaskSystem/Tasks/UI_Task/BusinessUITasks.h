#pragma once
// Steps that drive the on-screen business-task panel: show a task, set the world point its show
// button leads to, and wait until the player presses that button (or, when asked, a time runs out).
#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TaskSystem/BusinessTaskData.h"
#include "game/Core/TaskSystem/Tasks/Helicopter_Task/HelicopterPadTarget.h"

namespace Core::TaskSystem::Tasks {

class ShowBusinessUITask : public BasicTask {
 public:
  Engine::Ptr<BusinessTaskData> businessTask;
  void StartTask() override;
};

class SetTargetBusinessUITask : public BasicTask {
 public:
  Engine::Ptr<Engine::Transform> target;
  void StartTask() override;

 protected:
  virtual Engine::Transform* Target() const { return target.get(); }
};

// Leads to a helicopter pad's boarding area, the pad found by id when the list wakes.
class SetHelicopterTargetBusinessUITask : public SetTargetBusinessUITask, public HelicopterPadTarget {
 public:
  void Init() override { FindPad(); }

 protected:
  Engine::Transform* Target() const override { return BoardingArea(); }
};

class WaitBusinessTaskNotifyTask : public BasicTask {
 public:
  bool isCompleteByTime = false;
  // Real seconds: the time-out ignores the game's time scale.
  float timeInSeconds = 0.0f;
  Engine::Tweening::Tween delayedTween;

  void StartTask() override;
  void ManualOnDestroy() override;

 private:
  void BusinessTaskUIProvider_OnBusinessTaskUIShowButtonClicked();
  void Unsubscribe();
  bool isWaiting = false;
};

}  // namespace Core::TaskSystem::Tasks
