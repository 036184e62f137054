/*
 * Decides when the no-ads offer starts, shows its button and price, and closes it on purchase.
 * Creation finds the services, reads the remote data and then waits, first for the store to be
 * ready and then for a level or a first interstitial. Each wait is a subscription whose id is
 * kept; a zero id means none is held. IsAvailable is static, so other code can read the state
 * without this object.
 */
#include "game/Core/Offers/NoAds/NoAdsOffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::Offers {

using ::Core::UI::Providers::NoAdsOfferUIProvider;
using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::Services::Service;

NoAdsOffer::~NoAdsOffer() {
  OnServiceDestroyed();
  // The flag is shared, so it is cleared only by an offer that had switched its button on.
  if (isButtonShowed) IsAvailable = false;
}

void NoAdsOffer::OnServiceCreated() {
  globalData = Service::Find<::Infrastructure::Services::GlobalData>();
  iAPProvider = Service::Find<::Core::IAP::IAPProvider>();
  sceneLoader = Service::Find<::Infrastructure::Services::SceneLoader>();
  ApplyRemoteData();
  Initialize();
}

void NoAdsOffer::OnServiceDestroyed() {
  popupCall_.Kill();
  if (iAPProvider) {
    if (purchased_) iAPProvider->OnProductPurchased.Remove(purchased_);
    if (initComplete_) iAPProvider->OnInitComplete.Remove(initComplete_);
  }
  if (globalData && level_) globalData->saveData->currentSpendAreaData.OnValueChanged.Remove(level_);
  if (interstitialEnd_) AdsProvider::OnInterstitialEnd.Remove(interstitialEnd_);
  // Zeroed ids let this run again, as the destructor does, without removing anything twice.
  purchased_ = initComplete_ = level_ = interstitialEnd_ = 0;
}

void NoAdsOffer::ApplyRemoteData() {
  if (!overwriteDataFromRemote) return;
  const auto& json = Orvanta::remoteConfig().NoAdsData;
  if (!json || json->empty()) return;
  // Reading into a copy keeps a failed read from leaving the settings half changed.
  RemoteData read = remoteData;
  if (Engine::RecordJson::FromJsonOverwrite(*json, read))
    remoteData = read;
  else
    Engine::Log::Error("<color=red>Something went wrong.. NoAdsData could not be read; the defaults are used.</color>");
}

bool NoAdsOffer::IsPurchased() const {
  // The SDK's flag is asked first, so it counts even before the save data or the product is there.
  if (Orvanta::noAds()) return true;
  if (!globalData || !productData) return false;
  const auto& bought = globalData->saveData->purchasedIAPProducts.value();
  return std::find(bought.begin(), bought.end(), productData->id) != bought.end();
}

uint64_t NoAdsOffer::GetGemsRewardValue() const {
  ::Core::IAP::IAPCurrencyItem* item = nullptr;
  if (productData && productData->TryGetItem(item)) return item->Currency().value;
  Engine::Log::Error("<color=red>Something went wrong.. Cannot find gems count for NoAdsOfferUI.</color>");
  return 0;
}

// ---- start ----

void NoAdsOffer::Initialize() {
  if (IsPurchased() || !remoteData.isEnabled) return;
  if (!iAPProvider || !globalData || !productData) {
    Engine::Log::Error("<color=red>Something went wrong.. the no-ads offer misses its store, its data or its product; it stays off.</color>");
    return;
  }
  // Subscribed before any activation, so a purchase reported while the offer still waits is
  // noticed too.
  purchased_ = iAPProvider->OnProductPurchased.Add(this, &NoAdsOffer::IAPProvider_OnProductPurchased);
  if (::Core::IAP::IAPProvider::IsInitialized()) {
    TryActivate();
    return;
  }
  initComplete_ = iAPProvider->OnInitComplete.Add([this] {
    // The wait is for one event only; dropping it here keeps a second one from activating again.
    iAPProvider->OnInitComplete.Remove(initComplete_);
    initComplete_ = 0;
    TryActivate();
  }, this);
}

// Conditions already met at the start bring up the button without the popup; otherwise one
// subscription waits for the missing condition, and its handler adds the popup.
void NoAdsOffer::TryActivate() {
  auto& level = globalData->saveData->currentSpendAreaData;
  if (remoteData.isActivatedByAreaIndex) {
    // With the default of 4, level 3 waits and level 4 activates at once.
    if (level.value().curLevel >= remoteData.activateAfterAreaIndex) {
      ActivateOffer();
      return;
    }
    level_ = level.OnValueChanged.Add([this](const auto&) { Level_OnValueChanged(); }, this);
    return;
  }
  if (globalData->saveData->isFirstInterstitialDisplayed.value()) {
    ActivateOffer();
    return;
  }
  interstitialEnd_ = AdsProvider::OnInterstitialEnd.Add([this] { Ads_OnInterstitialEnd(); }, this);
}

void NoAdsOffer::Level_OnValueChanged() {
  // Changes below the threshold leave the subscription in place for the next one.
  if (globalData->saveData->currentSpendAreaData.value().curLevel < remoteData.activateAfterAreaIndex) return;
  globalData->saveData->currentSpendAreaData.OnValueChanged.Remove(level_);
  level_ = 0;
  ActivateOffer();
  ShowPopup();
}

void NoAdsOffer::Ads_OnInterstitialEnd() {
  AdsProvider::OnInterstitialEnd.Remove(interstitialEnd_);
  interstitialEnd_ = 0;
  // Saved at once and before the purchase check, so that the next start finds the condition met
  // even if the game closes right after the advert.
  globalData->saveData->isFirstInterstitialDisplayed.SetValue(true);
  ::Core::Infrastructure::Saves::SaveLoadSystem::ForceSave();
  if (IsPurchased()) return;
  ActivateOffer();
  ShowPopup();
}

// The window gets its gems and purchase action before the button can be pressed. A missing store
// entry costs only the price text: the error is logged and the offer still becomes available.
void NoAdsOffer::ActivateOffer() {
  NoAdsOfferUIProvider::Initialize(GetGemsRewardValue(), [this] { PurchaseRequest(); });
  NoAdsOfferUIProvider::ShowButton();
  // The static instance stands in when the weak pointer is empty.
  auto* store = iAPProvider ? iAPProvider.get() : ::Core::IAP::IAPProvider::Instance;
  if (auto entry = store && productData ? store->GetProductById(productData->id) : std::nullopt)
    NoAdsOfferUIProvider::SetPrice(::Core::IAP::IAPProvider::GetFormattedPriceForProduct(*entry));
  else
    Engine::Log::Error("Something went wrong.. Product is null with id <" + (productData ? productData->id : std::string()) + ">.");
  isButtonShowed = true;
  IsAvailable = true;
}

void NoAdsOffer::ShowPopup() {
  if (!remoteData.activateWithPopup) return;
  // A popup still waiting is replaced, so two requests close together open one window.
  popupCall_.Kill();
  Engine::Ptr<NoAdsOffer> self(this);
  popupCall_ = Engine::Tweening::DOVirtual::DelayedCall(remoteData.popupShowDelayInSeconds, [self] {
    // The asset may be gone by the time the delay ends.
    if (self) self->ShowOffer();
  });
}

void NoAdsOffer::ShowOffer() { NoAdsOfferUIProvider::Show(GetGemsRewardValue()); }

void NoAdsOffer::ShowButton() {
  if (!IsPurchased()) ActivateOffer();
}

void NoAdsOffer::HideButton() {
  isButtonShowed = false;
  NoAdsOfferUIProvider::HideButton();
}

// ---- purchase ----

void NoAdsOffer::PurchaseRequest() {
  // Only starts the purchase; the offer is closed by the store's purchase event.
  if (iAPProvider && productData) iAPProvider->BuyProductById(productData->id);
}

void NoAdsOffer::IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product) {
  // The event reports other products as well, so anything without this product's key is ignored.
  if (!productData || product.key != productData->key) return;
  if (iAPProvider && purchased_) iAPProvider->OnProductPurchased.Remove(purchased_);
  purchased_ = 0;
  isButtonShowed = false;
  IsAvailable = false;
  NoAdsOfferUIProvider::HideAll();
  // Raised last, so listeners already find IsAvailable false and the offer's UI told to hide.
  OnPurchased.Invoke();
}

}  // namespace Core::Offers
