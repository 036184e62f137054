/*
 * Builds the window for offline earnings, queues it and tears it down once it has closed.
 * Initialize makes or refills the window, Show queues it, and Hide lets go of it and destroys it
 * when its closing is done. A window is therefore used for one showing, and Initialize is needed
 * again before the next Show.
 */
#include "game/Core/UI/UIProvider/OfflineIncomeUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeData.h"
#include "game/Core/UI/OfflineIncome/OfflineIncomeUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

using ::Core::UI::OfflineIncome::OfflineIncomeUI;

OfflineIncomeUIProvider::~OfflineIncomeUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void OfflineIncomeUIProvider::Initialize(const ::Core::Offers::OfflineIncomeData& data) {
  if (!Instance) {
    Engine::Log::Warning("OfflineIncomeUIProvider is not awake; the offline income window is not made.");
    return;
  }
  auto& self = *Instance;
  if (!self.spawnedOfflineIncomeUI) {
    auto object = Engine::Instantiate(self.offlineIncomeUIPrefab);
    self.spawnedOfflineIncomeUI = object ? object->GetComponent<OfflineIncomeUI>() : Engine::Ptr<OfflineIncomeUI>();
    // This covers both a failed instantiation and a template without the component. In the second
    // case the object exists and is destroyed, so it does not linger in the scene.
    if (!self.spawnedOfflineIncomeUI) {
      Engine::Log::Error("OfflineIncomeUIProvider has no window template; the offline income window is not made.");
      if (object) Engine::Object::Destroy(object.get());
      return;
    }
    self.spawnedOfflineIncomeUI->ManualAwake();
    UIRoot::RegisterUI(self.generalOrder, static_cast<Foundation::IConfigurableUIElement*>(self.spawnedOfflineIncomeUI.get()));
  }
  // Runs for a new and a reused window alike, so a second call before Hide updates the data in
  // place.
  self.spawnedOfflineIncomeUI->Initialize(data);
}

void OfflineIncomeUIProvider::Show() {
  if (!Instance || !Instance->spawnedOfflineIncomeUI) return;
  auto* self = Instance;
  self->QueueWindow(&self->offlineIncomeUIPrefab, kInternalOrder, self->spawnedOfflineIncomeUI, [self] { self->OnShow(); });
}

void OfflineIncomeUIProvider::Hide() {
  if (!Instance || !Instance->spawnedOfflineIncomeUI) return;
  auto* self = Instance;
  auto window = self->spawnedOfflineIncomeUI;
  // Dropped before the closing ends, so an Initialize in the meantime makes a fresh window instead
  // of refilling the one about to be destroyed. The callback below keeps its own handle.
  self->spawnedOfflineIncomeUI = {};
  OnWindowClosed.Invoke();
  window->Hide([window] {
    if (!window) return;
    // Unregistered before it is destroyed, so that UIRoot is not left with a pointer to a dead
    // window.
    UIRoot::UnregisterUI(static_cast<IUIElement*>(window.get()));
    Engine::Object::Destroy(window->gameObject());
  });
  // This and the clearing of the chain entry do not wait for the window's closing callback.
  self->OnHide();
  self->clearFromChain_.Invoke(&self->offlineIncomeUIPrefab);
}

}  // namespace Core::UI::Providers
