#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/Businesses/BusinessNameUI.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::UI::Providers {

using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::Services::InputSystem;

BusinessNameUIProvider::~BusinessNameUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void BusinessNameUIProvider::Init(const std::vector<std::string>& randomNames, const std::string& businessID) {
  if (!Instance) {
    Engine::Log::Warning("BusinessNameUIProvider is not awake; the naming window is not shown.");
    return;
  }
  Instance->InternalInit(randomNames, businessID);
}

void BusinessNameUIProvider::Show() {
  if (Instance) Instance->InternalShow();
}

void BusinessNameUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void BusinessNameUIProvider::InternalInit(const std::vector<std::string>& randomNames, const std::string& businessID) {
  if (!spawnedBusinessNameUI) {
    auto window = Engine::Instantiate(businessNameUIPrefab);
    spawnedBusinessNameUI = window ? window->GetComponent<::Core::UI::BusinessNameUI>() : Engine::Ptr<::Core::UI::BusinessNameUI>();
    if (!spawnedBusinessNameUI) {
      Engine::Log::Error("BusinessNameUIProvider has no window template; the naming window is not shown.");
      if (window) Engine::Object::Destroy(window.get());
      return;
    }
    spawnedBusinessNameUI->ManualAwake();
    UIRoot::RegisterUI(generalOrder, static_cast<IUIElement*>(spawnedBusinessNameUI.get()));
  }
  spawnedBusinessNameUI->Init(randomNames, businessID);
}

void BusinessNameUIProvider::InternalShow() {
  auto window = spawnedBusinessNameUI;
  InvokeAddToChain(
      0.1f,
      [window] {
        // A show without a window made by Init shows nothing.
        if (!window) return;
        AdsProvider::IsInterstitialForceDisabled = true;
        InputSystem::InputEnable(false);
        window->Show();
        OnBusinessNameShow.Invoke();
      },
      [window] {
        if (window) window->Interrupted();
      },
      nullptr);
}

void BusinessNameUIProvider::InternalHide() {
  if (!spawnedBusinessNameUI) return;
  spawnedBusinessNameUI->Hide();
  // Released before the chain moves on, so the next window's own blocking stands.
  InputSystem::InputEnable(true);
  AdsProvider::IsInterstitialForceDisabled = false;
  clearFromChain_.Invoke(&businessNameUIPrefab);
  UIRoot::UnregisterUI(static_cast<IUIElement*>(spawnedBusinessNameUI.get()));
  Engine::Object::Destroy(spawnedBusinessNameUI->gameObject());
  spawnedBusinessNameUI = {};
}

}  // namespace Core::UI::Providers
