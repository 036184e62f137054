#pragma once
// The steps of the season pass's introduction: wait for the chosen spend area, start the season,
// wait, show the buttons, present the pass (or let the player open it), show the season's steps
// tutorial and the tasks window. Each step's immediate completion puts the world into the state
// the step leaves behind, for runs after it was done.
#include <memory>

#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Helpers/Timer/Timer.h"

namespace Core::BattlePass {
class BattlePass_Service;
class BattlePass_RemoteData;
}  // namespace Core::BattlePass
namespace Core::BattlePass::Tasks {
class BattlePass_TaskService;
}

namespace Core::BattlePass::Introduction {

// The record a spend area saves under its id; read here, never written.
using SpendAreaSaveData = ::Core::Businesses::SpendArea::SaveData;

class BattlePass_WaitSpendAreaCompleteTask : public ::Core::TaskSystem::BasicTask {
 public:
  Engine::Ptr<::Core::Businesses::SpendAreaData> needSpendAreaData;
  SpendAreaSaveData needSpendAreaSaveData;

  void Init() override;
  void StartTask() override;
  void CompleteTaskImmediately() override;
  void ManualOnDestroy() override;

 private:
  static bool IsComplete(const ::Core::Businesses::SpendAreaData& area, const SpendAreaSaveData& save);
  void SpendArea_OnComplete(::Core::Businesses::SpendArea* area);
  BattlePass_Service* passService_ = nullptr;
  const BattlePass_RemoteData* remoteData_ = nullptr;
  bool subscribed_ = false;
};

class BattlePass_StartEventTask : public ::Core::TaskSystem::BasicTask {
 public:
  void StartTask() override;
};

class BattlePass_WaitShowDelayTask : public ::Core::TaskSystem::BasicTask {
 public:
  std::unique_ptr<::Core::Helpers::Timer> timer;

  void StartTask() override;
  void ManualOnDestroy() override;

 protected:
  void OnDestroy() override { ManualOnDestroy(); }
};

class BattlePass_ShowButtonTask : public ::Core::TaskSystem::BasicTask {
 public:
  void StartTask() override;
  void CompleteTaskImmediately() override;
};

class BattlePass_ShowContentFirstTimeTask : public ::Core::TaskSystem::BasicTask {
 public:
  std::unique_ptr<::Core::Helpers::Timer> timer;

  bool IsCompletedOnStart() const { return isCompletedOnStart_; }
  void StartTask() override;
  void CompleteTaskImmediately() override { isCompletedOnStart_ = true; }
  void ManualOnDestroy() override;

 protected:
  void OnDestroy() override { ManualOnDestroy(); }

 private:
  void OnPassShow();
  void Timer_OnComplete();
  bool isCompletedOnStart_ = false;
};

class BattlePass_WaitHideContentTask : public ::Core::TaskSystem::BasicTask {
 public:
  Engine::Ptr<BattlePass_ShowContentFirstTimeTask> showContentFirstTimeTask;

  void StartTask() override;
  void ManualOnDestroy() override;

 private:
  void OnPassHide();
};

class BattlePass_ShowStepsTutorialTask : public ::Core::TaskSystem::BasicTask {
 public:
  void StartTask() override;
};

class BattlePass_WaitStepsTutorialHideTask : public ::Core::TaskSystem::BasicTask {
 public:
  void StartTask() override;
  void ManualOnDestroy() override;

 private:
  void StepsTutorial_OnHide();
};

class BattlePass_ShowTasksButtonTask : public ::Core::TaskSystem::BasicTask {
 public:
  void Init() override;
  void StartTask() override;
  void CompleteTaskImmediately() override;

 private:
  Tasks::BattlePass_TaskService* taskService_ = nullptr;
};

class BattlePass_HideTasksButtonTask : public ::Core::TaskSystem::BasicTask {
 public:
  void StartTask() override;
  void CompleteTaskImmediately() override;
};

class BattlePass_ShowTasksUITask : public ::Core::TaskSystem::BasicTask {
 public:
  void StartTask() override;
};

class BattlePass_HideButtonTask : public ::Core::TaskSystem::BasicTask {
 public:
  void StartTask() override;
  void CompleteTaskImmediately() override;
};

}  // namespace Core::BattlePass::Introduction
