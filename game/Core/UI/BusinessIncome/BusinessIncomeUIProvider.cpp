#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeManagerUI.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

using ::Core::UI::BusinessIncome::BusinessIncomeButton;
using ::Core::UI::BusinessIncome::BusinessIncomeManagerUI;
using ::Core::UI::BusinessIncome::BusinessIncomeUI;

namespace {
template <class T>
Engine::Ptr<T> Make(const Engine::Template& prefab, const char* what) {
  auto object = Engine::Instantiate(prefab);
  auto made = object ? object->GetComponent<T>() : Engine::Ptr<T>();
  if (!made) {
    Engine::Log::Error(std::string("BusinessIncomeUIProvider has no ") + what + " template; it is not made.");
    if (object) Engine::Object::Destroy(object.get());
  }
  return made;
}
}  // namespace

BusinessIncomeUIProvider::~BusinessIncomeUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void BusinessIncomeUIProvider::InitializeButton() {
  if (!Instance) {
    Engine::Log::Warning("BusinessIncomeUIProvider is not awake; the business income button is not made.");
    return;
  }
  auto& self = *Instance;
  if (!self.spawnedButton) {
    self.spawnedButton = Make<BusinessIncomeButton>(self.businessIncomeButtonPrefab, "button");
    if (!self.spawnedButton) return;
    UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(self.spawnedButton.get()));
  }
  self.spawnedButton->Show();
}

void BusinessIncomeUIProvider::Initialize(const std::vector<::Core::Businesses::BusinessData*>& businesses,
                                          uint64_t totalIncomePerHour) {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedUI) {
    self.spawnedUI = Make<BusinessIncomeUI>(self.businessIncomeUIPrefab, "window");
    if (!self.spawnedUI) return;
    UIRoot::RegisterUI(self.generalOrder, static_cast<Foundation::IConfigurableUIElement*>(self.spawnedUI.get()));
  }
  self.spawnedUI->Initialize(businesses, totalIncomePerHour);
}

void BusinessIncomeUIProvider::UpdateTotalIncome(uint64_t total) {
  if (Instance && Instance->spawnedUI) Instance->spawnedUI->SetTotalIncome(total);
}

void BusinessIncomeUIProvider::Show() {
  if (!Instance || !Instance->spawnedUI) return;
  auto* self = Instance;
  auto window = self->spawnedUI;
  self->addToChain_.Invoke(AddToChainData(
      self, &self->businessIncomeUIPrefab, ChainPriority(self->generalOrder, kInternalOrder),
      [self, window] {
        if (!window) return;
        window->Show();
        if (!self->shown_) self->OnShow();
        self->shown_ = true;
      },
      [] {}, nullptr));
}

void BusinessIncomeUIProvider::Hide() {
  if (!Instance) return;
  auto* self = Instance;
  if (self->shown_) self->OnHide();
  self->shown_ = false;
  if (auto window = self->spawnedUI) {
    self->spawnedUI = {};
    window->Hide([window] {
      if (!window) return;
      UIRoot::UnregisterUI(static_cast<IUIElement*>(window.get()));
      Engine::Object::Destroy(window->gameObject());
    });
  }
  self->clearFromChain_.Invoke(&self->businessIncomeUIPrefab);
}

void BusinessIncomeUIProvider::DespawnButtonUI() {
  if (!Instance || !Instance->spawnedButton) return;
  UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(Instance->spawnedButton.get()));
  Engine::Object::Destroy(Instance->spawnedButton->gameObject());
  Instance->spawnedButton = {};
}

void BusinessIncomeUIProvider::InitializeManagerUI(::ManagerData* managerData, std::function<void(bool)> resultCallback) {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedManagerUI) {
    self.spawnedManagerUI = Make<BusinessIncomeManagerUI>(self.businessIncomeManagerUIPrefab, "manager window");
    if (!self.spawnedManagerUI) return;
    UIRoot::RegisterUI(self.generalOrder, static_cast<Foundation::IConfigurableUIElement*>(self.spawnedManagerUI.get()));
  }
  self.spawnedManagerUI->Initialize(managerData, std::move(resultCallback));
}

void BusinessIncomeUIProvider::ShowManagerUI() {
  if (Instance && Instance->spawnedManagerUI) Instance->spawnedManagerUI->Show();
}

void BusinessIncomeUIProvider::HideManagerUI() {
  if (!Instance || !Instance->spawnedManagerUI) return;
  auto window = Instance->spawnedManagerUI;
  Instance->spawnedManagerUI = {};
  window->Hide([window] {
    if (!window) return;
    UIRoot::UnregisterUI(static_cast<IUIElement*>(window.get()));
    Engine::Object::Destroy(window->gameObject());
  });
}

BusinessIncomeButton* BusinessIncomeUIProvider::OpenButton() { return Instance ? Instance->spawnedButton.get() : nullptr; }

Engine::UI::Button* BusinessIncomeUIProvider::CloseButton() {
  return Instance && Instance->spawnedUI ? Instance->spawnedUI->closeButton.get() : nullptr;
}

BusinessIncomeUI* BusinessIncomeUIProvider::Window() { return Instance ? Instance->spawnedUI.get() : nullptr; }

void BusinessIncomeUIProvider::Reset() {
  if (!Instance) return;
  Instance->spawnedUI = {};
  Instance->spawnedButton = {};
  Instance->spawnedManagerUI = {};
  Instance->shown_ = false;
}

}  // namespace Core::UI::Providers
