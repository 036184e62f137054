#include "game/Core/UI/BattlePass/BattlePassWindows.h"

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "engine/core/Template.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::BattlePass {

using ::Core::BattlePass::BattlePassType;
using ::Core::UI::Providers::BattlePassUIProvider;
using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::Services::Service;
using ::Core::UI::Providers::NoInternetWarningUIProvider;

// The sound and light haptic of every button of these windows.
void PlayButtonFeedback() {
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}

// ---- the common window ----

void BattlePassWindowBase::BindClose(std::function<void()> onClose) {
  if (closeButton && closeSubscription_ == 0) closeSubscription_ = closeButton->onClick.AddListener(std::move(onClose), this);
}

void BattlePassWindowBase::OnDestroy() {
  if (closeButton) closeButton->onClick.RemoveListener(closeSubscription_);
}

// ---- the offer window ----

void BattlePass_OfferUI::ManualAwake() {
  FadingWindow::ManualAwake();
  iAPProvider = ::Core::IAP::IAPProvider::Instance;
  BindClose([this] {
    BattlePassUIProvider::HideOfferUI(currentOfferType);
    PlayButtonFeedback();
  });
  if (purchaseButton && purchaseSubscription_ == 0)
    purchaseSubscription_ = purchaseButton->onClick.AddListener([this] { PurchaseButton_OnClick(); }, this);
  CreateDictionary();
}

void BattlePass_OfferUI::CreateDictionary() {
  offerDataDictionary.clear();
  for (const auto& offer : offersData)
    if (offer) offerDataDictionary[offer->type] = offer;
}

const BattlePass_OfferData* BattlePass_OfferUI::CurrentOffer() const {
  auto it = offerDataDictionary.find(currentOfferType);
  return it != offerDataDictionary.end() && it->second ? it->second.get() : nullptr;
}

void BattlePass_OfferUI::Init(BattlePassType type) {
  if (type == currentOfferType) return;
  currentOfferType = type;
  Redraw(type);
}

void BattlePass_OfferUI::Redraw(BattlePassType type) {
  auto it = offerDataDictionary.find(type);
  if (it == offerDataDictionary.end() || !it->second) {
    Engine::Log::Error(Engine::Format("Something went wrong.. BattlePass_OfferUI has no offer for pass type {0}.",
                                      static_cast<int>(type)),
                       this);
    return;
  }
  auto& offer = *it->second;
  if (background) {
    background->SetSprite(offer.backgroundSprite);
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(background->transform())) {
      rect->SetSizeDelta(offer.Size);
      rect->SetAnchoredPosition(offer.Position);
    }
  }
  if (worthText) worthText->SetText(offer.worthFormat);
  if (headerText) offer.LocalizationHeader.SetupText(*headerText);
  for (size_t i = 0; i < rewardBarsParents.size(); ++i) {
    auto* parent = rewardBarsParents[i].get();
    if (!parent) continue;
    for (int c = parent->childCount() - 1; c >= 0; --c) Engine::Object::Destroy(parent->GetChild(c)->gameObject());
    if (i < offer.rewardBarPrefabs.size()) Engine::Instantiate(offer.rewardBarPrefabs[i], parent);
  }
  TryUpdatePriceText();
}

// Before the store is up the price keeps its template text; the first report tries again.
void BattlePass_OfferUI::TryUpdatePriceText() {
  if (::Core::IAP::IAPProvider::IsInitialized()) {
    SetPriceText();
    return;
  }
  if (!iAPProvider) iAPProvider = ::Core::IAP::IAPProvider::Instance;
  if (!iAPProvider || initSubscription_ != 0) return;
  initSubscription_ = iAPProvider->OnInitComplete.Add(
      [this] {
        iAPProvider->OnInitComplete.Remove(initSubscription_);
        initSubscription_ = 0;
        TryUpdatePriceText();
      },
      this);
}

void BattlePass_OfferUI::SetPriceText() {
  const auto* offer = CurrentOffer();
  if (!offer || !offer->productData || !iAPProvider) return;
  const auto product = iAPProvider->GetProductById(offer->productData->id);
  if (!product) {
    Engine::Log::Error("Something went wrong.. No product with id: " + offer->productData->id, this);
    return;
  }
  if (priceText) priceText->SetText(::Core::IAP::IAPProvider::GetFormattedPriceForProduct(*product));
}

// The window does not wait for the answer: a bought pass closes it through the pass service.
void BattlePass_OfferUI::PurchaseButton_OnClick() {
  if (!::Infrastructure::Services::InternetStatus::IsConnected()) {
    NoInternetWarningUIProvider::Show(purchaseButton->transform()->position());
  } else if (const auto* offer = CurrentOffer(); offer && offer->productData && iAPProvider) {
    iAPProvider->BuyProductById(offer->productData->id);
  }
  PlayButtonFeedback();
}

void BattlePass_OfferUI::Show() {
  if (isDisplayed) return;
  isDisplayed = true;
  FadeIn();
  AdsProvider::IsInterstitialForceDisabled = true;
}

// Interstitials may come back as soon as the fade-out starts.
void BattlePass_OfferUI::Hide(std::function<void()> onEnd) {
  if (!isDisplayed) return;
  Engine::Ptr<BattlePass_OfferUI> self(this);
  FadeOut([self, onEnd = std::move(onEnd)] {
    if (self) self->isDisplayed = false;
    if (onEnd) onEnd();
  });
  AdsProvider::IsInterstitialForceDisabled = false;
}

void BattlePass_OfferUI::OnDestroy() {
  if (purchaseButton) purchaseButton->onClick.RemoveListener(purchaseSubscription_);
  if (iAPProvider && initSubscription_ != 0) iAPProvider->OnInitComplete.Remove(initSubscription_);
  BattlePassWindowBase::OnDestroy();
}

// ---- the total gems label ----

void BattlePass_TotalGemsReward::OnEnable() {
  if (!gemsText) gemsText = gameObject()->GetComponentInChildren<Engine::UI::Text>(true);
  auto* pass = Service::Find<::Core::BattlePass::BattlePass_Service>();
  if (gemsText && pass) gemsText->SetText(Engine::Format(gemsTextFormat, pass->GetGemsRewardsTotalValue(passType)));
}

}  // namespace Core::UI::BattlePass
