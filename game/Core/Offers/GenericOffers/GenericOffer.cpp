#include "game/Core/Offers/GenericOffers/GenericOffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUIProvider.h"
#include "sdk/Orvanta.h"

namespace Core::Offers {

using ::Core::IAP::IAPProductData;
using ::Core::IAP::IAPProvider;

namespace {
constexpr const char* kPlace = "generic_offer";
}

GenericOffer::~GenericOffer() { UnsubscribeFromProductRequest(); }

void GenericOffer::HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase&) {
  if (!overwriteDataFromRemote) return;
  ReadRemoteSection(Orvanta::remoteConfig().GenericOfferData, "GenericOfferData");
}

void GenericOffer::ActivateSilently() {
  ApplyRemoteData();
  if (!remoteData.isEnabled) return;
  Construct();
  StartNewRecord();
  offerData = GetOfferData();
  GenericOfferUIProvider::CreateOffer(offerData, lifeTimeTimer.get());
  isActive_ = true;
}

void GenericOffer::Construct() {
  BuildGrades(remoteData.hasDemand, uniqueID);
  LoadRun();
  SubscribeToProductRequest();
}

void GenericOffer::StartNewRecord() {
  StartRun(remoteData.lifeTimeInMinutes, [this] {
    saveData.offerState = IAPOfferState::Started;
    DrawGrade();
    saveData.spriteIndex = spritesPool.empty() ? 0 : Engine::Random::Range(0, static_cast<int>(spritesPool.size()));
    saveData.expiredDayTimeTicks =
        NowTicks() + static_cast<int64_t>(remoteData.lifeTimeInMinutes) * Engine::TicksPerMinute;
  });
}

void GenericOffer::Invoke() {
  if (!lifeTimeTimer) return;
  if (IsStarted())
    Resume();
  else
    StartNew();
}

void GenericOffer::StartNew() {
  StartNewRecord();
  offerData = GetOfferData();
  GenericOfferUIProvider::CreateOffer(offerData, lifeTimeTimer.get());
  GenericOfferUIProvider::CreateButton(lifeTimeTimer.get());
  ShowOffer();
  isActive_ = true;
}

void GenericOffer::Resume() {
  ResumeRun(remoteData.lifeTimeInMinutes);
  // Its time ran out meanwhile: it expired and hid; no window or button for an offer that can no
  // longer be bought, and it is not active.
  if (!IsStarted()) return;
  offerData = GetOfferData();
  GenericOfferUIProvider::CreateOffer(offerData, lifeTimeTimer.get());
  GenericOfferUIProvider::CreateButton(lifeTimeTimer.get());
  isActive_ = true;
}

void GenericOffer::ShowOffer() { GenericOfferUIProvider::ShowOffer(); }

GenericOfferData GenericOffer::GetOfferData() const {
  GenericOfferData data;
  if (saveData.spriteIndex >= 0 && static_cast<size_t>(saveData.spriteIndex) < spritesPool.size())
    data.sprite = spritesPool[static_cast<size_t>(saveData.spriteIndex)];
  else if (!spritesPool.empty()) {
    Engine::Log::Error("<color=red>Something went wrong.. Offer <" + uniqueID + "> has no picture " +
                       std::to_string(saveData.spriteIndex) + "; its first picture is shown.</color>");
    data.sprite = spritesPool.front();
  }
  const GenericOfferGradeData* entry = dataByGrades.Get(saveData.grade);
  if (!entry) {
    Engine::Log::Error("<color=red>Something went wrong.. Offer <" + uniqueID + "> has no grades.</color>");
    return data;
  }
  data.price = entry->productData ? IAPProvider::GetFormattedPriceForProduct(*entry->productData) : "???";
  const float profit = GetProfit(saveData.grade);
  const GenericOfferItemsData* step = entry->GetItemsData(profit);
  if (!step && !entry->itemsData.empty()) {
    Engine::Log::Info("<color=red>Something went wrong.. Cannot find data for profit " + std::to_string(profit) +
                      " in GenericOffersData.</color>");
    step = &entry->itemsData.front();
  }
  if (step) {
    data.worth = step->worth;
    data.consumableItems = step->consumableItems;
  }
  return data;
}

void GenericOffer::Provider_OnProductRequest(const std::function<void(UICallback)>& callback) {
  const GenericOfferGradeData* entry = dataByGrades.Get(saveData.grade);
  HandlePurchaseRequest(callback, entry && entry->productData ? &entry->productData->id : nullptr);
}

void GenericOffer::OnProductPurchased(const IAPProductData&) {
  GrantOfferItems(offerData.consumableItems, kPlace);
  saveData.profitIndex = std::max(0, saveData.profitIndex - 1);
  CompletePurchase();
}

void GenericOffer::LifeTimeTimer_OnComplete() {
  UnbindLifeTimer();
  Expire();
  Hide();
}

void GenericOffer::Expire() {
  saveData.profitIndex += 1;
  ExpireRun();
}

void GenericOffer::Hide() {
  GenericOfferUIProvider::HideAll();
  UnsubscribeFromProductRequest();
}

void GenericOffer::SubscribeToProductRequest() {
  if (productRequestSubscription_) return;
  productRequestSubscription_ = GenericOfferUIProvider::OnProductRequest.Add(
      [this](const std::function<void(UICallback)>& callback) { Provider_OnProductRequest(callback); }, this);
}

void GenericOffer::UnsubscribeFromProductRequest() {
  if (productRequestSubscription_) GenericOfferUIProvider::OnProductRequest.Remove(productRequestSubscription_);
  productRequestSubscription_ = 0;
}

}  // namespace Core::Offers
