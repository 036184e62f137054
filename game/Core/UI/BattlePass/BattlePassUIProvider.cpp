#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskService.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/UI/BattlePass/BattlePassWindows.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Providers {

using ::Core::BattlePass::BattlePass_Service;
using ::Core::BattlePass::Tasks::BattlePass_TaskService;
using ::Core::UI::BattlePass::BattlePassButtonUI;
using ::Core::UI::BattlePass::BattlePassOfferUI;
using ::Core::UI::BattlePass::BattlePassTasksUI;
using ::Core::UI::BattlePass::BattlePassUI;
using ::Infrastructure::Services::Service;

BattlePassUIProvider::~BattlePassUIProvider() {
  if (Instance == this) Instance = nullptr;
}

template <class T>
Engine::Ptr<T> BattlePassUIProvider::Spawn(const Engine::Template& prefab, const char* what) {
  auto object = Engine::Instantiate(prefab);
  Engine::Ptr<T> window = object ? object->GetComponent<T>() : Engine::Ptr<T>();
  if (!window) {
    Engine::Log::Error(std::string("BattlePassUIProvider has no ") + what + " template; the window is not made.");
    if (object) Engine::Object::Destroy(object.get());
    return {};
  }
  window->Hide();
  UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(window.get()));
  return window;
}

Engine::Ptr<BattlePassButtonUI> BattlePassUIProvider::SpawnButton(const Engine::Template& prefab, bool pass) {
  auto object = Engine::Instantiate(prefab);
  Engine::Ptr<BattlePassButtonUI> button = object ? object->GetComponent<BattlePassButtonUI>() : Engine::Ptr<BattlePassButtonUI>();
  if (!button) {
    Engine::Log::Error("BattlePassUIProvider has no button template; the button is not made.");
    if (object) Engine::Object::Destroy(object.get());
    return {};
  }
  button->Bind(pass ? std::function<void()>([] { ShowPassUI(); }) : std::function<void()>([] { ShowTaskUI(); }));
  return button;
}

// ---- the pass window ----

void BattlePassUIProvider::InitPassUI() {
  auto* service = Service::Find<BattlePass_Service>();
  if (!Instance || !service) return;
  auto& self = *Instance;
  if (!self.spawnedPassUI) self.spawnedPassUI = self.Spawn<BattlePassUI>(self.passUIPrefab, "pass window");
  if (self.spawnedPassUI) self.spawnedPassUI->Init(*service);
}

void BattlePassUIProvider::ShowPassUI() {
  if (!Instance || !Instance->spawnedPassUI) return;
  auto* self = Instance;
  if (auto* service = Service::Find<BattlePass_Service>()) self->spawnedPassUI->RefreshCells(*service);
  self->QueueWindow(&self->passUIPrefab, kPassOrder, self->spawnedPassUI, [self] {
    self->OnShow();
    OnPassShow.Invoke();
  });
}

void BattlePassUIProvider::HidePassUI() {
  if (!Instance || !Instance->spawnedPassUI) return;
  auto& self = *Instance;
  const bool wasShown = self.spawnedPassUI->IsShown();
  self.spawnedPassUI->Hide();
  self.clearFromChain_.Invoke(&self.passUIPrefab);
  if (wasShown) {
    self.OnHide();
    OnPassHide.Invoke();
    self.continueChain_.Invoke(&self);
  }
  if (self.spawnedPassButton) {
    auto* service = Service::Find<BattlePass_Service>();
    self.spawnedPassButton->SetLevelCompleteAlert(service && service->HasAlertStatus());
  }
}

void BattlePassUIProvider::FirstShowPassUI() {
  if (Instance && Instance->spawnedPassUI) Instance->spawnedPassUI->FirstShow();
}

void BattlePassUIProvider::ShowPassButton() {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedPassButton) self.spawnedPassButton = self.SpawnButton(self.passButtonPrefab, true);
  if (self.spawnedPassButton) self.spawnedPassButton->Show();
}

void BattlePassUIProvider::HidePassButton() {
  if (Instance && Instance->spawnedPassButton) Instance->spawnedPassButton->Hide();
}

void BattlePassUIProvider::ShowPassButtonAlert() {
  if (Instance && Instance->spawnedPassButton) Instance->spawnedPassButton->SetAlert(true);
}

void BattlePassUIProvider::ShowLevelCompleteAlert() {
  if (Instance && Instance->spawnedPassButton) Instance->spawnedPassButton->SetLevelCompleteAlert(true);
}

// ---- the tasks window ----

void BattlePassUIProvider::InitTaskUI() {
  auto* tasks = Service::Find<BattlePass_TaskService>();
  if (!Instance || !tasks) return;
  auto& self = *Instance;
  if (!self.spawnedTasksUI) self.spawnedTasksUI = self.Spawn<BattlePassTasksUI>(self.tasksUIPrefab, "tasks window");
  if (self.spawnedTasksUI) self.spawnedTasksUI->Init(tasks->CurrentTasks());
}

void BattlePassUIProvider::ShowTaskUI() {
  if (!Instance || !Instance->spawnedTasksUI) return;
  auto* self = Instance;
  self->QueueWindow(&self->tasksUIPrefab, kTasksOrder, self->spawnedTasksUI, [self] {
    self->OnShow();
    OnTasksShow.Invoke();
  });
}

void BattlePassUIProvider::HideTaskUI() {
  if (!Instance || !Instance->spawnedTasksUI) return;
  auto& self = *Instance;
  const bool wasShown = self.spawnedTasksUI->IsShown();
  self.spawnedTasksUI->Hide();
  self.clearFromChain_.Invoke(&self.tasksUIPrefab);
  if (wasShown) {
    self.OnHide();
    OnTasksHide.Invoke();
    self.continueChain_.Invoke(&self);
  }
}

void BattlePassUIProvider::ShowTasksButton() {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedTasksButton) self.spawnedTasksButton = self.SpawnButton(self.tasksButtonPrefab, false);
  if (self.spawnedTasksButton) self.spawnedTasksButton->Show();
  if (auto* tasks = Service::Find<BattlePass_TaskService>()) tasks->CheckAlertStatus();
}

void BattlePassUIProvider::HideTasksButton() {
  if (Instance && Instance->spawnedTasksButton) Instance->spawnedTasksButton->Hide();
}

void BattlePassUIProvider::ShowTasksButtonAlert() {
  if (Instance && Instance->spawnedTasksButton) Instance->spawnedTasksButton->SetAlert(true);
}

void BattlePassUIProvider::HideTasksButtonAlert() {
  if (Instance && Instance->spawnedTasksButton) Instance->spawnedTasksButton->SetAlert(false);
}

void BattlePassUIProvider::TaskUI_AllTaskComplete(int bonus) {
  if (Instance && Instance->spawnedTasksUI) Instance->spawnedTasksUI->ShowBonus(bonus);
  OnTaskCompleteBonusShow.Invoke(bonus);
}

// ---- the offer windows ----

void BattlePassUIProvider::InitOfferUI(BattlePassType type) {
  if (!Instance) return;
  auto& self = *Instance;
  auto& window = self.spawnedOffers[type];
  if (!window) window = self.Spawn<BattlePassOfferUI>(self.offerUIPrefab, "offer window");
  if (window) window->Init(type);
}

void BattlePassUIProvider::ShowOfferUI(BattlePassType type) {
  if (!Instance) return;
  auto it = Instance->spawnedOffers.find(type);
  if (it == Instance->spawnedOffers.end() || !it->second) return;
  Instance->OnShow();
  it->second->Show();
  OnOfferShow.Invoke(type);
}

void BattlePassUIProvider::HideOfferUI(BattlePassType type) {
  if (!Instance) return;
  if (type != BattlePassType::None) {
    Instance->HideOffer(type);
    return;
  }
  for (auto& [offerType, window] : Instance->spawnedOffers) Instance->HideOffer(offerType);
}

void BattlePassUIProvider::HideOffer(BattlePassType type) {
  auto it = spawnedOffers.find(type);
  if (it == spawnedOffers.end() || !it->second || !it->second->IsShown()) return;
  it->second->Hide();
  OnHide();
  OnOfferHide.Invoke(type);
}

// ---- the introduction and the claims ----

void BattlePassUIProvider::CreateTaskController() {
  if (!Instance || Instance->spawnedTaskController || !Instance->taskControllerPrefab) return;
  auto object = Engine::Instantiate(Instance->taskControllerPrefab);
  auto controller = object ? object->GetComponent<::Core::TaskSystem::TaskController>() : nullptr;
  if (!controller) {
    Engine::Log::Error("BattlePassUIProvider: the introduction template has no TaskController.");
    if (object) Engine::Object::Destroy(object.get());
    return;
  }
  Instance->spawnedTaskController = object;
  controller->ManualAwake();
  controller->ManualStart();
}

void BattlePassUIProvider::RequestReward(const ::Core::BattlePass::BattlePass_RewardRequestData& request) {
  OnRewardRequest.Invoke(request);
}

}  // namespace Core::UI::Providers
