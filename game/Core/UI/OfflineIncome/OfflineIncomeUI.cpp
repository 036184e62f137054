#include "game/Core/UI/OfflineIncome/OfflineIncomeUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeData.h"
#include "game/Core/UI/UIProvider/OfflineIncomeUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "sdk/Orvanta.h"

namespace Core::UI::OfflineIncome {

using ::Core::Offers::OfflineIncomeItemType;
using Providers::OfflineIncomeUIProvider;

void OfflineIncomeItemBar::Awake() {
  if (button)
    click_ = button->onClick.AddListener(
        [this] {
          OnSelected.Invoke(this);
          Engine::Haptics::Light();
          ::Audio::AudioExtensions::Play(audioData, transform());
        },
        this);
}

void OfflineIncomeItemBar::OnDestroy() {
  close_.Kill();
  if (button) button->onClick.RemoveListener(click_);
  StopWaitingForStore();
}

void OfflineIncomeItemBar::StopWaitingForStore() {
  if (storeReady_ && storeWaitedOn_ && ::Core::IAP::IAPProvider::Instance == storeWaitedOn_)
    storeWaitedOn_->OnInitComplete.Remove(storeReady_);
  storeReady_ = 0;
  storeWaitedOn_ = nullptr;
}

void OfflineIncomeItemBar::Initialize(::Core::Offers::OfflineIncomeItem* item) {
  item_ = Engine::Ptr<::Core::Offers::OfflineIncomeItem>(item);
  if (!item) return;
  if (incomeText) incomeText->SetText(::SimpleTypeExtentions::FormatToBigNumber(item->GetIncomeValue()));
  if (!priceText) return;
  if (auto* currency = dynamic_cast<::Core::Offers::OfflineIncomeCurrencyItem*>(item))
    priceText->SetText(::SimpleTypeExtentions::FormatToBigNumber(currency->cost.value));
  if (auto* iap = dynamic_cast<::Core::Offers::OfflineIncomeIAPItem*>(item)) {
    StopWaitingForStore();
    // The popup can open at the start, before the store has listed its products: the price is
    // written once it has.
    auto* store = ::Core::IAP::IAPProvider::Instance;
    if (store && !::Core::IAP::IAPProvider::IsInitialized()) {
      storeWaitedOn_ = store;
      storeReady_ = store->OnInitComplete.Add([this] {
        StopWaitingForStore();
        if (item_) Initialize(item_.get());
      }, this);
      return;
    }
    priceText->SetText(Engine::Format(priceTextFormat, ::Core::IAP::IAPProvider::GetFormattedPriceForProduct(iap->productData)));
  }
}

void OfflineIncomeItemBar::OnSelectedCallback(UICallback result) {
  if (result == UICallback::Success) {
    for (auto& effect : collectVfx)
      if (effect) effect->Play();
    for (auto& hidden : hideOnCollected) {
      if (!hidden) continue;
      Engine::Ptr<Engine::GameObject> kept = hidden;
      Engine::Tweening::DOScale(*hidden->transform(), 0.0f, kShrinkTime)
          .SetEase(Engine::Tweening::Ease::InOutBack)
          .OnComplete([kept] {
            if (kept) kept->SetActive(false);
          });
    }
    for (auto& shown : showOnCollected)
      if (shown) shown->SetActive(true);
    // The popup closes halfway through the first effect, so the claim is seen landing.
    const float delay = !collectVfx.empty() && collectVfx.front() ? collectVfx.front()->main.duration * 0.5f : 0.0f;
    close_.Kill();
    if (delay <= 0.0f)
      OfflineIncomeUIProvider::Hide();
    else
      close_ = Engine::Tweening::DOVirtual::DelayedCall(delay, [] { OfflineIncomeUIProvider::Hide(); });
    return;
  }
  const bool noVideo = result == UICallback::NoAdsAvailable && type == OfflineIncomeItemType::Rv;
  if ((result == UICallback::NoInternet || noVideo) && button)
    Providers::NoInternetWarningUIProvider::Show(button->transform()->position());
}

Engine::UI::RectTransform* OfflineIncomeUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void OfflineIncomeUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  for (auto& bar : bars)
    if (bar) bar->OnSelected.Add([this](OfflineIncomeItemBar* b) { Bar_OnSelected(b); }, this);
}

void OfflineIncomeUI::Initialize(const ::Core::Offers::OfflineIncomeData& data) {
  for (auto& bar : bars) {
    if (!bar) continue;
    ::Core::Offers::OfflineIncomeItem* found = nullptr;
    for (const auto& item : data.items)
      if (item && item->Type() == bar->Type()) {
        found = item.get();
        break;
      }
    if (!found) {
      Engine::Log::Error(Engine::Format("Something went wrong.. No data for OfflineIncome RewardType: {0}.", static_cast<int>(bar->Type())),
                         bar->gameObject());
      continue;
    }
    bar->Initialize(found);
  }
  if (offlineTimeInfoText && offlineTimeTextProvider)
    offlineTimeInfoText->SetText(Engine::Format(offlineTimeTextFormat, offlineTimeTextProvider->GetText(data.offlineTime)));
}

OfflineIncomeItemBar* OfflineIncomeUI::BarOf(OfflineIncomeItemType type) const {
  for (const auto& bar : bars)
    if (bar && bar->Type() == type) return bar.get();
  return nullptr;
}

void OfflineIncomeUI::Bar_OnSelected(OfflineIncomeItemBar* bar) {
  if (!bar || !bar->Item()) return;
  Engine::Ptr<OfflineIncomeItemBar> kept(bar);
  OfflineIncomeUIProvider::ItemRequest.Invoke(bar->Item(), [kept](UICallback result) {
    if (kept) kept->OnSelectedCallback(result);
  });
}

void OfflineIncomeUI::Show() {
  Orvanta::RewardedButtonActive("rew_offline_income");
  if (content) ::Extensions::Show(*content, 0.4f);
}

void OfflineIncomeUI::Hide(std::function<void()> callback) {
  if (!content) {
    if (callback) callback();
    return;
  }
  ::Extensions::Hide(*content, std::move(callback), 0.3f, 0.1f);
}

}  // namespace Core::UI::OfflineIncome
