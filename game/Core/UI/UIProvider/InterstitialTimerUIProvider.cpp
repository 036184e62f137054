#include "game/Core/UI/UIProvider/InterstitialTimerUIProvider.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/InterstitialTimerUI.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::UI::Providers {

using ::Infrastructure::Services::AdsProvider;

InterstitialTimerUIProvider::~InterstitialTimerUIProvider() {
  if (Instance != this) return;
  Instance = nullptr;
  AdsProvider::ShowInterstitialTimer = nullptr;
}

void InterstitialTimerUIProvider::ManualAwake() {
  Instance = this;
  AdsProvider::ShowInterstitialTimer = [](std::function<void()> continuation) { Show(std::move(continuation)); };
}

bool InterstitialTimerUIProvider::SpawnWindow() {
  if (spawnedInterstitialTimerUI) return true;
  auto object = Engine::Instantiate(interstitialTimerUIPrefab);
  spawnedInterstitialTimerUI = object ? object->GetComponent<::InterstitialTimerUI>() : Engine::Ptr<::InterstitialTimerUI>();
  if (!spawnedInterstitialTimerUI) {
    if (object) Engine::Object::Destroy(object.get());
    return false;
  }
  spawnedInterstitialTimerUI->ManualAwake();
  UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(spawnedInterstitialTimerUI.get()));
  return true;
}

void InterstitialTimerUIProvider::DespawnWindow(const Engine::Ptr<::InterstitialTimerUI>& window) {
  if (!window) return;
  UIRoot::UnregisterUI(static_cast<IUIElement*>(window.get()));
  Engine::Object::Destroy(window->gameObject());
  if (spawnedInterstitialTimerUI == window) spawnedInterstitialTimerUI = {};
}

void InterstitialTimerUIProvider::Show(std::function<void()> callback) {
  if (!Instance || !Instance->SpawnWindow()) {
    // No window to show: the advert follows at once rather than stay pending for the rest of the run.
    Engine::Log::Error("The interstitial countdown window cannot be made; the advert follows at once.");
    if (callback) callback();
    return;
  }
  Instance->spawnedInterstitialTimerUI->Show(std::move(callback));
}

void InterstitialTimerUIProvider::Hide(std::function<void()> callback) {
  if (!Instance || !Instance->spawnedInterstitialTimerUI) return;
  auto window = Instance->spawnedInterstitialTimerUI;
  window->Hide([window, callback = std::move(callback)] {
    if (callback) callback();
    if (Instance) Instance->DespawnWindow(window);
  });
}

}  // namespace Core::UI::Providers
