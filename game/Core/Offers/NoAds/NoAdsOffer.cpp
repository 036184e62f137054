#include "game/Core/Offers/NoAds/NoAdsOffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::Offers {

NoAdsOffer::~NoAdsOffer() {
  if (isButtonShowed) IsAvailable = false;
}

void NoAdsOffer::OnServiceCreated() { globalData = ::Infrastructure::Services::Service::Find<::Infrastructure::Services::GlobalData>(); }

bool NoAdsOffer::IsPurchased() const {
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

void NoAdsOffer::ShowOffer() { ::Core::UI::Providers::NoAdsOfferUIProvider::Show(GetGemsRewardValue()); }

void NoAdsOffer::ShowButton() {
  if (!IsPurchased()) ActivateOffer();
}

void NoAdsOffer::HideButton() { isButtonShowed = false; }

void NoAdsOffer::ActivateOffer() {
  isButtonShowed = true;
  IsAvailable = true;
}

}  // namespace Core::Offers
