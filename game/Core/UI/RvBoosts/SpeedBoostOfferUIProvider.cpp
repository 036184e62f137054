#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/RvBoosts/RvSpeedBoostUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

SpeedBoostOfferUIProvider::~SpeedBoostOfferUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void SpeedBoostOfferUIProvider::Init(float speedMultiplier, float timerTime, std::function<void(bool)> onRvCallback) {
  if (!Instance) {
    Engine::Log::Warning("SpeedBoostOfferUIProvider is not awake; the speed-boost offer is not shown.");
    return;
  }
  Instance->InternalInit(speedMultiplier, timerTime, std::move(onRvCallback));
}

void SpeedBoostOfferUIProvider::Show() {
  if (Instance) Instance->InternalShow();
}

void SpeedBoostOfferUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

bool SpeedBoostOfferUIProvider::Spawn() {
  if (spawnedRvSpeedBoostUI) return true;
  spawnedRvSpeedBoostUI = Engine::Instantiate<::Core::UI::RvSpeedBoostUI>(rvSpeedBoostUIPrefab);
  if (!spawnedRvSpeedBoostUI) {
    Engine::Log::Error("SpeedBoostOfferUIProvider has no window template; the speed-boost offer is not shown.");
    return false;
  }
  spawnedRvSpeedBoostUI->ManualAwake();
  UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(spawnedRvSpeedBoostUI.get()));
  return true;
}

void SpeedBoostOfferUIProvider::InternalInit(float speedMultiplier, float timerTime, std::function<void(bool)> onRvCallback) {
  if (Spawn()) spawnedRvSpeedBoostUI->Init(speedMultiplier, timerTime, std::move(onRvCallback));
}

void SpeedBoostOfferUIProvider::InternalShow() {
  if (!Spawn()) return;
  QueueWindow(&rvSpeedBoostUIPrefab, kInternalOrder, spawnedRvSpeedBoostUI);
}

void SpeedBoostOfferUIProvider::InternalHide() {
  if (!spawnedRvSpeedBoostUI) return;
  Engine::Ptr<::Core::UI::RvSpeedBoostUI> window = spawnedRvSpeedBoostUI;
  spawnedRvSpeedBoostUI = {};
  window->Hide();
  clearFromChain_.Invoke(&rvSpeedBoostUIPrefab);
  UIRoot::UnregisterUI(static_cast<IUIElement*>(window.get()));
  Engine::Object::Destroy(window->gameObject());
}

}  // namespace Core::UI::Providers
