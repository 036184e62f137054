#include "game/Core/UI/UIProvider/InterstitialTimerUIProvider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Core::Infrastructure::CoroutineRunner;

void InterstitialTimerUI::Show(std::function<void()> onHidden) {
  displayed_ = true;
  gameObject()->SetActive(true);
  SetSecondsLeft(static_cast<int>(std::ceil(std::max(0.0f, timerSeconds))));
  CoroutineRunner::StartRoutine(Countdown(Engine::Ptr<InterstitialTimerUI>(this), std::move(onHidden)));
}

void InterstitialTimerUI::SetSecondsLeft(int seconds) {
  secondsLeft_ = seconds;
  if (timerText) timerText->SetText(std::to_string(seconds));
}

Engine::Routine InterstitialTimerUI::Countdown(Engine::Ptr<InterstitialTimerUI> self, std::function<void()> onHidden) {
  float left = std::max(0.0f, self->timerSeconds);
  while (self && left > 0.0f) {
    const float step = std::min(1.0f, left);
    co_await Engine::WaitForSeconds{step};
    left -= step;
    if (self) self->SetSecondsLeft(static_cast<int>(std::ceil(left)));
  }
  if (self) {
    self->gameObject()->SetActive(false);
    self->displayed_ = false;
  }
  // Runs even when the window went with its scene, so the advert waiting on it is not left pending.
  if (onHidden) onHidden();
}

}  // namespace Core::UI

namespace Core::UI::Providers {

using ::Infrastructure::Currencies::Currency;
using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Currencies::CurrencyType;
using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

InterstitialTimerUIProvider::~InterstitialTimerUIProvider() {
  if (Instance != this) return;
  Instance = nullptr;
  AdsProvider::ShowInterstitialTimer = nullptr;
}

void InterstitialTimerUIProvider::OnServiceCreated() {
  Instance = this;
  AdsProvider::ShowInterstitialTimer = [](std::function<void()> continuation) { Show(std::move(continuation)); };
}

bool InterstitialTimerUIProvider::CreateWindow() {
  if (spawnedWindow) return true;
  if (windowPrefab) {
    spawnedWindow = Engine::Instantiate<InterstitialTimerUI>(windowPrefab);
  } else {
    spawnedWindow = Engine::GameObject::CreateWith<Engine::UI::RectTransform>("InterstitialTimerUI")
                        ->AddComponent<InterstitialTimerUI>();
  }
  if (!spawnedWindow) return false;
  spawnedWindow->timerSeconds = timerSeconds;
  spawnedWindow->gameObject()->SetActive(false);
  UIRoot::RegisterUI(drawOrder, static_cast<IUIElement*>(spawnedWindow.get()));
  return true;
}

Currency InterstitialTimerUIProvider::ComputeReward() {
  const auto& remote = AdsProvider::Remote();
  if (remote.useStaticInterstitialReward) {
    if (remote.staticInterstitialRewardValue < 0) {
      Engine::Log::Warning("Negative interstitial reward " + std::to_string(remote.staticInterstitialRewardValue) +
                           "; nothing is paid.");
      return {CurrencyType::BlueMoney, 0};
    }
    return {CurrencyType::BlueMoney, static_cast<uint64_t>(remote.staticInterstitialRewardValue)};
  }
  if (!Service::Has<GlobalData>()) {
    Engine::Log::Error("GlobalData is not registered; the interstitial pays nothing.");
    return {CurrencyType::BlueMoney, 0};
  }
  const Currency cost = Service::Get<GlobalData>()->saveData->nextSpendAreaCost.value();
  const double multiplier = remote.interstitialRewardAreaMultiplier;
  if (!(multiplier > 0.0)) return {cost.type, 0};
  return {cost.type, static_cast<uint64_t>(std::floor(static_cast<double>(cost.value) * multiplier))};
}

void InterstitialTimerUIProvider::Show(std::function<void()> callback) {
  InterstitialTimerUIProvider* self = Instance;
  if (self && self->spawnedWindow && self->spawnedWindow->IsDisplayed()) return;
  if (!self || !self->CreateWindow()) {
    // No window to show: let the interstitial follow rather than leave it pending for ever.
    Engine::Log::Error("The interstitial countdown window cannot be made; the advert follows at once.");
    if (callback) callback();
    return;
  }
  const Currency reward = ComputeReward();
  self->spawnedWindow->Show([callback = std::move(callback), reward] {
    if (callback) callback();
    if (reward.value == 0) return;
    if (!Service::Has<CurrencyDataStore>()) {
      Engine::Log::Error("CurrencyDataStore is not registered; the interstitial reward is lost.");
      return;
    }
    Service::Get<CurrencyDataStore>()->Add(reward.type, reward.value, kPlace);
  });
}

}  // namespace Core::UI::Providers
