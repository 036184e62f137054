#include "game/Core/UI/UIProvider/ManagerUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerOfferUI.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorkTimerUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

using ::Core::UI::Managers::ManagerOfferUI;
using ::Core::UI::Managers::ManagerWorkTimerUI;

ManagerUIProvider::~ManagerUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void ManagerUIProvider::Init(SelectedCallback onSelectedCallback, ::ManagerData* managerData,
                             ::Core::ConsumableItems::ManagerConsumableItem* manager_ConsumableItem, bool isFree) {
  if (!Instance) {
    Engine::Log::Warning("ManagerUIProvider is not awake; the manager offer is not shown.");
    return;
  }
  Instance->InternalInit(std::move(onSelectedCallback), managerData, manager_ConsumableItem, isFree);
}

void ManagerUIProvider::Show() {
  if (Instance) Instance->InternalShow();
}

void ManagerUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void ManagerUIProvider::ShowTimer(::Core::Helpers::Timer* timer, std::function<void()> onTimerEndCallback) {
  if (Instance) Instance->InternalShowTimer(timer, std::move(onTimerEndCallback));
}

void ManagerUIProvider::HideTimer() {
  if (Instance && Instance->spawnedManagerWorkTimerUI) Instance->spawnedManagerWorkTimerUI->HideTimer();
}

void ManagerUIProvider::HideAll() {
  if (Instance) Instance->InternalHideAll();
}

bool ManagerUIProvider::SpawnOffer() {
  if (spawnedmanagerOfferUi) return true;
  spawnedmanagerOfferUi = Engine::Instantiate<ManagerOfferUI>(managerOfferUIPrefab);
  if (!spawnedmanagerOfferUi) {
    Engine::Log::Error("ManagerUIProvider has no offer window template; the manager offer is not shown.");
    return false;
  }
  spawnedmanagerOfferUi->ManualAwake();
  UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(spawnedmanagerOfferUi.get()));
  return true;
}

bool ManagerUIProvider::SpawnTimer() {
  if (spawnedManagerWorkTimerUI) return true;
  spawnedManagerWorkTimerUI = Engine::Instantiate<ManagerWorkTimerUI>(managerWorkTimerUIPrefab);
  if (!spawnedManagerWorkTimerUI) {
    Engine::Log::Error("ManagerUIProvider has no work timer template; the manager's countdown is not shown.");
    return false;
  }
  spawnedManagerWorkTimerUI->ManualAwake();
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(spawnedManagerWorkTimerUI.get()));
  return true;
}

void ManagerUIProvider::InternalInit(SelectedCallback onSelectedCallback, ::ManagerData* managerData,
                                     ::Core::ConsumableItems::ManagerConsumableItem* manager_ConsumableItem,
                                     bool isFree) {
  SpawnTimer();
  if (SpawnOffer()) spawnedmanagerOfferUi->Init(std::move(onSelectedCallback), managerData, manager_ConsumableItem, isFree);
}

void ManagerUIProvider::InternalShow() {
  if (!SpawnOffer()) return;
  QueueWindow(&managerOfferUIPrefab, kInternalOrder, spawnedmanagerOfferUi);
  OnOfferUIShow.Invoke();
}

void ManagerUIProvider::InternalHide() {
  if (!spawnedmanagerOfferUi) return;
  spawnedmanagerOfferUi->Hide();
  clearFromChain_.Invoke(&managerOfferUIPrefab);
  OnOfferUIHide.Invoke();
}

void ManagerUIProvider::InternalShowTimer(::Core::Helpers::Timer* timer, std::function<void()> onTimerEndCallback) {
  if (SpawnTimer()) spawnedManagerWorkTimerUI->ShowTimer(timer, std::move(onTimerEndCallback));
}

void ManagerUIProvider::InternalHideAll() {
  InternalHide();
  HideTimer();
  if (auto window = spawnedmanagerOfferUi) {
    spawnedmanagerOfferUi = {};
    UIRoot::UnregisterUI(static_cast<IUIElement*>(static_cast<Foundation::IConfigurableUIElement*>(window.get())));
    Engine::Object::Destroy(window->gameObject());
  }
  if (auto timer = spawnedManagerWorkTimerUI) {
    spawnedManagerWorkTimerUI = {};
    UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(timer.get()));
    Engine::Object::Destroy(timer->gameObject());
  }
}

}  // namespace Core::UI::Providers
