#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"

#include "engine/core/GameObject.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskService.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/UI/BattlePass/BattlePassWindows.h"
#include "game/Core/UI/BattlePass/BattlePass_TaskUI.h"
#include "game/Core/UI/BattlePass/BattlePass_UI.h"
#include "game/Core/UI/BattlePass/BattlePass_OpenButton.h"
#include "game/Core/UI/BattlePass/BattlePass_TasksOpenButton.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Providers {

using ::Core::BattlePass::BattlePass_Service;
using ::Core::BattlePass::Tasks::BattlePass_TaskService;
using ::Core::UI::BattlePass::BattlePass_OfferUI;
using ::Core::UI::BattlePass::BattlePass_OpenButton;
using ::Core::UI::BattlePass::BattlePass_TaskUI;
using ::Core::UI::BattlePass::BattlePass_TasksOpenButton;
using ::Core::UI::BattlePass::BattlePass_UI;
using ::Infrastructure::Services::Service;

namespace {
bool HasAlertStatus() {
  auto* service = Service::Find<BattlePass_Service>();
  return service && service->HasAlertStatus();
}
}  // namespace

BattlePassUIProvider::~BattlePassUIProvider() {
  if (Instance == this) Instance = nullptr;
}

// ---- the task controller ----

// The task service asks once, when it is created.
void BattlePassUIProvider::CreateTaskController() {
  if (!Instance) return;
  if (!Instance->battlePass_TaskControllerPrefab) return;
  auto controller = Engine::Instantiate<::Core::TaskSystem::TaskController>(Instance->battlePass_TaskControllerPrefab);
  if (!controller) return;
  Instance->spawnedBattlePassTaskController = controller;
  controller->ManualAwake();
  controller->ManualStart();
}

// ---- the pass screen ----

void BattlePassUIProvider::InitPassUI() {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedBattlePassMainUI) self.spawnedBattlePassMainUI = SpawnWindow<BattlePass_UI>(self.battlePass_UIPrefab, self.generalOrder);
  if (self.spawnedBattlePassMainUI) self.spawnedBattlePassMainUI->Init();
}

// Without a screen nothing is queued: an entry nobody can show would hold the chain, and with no
// screen the hide that clears it does nothing.
void BattlePassUIProvider::ShowPassUI() {
  if (!Instance || !Instance->spawnedBattlePassMainUI) return;
  auto* self = Instance;
  self->InvokeAddToChain(
      0.0f, &self->battlePass_UIPrefab,
      [self] {
        if (self->spawnedBattlePassMainUI) self->spawnedBattlePassMainUI->Show();
        OnPassShow.Invoke();
        self->OnShow();
      },
      [self] {
        if (self->spawnedBattlePassMainUI) self->spawnedBattlePassMainUI->Interrupted();
      },
      nullptr);
}

void BattlePassUIProvider::FirstShowPassUI() {
  if (Instance && Instance->spawnedBattlePassMainUI) Instance->spawnedBattlePassMainUI->FirstShow();
}

// The screen stays for the next show.
void BattlePassUIProvider::HidePassUI() {
  if (!Instance || !Instance->spawnedBattlePassMainUI) return;
  auto& self = *Instance;
  self.spawnedBattlePassMainUI->Hide();
  OnPassHide.Invoke();
  if (HasAlertStatus())
    ShowLevelCompleteAlert();
  else
    HideLevelCompleteAlert();
  self.OnHide();
  self.InvokeClearFromChain(&self.battlePass_UIPrefab);
}

void BattlePassUIProvider::RequestReward(const ::Core::BattlePass::BattlePass_RewardRequestData& request) {
  OnRewardRequest.Invoke(request);
}

// ---- the tasks window ----

void BattlePassUIProvider::InitTaskUI() {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedBattlePassTaskUI)
    self.spawnedBattlePassTaskUI = SpawnWindow<BattlePass_TaskUI>(self.battlePass_TaskUIUIPrefab, self.generalOrder);
  if (self.spawnedBattlePassTaskUI) self.spawnedBattlePassTaskUI->Init();
}

void BattlePassUIProvider::ShowTaskUI() {
  if (!Instance || !Instance->spawnedBattlePassTaskUI) return;
  auto* self = Instance;
  self->InvokeAddToChain(
      0.0f, &self->battlePass_TaskUIUIPrefab,
      [self] {
        self->OnShow();
        if (self->spawnedBattlePassTaskUI) self->spawnedBattlePassTaskUI->Show();
        OnTasksShow.Invoke();
      },
      [self] {
        if (self->spawnedBattlePassTaskUI) self->spawnedBattlePassTaskUI->Interrupted();
      },
      nullptr);
}

// The window goes at the end of its fade-out and the blocks with it; the events and the chain do
// not wait for the fade.
void BattlePassUIProvider::HideTaskUI() {
  if (!Instance || !Instance->spawnedBattlePassTaskUI) return;
  auto* self = Instance;
  Engine::Ptr<BattlePass_TaskUI> window = self->spawnedBattlePassTaskUI;
  window->Hide([self, window] {
    Despawn(self->spawnedBattlePassTaskUI, window.get());
    self->OnHide();
  });
  OnTasksHide.Invoke();
  self->InvokeClearFromChain(&self->battlePass_TaskUIUIPrefab);
}

void BattlePassUIProvider::TaskUI_Refresh() { OnTasksRefresh.Invoke(); }

void BattlePassUIProvider::TaskUI_AllTaskComplete(int bonusAmount) { OnTaskCompleteBonusShow.Invoke(bonusAmount); }

// ---- the offer window ----

void BattlePassUIProvider::InitOfferUI(BattlePassType passType) {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedBattlePassOfferUI)
    self.spawnedBattlePassOfferUI = SpawnWindow<BattlePass_OfferUI>(self.battlePass_OfferUIPrefab, self.generalOrder);
  if (self.spawnedBattlePassOfferUI) self.spawnedBattlePassOfferUI->Init(passType);
}

// Without a window nothing blocks: no hide would ever give the blocks back.
void BattlePassUIProvider::ShowOfferUI(BattlePassType passType) {
  if (!Instance || !Instance->spawnedBattlePassOfferUI) return;
  Instance->OnShow();
  Instance->spawnedBattlePassOfferUI->Show();
  OnOfferShow.Invoke(passType);
}

// A window that is not displayed ignores the hide and keeps its blocks and its place; the event
// and the clear still go out.
void BattlePassUIProvider::HideOfferUI(BattlePassType passType) {
  if (!Instance || !Instance->spawnedBattlePassOfferUI) return;
  auto* self = Instance;
  Engine::Ptr<BattlePass_OfferUI> window = self->spawnedBattlePassOfferUI;
  window->Hide([self, window] {
    self->OnHide();
    Despawn(self->spawnedBattlePassOfferUI, window.get());
  });
  OnOfferHide.Invoke(passType);
  self->InvokeClearFromChain(&self->battlePass_OfferUIPrefab);
}

// ---- the HUD buttons ----

void BattlePassUIProvider::ShowPassButton() {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedBattlePassOpenButton)
    self.spawnedBattlePassOpenButton = SpawnOnScreen<BattlePass_OpenButton>(self.battlePass_OpenButtonPrefab);
  if (!self.spawnedBattlePassOpenButton) return;
  self.spawnedBattlePassOpenButton->SetProgressValue();
  self.spawnedBattlePassOpenButton->SetLevelText();
  self.spawnedBattlePassOpenButton->Show(false);
  if (HasAlertStatus()) ShowLevelCompleteAlert();
}

void BattlePassUIProvider::HidePassButton() {
  if (!Instance || !Instance->spawnedBattlePassOpenButton) return;
  Instance->spawnedBattlePassOpenButton->Hide();
  Despawn(Instance->spawnedBattlePassOpenButton, Instance->spawnedBattlePassOpenButton.get());
}

void BattlePassUIProvider::ShowTasksButton() {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedBattlePassTasksOpenButton)
    self.spawnedBattlePassTasksOpenButton =
        SpawnOnScreen<BattlePass_TasksOpenButton>(self.battlePass_TasksOpenButtonPrefab);
  if (!self.spawnedBattlePassTasksOpenButton) return;
  self.spawnedBattlePassTasksOpenButton->Show();
  if (auto* tasks = Service::Find<BattlePass_TaskService>()) tasks->CheckAlertStatus();
}

void BattlePassUIProvider::HideTasksButton() {
  if (!Instance || !Instance->spawnedBattlePassTasksOpenButton) return;
  Instance->spawnedBattlePassTasksOpenButton->Hide();
  Despawn(Instance->spawnedBattlePassTasksOpenButton, Instance->spawnedBattlePassTasksOpenButton.get());
}

void BattlePassUIProvider::ShowTasksButtonAlert() {
  if (Instance && Instance->spawnedBattlePassTasksOpenButton && Instance->spawnedBattlePassTasksOpenButton->alert)
    Instance->spawnedBattlePassTasksOpenButton->alert->SetActive(true);
}

void BattlePassUIProvider::HideTasksButtonAlert() {
  if (Instance && Instance->spawnedBattlePassTasksOpenButton && Instance->spawnedBattlePassTasksOpenButton->alert)
    Instance->spawnedBattlePassTasksOpenButton->alert->SetActive(false);
}

// ---- the level-complete alert ----

void BattlePassUIProvider::ShowLevelCompleteAlert() {
  ShowPassButtonAlert();
  ShowTaskUIAlert();
  IsPassAlertEnabled = true;
}

void BattlePassUIProvider::HideLevelCompleteAlert() {
  HidePassButtonAlert();
  HideTaskUIAlert();
  IsPassAlertEnabled = false;
}

void BattlePassUIProvider::ShowPassButtonAlert() {
  if (!Instance || !Instance->spawnedBattlePassOpenButton) return;
  auto& button = *Instance->spawnedBattlePassOpenButton;
  if (button.rays) button.rays->SetActive(true);
  if (button.alert) button.alert->SetActive(true);
}

void BattlePassUIProvider::HidePassButtonAlert() {
  if (!Instance || !Instance->spawnedBattlePassOpenButton) return;
  auto& button = *Instance->spawnedBattlePassOpenButton;
  if (button.alert) button.alert->SetActive(false);
  if (button.rays) button.rays->SetActive(false);
}

void BattlePassUIProvider::ShowTaskUIAlert() {
  if (Instance && Instance->spawnedBattlePassTaskUI) Instance->spawnedBattlePassTaskUI->ShowAlert();
}

void BattlePassUIProvider::HideTaskUIAlert() {
  if (Instance && Instance->spawnedBattlePassTaskUI) Instance->spawnedBattlePassTaskUI->HideAlert();
}

}  // namespace Core::UI::Providers
