#include "game/Core/BattlePass/Introduction/BattlePass_IntroductionTasks.h"

#include "engine/core/Log.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskService.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/UIProvider/StepsTutorialUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::BattlePass::Introduction {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::BattlePassUIProvider;
using ::Infrastructure::Services::Service;

// ---- the spend area ----

void BattlePass_WaitSpendAreaCompleteTask::Init() {
  passService_ = Service::Find<BattlePass_Service>();
  remoteData_ = passService_ ? &passService_->RemoteData() : nullptr;
}

bool BattlePass_WaitSpendAreaCompleteTask::IsComplete(const ::Core::Businesses::SpendAreaData& area,
                                                      const SpendAreaSaveData& save) {
  return save.spentValue >= area.openCost || (save.spentValue > 0 && !save.isEnabled);
}

void BattlePass_WaitSpendAreaCompleteTask::StartTask() {
  if (!passService_ || !remoteData_) {
    Engine::Log::Error("Something went wrong.. The battle pass introduction found no BattlePass_Service.");
    return;
  }
  const std::string& id = remoteData_->firstShowAfterSpendArea;
  needSpendAreaData = ::Core::Businesses::AllSpendAreaData::GetSpendAreaData(id);
  if (needSpendAreaData) {
    needSpendAreaSaveData = SaveLoadSystem::Load<SpendAreaSaveData>(id);
    if (IsComplete(*needSpendAreaData, needSpendAreaSaveData)) {
      passService_->SetFirstShowDelay(remoteData_->showAtStartDelayInSeconds);
      RaiseComplete();
      return;
    }
  } else {
    // An id no area has: the step waits as for an area not yet complete.
    Engine::Log::Error("Something went wrong.. The battle pass opens after spend area <" + id +
                       ">, which the game does not have; the introduction waits.");
  }
  passService_->SetFirstShowDelay(remoteData_->firstShowDelayInSeconds);
  if (!subscribed_) {
    subscribed_ = true;
    ::Core::Businesses::SpendArea::OnComplete_static.Add(this, &BattlePass_WaitSpendAreaCompleteTask::SpendArea_OnComplete);
  }
}

void BattlePass_WaitSpendAreaCompleteTask::SpendArea_OnComplete(::Core::Businesses::SpendArea* area) {
  if (!area || !remoteData_ || area->ID() != remoteData_->firstShowAfterSpendArea) return;
  ManualOnDestroy();
  RaiseComplete();
}

void BattlePass_WaitSpendAreaCompleteTask::CompleteTaskImmediately() {
  if (passService_) passService_->SetFirstShowDelay(passService_->RemoteData().showAtStartDelayInSeconds);
}

void BattlePass_WaitSpendAreaCompleteTask::ManualOnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  ::Core::Businesses::SpendArea::OnComplete_static.Remove(this, &BattlePass_WaitSpendAreaCompleteTask::SpendArea_OnComplete);
}

// ---- the season ----

void BattlePass_StartEventTask::StartTask() {
  auto* pass = Service::Find<BattlePass_Service>();
  // Switched off remotely: the introduction stops here for this run.
  if (!pass || !pass->RemoteData().isBattlePassEnabled) return;
  pass->StartEvent();
  RaiseComplete();
}

void BattlePass_WaitShowDelayTask::StartTask() {
  auto* pass = Service::Find<BattlePass_Service>();
  ManualOnDestroy();
  timer = std::make_unique<::Core::Helpers::Timer>(this);
  timer->OnComplete.Add(
      [this](::Core::Helpers::Timer*, Engine::TimeSpan) {
        timer->OnComplete.RemoveAll(this);
        RaiseComplete();
      },
      this);
  timer->Start(pass ? pass->FirstShowDelay() : 0);
}

void BattlePass_WaitShowDelayTask::ManualOnDestroy() {
  if (timer) timer->OnComplete.RemoveAll(this);
}

// ---- the buttons and windows ----

void BattlePass_ShowButtonTask::StartTask() {
  BattlePassUIProvider::ShowPassButton();
  BattlePassUIProvider::ShowPassButtonAlert();
  RaiseComplete();
}

void BattlePass_ShowButtonTask::CompleteTaskImmediately() {
  auto* pass = Service::Find<BattlePass_Service>();
  if (pass && pass->IsAvailable()) BattlePassUIProvider::ShowPassButton();
}

void BattlePass_ShowContentFirstTimeTask::StartTask() {
  auto* pass = Service::Find<BattlePass_Service>();
  ManualOnDestroy();
  timer = std::make_unique<::Core::Helpers::Timer>(this);
  timer->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { Timer_OnComplete(); }, this);
  BattlePassUIProvider::OnPassShow.Add(this, &BattlePass_ShowContentFirstTimeTask::OnPassShow);
  timer->Start(pass ? pass->RemoteData().waitPlayerOpenPassInSeconds : 0);
}

void BattlePass_ShowContentFirstTimeTask::OnPassShow() {
  ManualOnDestroy();
  if (timer) timer->Stop();
  BattlePassUIProvider::FirstShowPassUI();
  RaiseComplete();
}

void BattlePass_ShowContentFirstTimeTask::Timer_OnComplete() {
  ManualOnDestroy();
  BattlePassUIProvider::ShowPassUI();
  BattlePassUIProvider::FirstShowPassUI();
  RaiseComplete();
}

void BattlePass_ShowContentFirstTimeTask::ManualOnDestroy() {
  if (timer) timer->OnComplete.RemoveAll(this);
  BattlePassUIProvider::OnPassShow.Remove(this, &BattlePass_ShowContentFirstTimeTask::OnPassShow);
}

void BattlePass_WaitHideContentTask::StartTask() {
  if (showContentFirstTimeTask && showContentFirstTimeTask->IsCompletedOnStart()) {
    RaiseComplete();
    return;
  }
  BattlePassUIProvider::OnPassHide.Add(this, &BattlePass_WaitHideContentTask::OnPassHide);
}

void BattlePass_WaitHideContentTask::OnPassHide() {
  ManualOnDestroy();
  RaiseComplete();
}

void BattlePass_WaitHideContentTask::ManualOnDestroy() {
  BattlePassUIProvider::OnPassHide.Remove(this, &BattlePass_WaitHideContentTask::OnPassHide);
}

void BattlePass_ShowStepsTutorialTask::StartTask() {
  auto* pass = Service::Find<BattlePass_Service>();
  if (pass && pass->StepsTutorialData()) {
    ::Core::UI::Providers::StepsTutorialUIProvider::Init(*pass->StepsTutorialData());
    ::Core::UI::Providers::StepsTutorialUIProvider::Show();
  }
  RaiseComplete();
}

void BattlePass_WaitStepsTutorialHideTask::StartTask() {
  ::Core::UI::Providers::StepsTutorialUIProvider::StepsTutorial_Hide.Add(
      this, &BattlePass_WaitStepsTutorialHideTask::StepsTutorial_OnHide);
}

void BattlePass_WaitStepsTutorialHideTask::StepsTutorial_OnHide() {
  ManualOnDestroy();
  RaiseComplete();
}

void BattlePass_WaitStepsTutorialHideTask::ManualOnDestroy() {
  ::Core::UI::Providers::StepsTutorialUIProvider::StepsTutorial_Hide.Remove(
      this, &BattlePass_WaitStepsTutorialHideTask::StepsTutorial_OnHide);
}

void BattlePass_ShowTasksButtonTask::Init() { taskService_ = Service::Find<Tasks::BattlePass_TaskService>(); }

void BattlePass_ShowTasksButtonTask::StartTask() {
  BattlePassUIProvider::ShowTasksButton();
  RaiseComplete();
}

void BattlePass_ShowTasksButtonTask::CompleteTaskImmediately() {
  auto* pass = Service::Find<BattlePass_Service>();
  if (pass && pass->IsAvailable() && pass->CurrentLevel() < pass->MaxLevel()) BattlePassUIProvider::ShowTasksButton();
}

void BattlePass_HideTasksButtonTask::StartTask() {
  BattlePassUIProvider::HideTasksButton();
  RaiseComplete();
}

void BattlePass_HideTasksButtonTask::CompleteTaskImmediately() { BattlePassUIProvider::HideTasksButton(); }

void BattlePass_ShowTasksUITask::StartTask() {
  BattlePassUIProvider::ShowTaskUI();
  RaiseComplete();
}

void BattlePass_HideButtonTask::StartTask() {
  BattlePassUIProvider::HidePassButton();
  RaiseComplete();
}

void BattlePass_HideButtonTask::CompleteTaskImmediately() { BattlePassUIProvider::HidePassButton(); }

}  // namespace Core::BattlePass::Introduction
