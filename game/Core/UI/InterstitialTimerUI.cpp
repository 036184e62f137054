/*
 * Show starts the grow-in, fixes the reward and runs the countdown, which ends by asking the
 * provider to hide the window. Hide shrinks the content, then runs the completion and pays. The
 * callback is kept in pendingCallback_ from Show until the shrink ends, so that OnDestroy can
 * still deliver it if the window goes first. The window counts as displayed until that same
 * moment.
 */
#include "game/Core/UI/InterstitialTimerUI.h"

#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/dotnet/Format.h"
#include "engine/math/Mathf.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/UI/UIProvider/InterstitialTimerUIProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

using ::Infrastructure::Currencies::Currency;
using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Currencies::CurrencyType;
using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

void InterstitialTimerUI::ManualAwake() {
  // Has to run before Show: SetReward needs the global data for a cost-based reward, and Pay needs
  // the store.
  currencyDataStore = Service::Get<CurrencyDataStore>();
  globalData = Service::Get<GlobalData>();
}

Engine::UI::RectTransform* InterstitialTimerUI::RectTransform() const {
  if (!myRectTransform) myRectTransform = dynamic_cast<Engine::UI::RectTransform*>(transform());
  return myRectTransform;
}

void InterstitialTimerUI::Show(std::function<void()> callback) {
  // The callback of a call ignored here is dropped, not queued.
  if (isDisplayed) return;
  isDisplayed = true;
  if (content) content->gameObject()->SetActive(true);
  ScaleContent(showAnimPreset, nullptr);
  SetReward();
  pendingCallback_ = std::move(callback);
  // The coroutine gets a copy; the member keeps its own for OnDestroy.
  StartCoroutine(Countdown(pendingCallback_));
}

Engine::Routine InterstitialTimerUI::Countdown(std::function<void()> callback) {
  float elapsed = 0.0f;
  while (elapsed <= timerTime) {
    // A timerTime of 0 still makes one pass, with a full bar, and avoids dividing by zero. A
    // negative one skips the loop and hides at once.
    const float progress = timerTime > 0.0f ? Engine::Mathf::Clamp01(elapsed / timerTime) : 1.0f;
    if (slider) {
      // With the defaults, 2.5 of 5 seconds gives progress 0.5 and a bar of 0.2 + 0.5 * 0.8 = 0.6,
      // so the bar starts partly filled.
      const float bar = minBarValue + progress * (maxBarValue - minBarValue);
      slider->SetValue(Engine::Mathf::Clamp(bar, minBarValue, maxBarValue));
    }
    // Rounded to the nearest second: after 1.2 of 5 seconds, 3.8 is shown as 4, and 0 appears for
    // about the last half second.
    if (timerText) timerText->SetText(Engine::Format(timerTextFormat, Engine::Mathf::RoundToInt(timerTime - elapsed)));
    co_await Engine::NextFrame{};
    elapsed += Engine::Time::deltaTime();
  }
  ::Core::UI::Providers::InterstitialTimerUIProvider::Hide(std::move(callback));
}

void InterstitialTimerUI::Hide(std::function<void()> completion) {
  ScaleContent(hideAnimPreset, [this, completion = std::move(completion)] {
    isDisplayed = false;
    // Handed on: the window going after this no longer owes the advert its turn.
    pendingCallback_ = nullptr;
    if (completion) completion();
    if (content) content->gameObject()->SetActive(false);
    Pay();
  });
}

void InterstitialTimerUI::ScaleContent(const DoScalePreset<Engine::Tweening::Ease>& preset,
                                       std::function<void()> onComplete) {
  if (!content) {
    // With nothing to scale the end action runs immediately, so Hide still completes and pays.
    if (onComplete) onComplete();
    return;
  }
  // Ends a scale still under way, so that a grow-in and a shrink never pull on the same content
  // together.
  Engine::Tweening::DOKill(*content);
  auto tween = Engine::Tweening::DOScale(*content, preset.scale, preset.duration)
                   .SetEase(preset.easing)
                   .SetDelay(preset.delay);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

void InterstitialTimerUI::SetReward() {
  const auto& remote = AdsProvider::Remote();
  if (remote.useStaticInterstitialReward) {
    if (remote.staticInterstitialRewardValue < 0) {
      Engine::Log::Warning("Negative interstitial reward " + std::to_string(remote.staticInterstitialRewardValue) +
                           "; nothing is paid.");
    }
    // Negative values become 0 before the cast, since -1 as an unsigned 64-bit number would be an
    // enormous reward.
    moneyReward = {CurrencyType::BlueMoney,
                   static_cast<uint64_t>(remote.staticInterstitialRewardValue > 0 ? remote.staticInterstitialRewardValue : 0)};
  } else if (globalData) {
    // The cost is read once per show, so a later change of the next area does not alter the reward
    // already displayed.
    const Currency cost = globalData->saveData->nextSpendAreaCost.value();
    // In single precision, as the reward was tuned.
    const float amount = static_cast<float>(cost.value) * remote.interstitialRewardAreaMultiplier;
    // The largest 64-bit value is not representable as a float and rounds up to 2^64, which is why
    // the test below uses >= and not >.
    constexpr float kMax = static_cast<float>(std::numeric_limits<uint64_t>::max());
    // A cost of 1000 with a multiplier of 0.25 pays 250 in the cost's own currency; fractions are
    // cut off. The negated test sends NaN to 0 along with zero and negative amounts, and the upper
    // limit keeps the cast in range, as an out-of-range one is undefined.
    moneyReward = {cost.type, !(amount > 0.0f) ? 0u : amount >= kMax ? std::numeric_limits<uint64_t>::max()
                                                                       : static_cast<uint64_t>(amount)};
  } else {
    Engine::Log::Error("InterstitialTimerUI has no GlobalData; the interstitial pays nothing.");
    moneyReward = {CurrencyType::BlueMoney, 0};
  }
  if (rewardText) rewardText->SetText(Engine::Format(rewardTextFormat, SimpleTypeExtentions::FormatToBigNumber(moneyReward.value)));
}

void InterstitialTimerUI::Pay() {
  if (moneyReward.value == 0) return;
  if (!currencyDataStore) {
    Engine::Log::Error("InterstitialTimerUI has no CurrencyDataStore; the interstitial reward is lost.");
    return;
  }
  currencyDataStore->Add(moneyReward.type, moneyReward.value, kIncomePlace);
}

void InterstitialTimerUI::OnDestroy() {
  // Empty when no callback is owed: nothing was shown, or the shrink has already handed it on.
  if (!pendingCallback_) return;
  // Gone before the end of its shrink: the advert service waits on this callback, so it still runs
  // (at the next frame, never inside the destruction) with the reward, or no later interstitial
  // would be shown in this run. A world that is closing runs no more frames, so nothing follows.
  auto callback = std::move(pendingCallback_);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  pendingCallback_ = nullptr;
  // Reward and store are copied to locals because the delayed call runs after this object is gone
  // and must not capture this.
  const Currency reward = moneyReward;
  CurrencyDataStore* store = currencyDataStore;
  Engine::Tweening::DOVirtual::DelayedCall(
      0.0f,
      [callback = std::move(callback), reward, store] {
        callback();
        if (store && reward.value > 0) store->Add(reward.type, reward.value, kIncomePlace);
      },
      true);
}
