#include "game/Core/Offers/OneTimeOffers/OneTimeOffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUIProvider.h"
#include "sdk/Orvanta.h"

namespace Core::Offers {

using ::Core::IAP::IAPProductData;
using ::Core::IAP::IAPProvider;

namespace {
constexpr const char* kPlace = "one_time_offer";
}

OneTimeOffer::~OneTimeOffer() { Unsubscribe(); }

void OneTimeOffer::HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase&) {
  if (!overwriteDataFromRemote) return;
  // A fresh record in every case: keys the section lacks, or a section that is missing or
  // unreadable, take the record's defaults rather than the authored values.
  if (!ReadRemoteSection(Orvanta::remoteConfig().OneTimeOfferData, "OneTimeOfferData")) remoteData = RemoteData();
}

void OneTimeOffer::ActivateSilently() {
  ApplyRemoteData();
  if (!remoteData.isEnabled) return;
  Construct();
  StartRecord();
  offerData = GetOfferData();
  OneTimeOfferUIProvider::CreateOffer(offerData);
  isActive_ = true;
}

void OneTimeOffer::Construct() {
  BuildGrades(remoteData.hasDemand, uniqueID);
  LoadSaveData();
  Subscribe();
}

void OneTimeOffer::StartRecord() {
  saveData.offerState = IAPOfferState::Started;
  DrawGrade();
  saveData.expiredDayTimeTicks = NowTicks();
  Save();
}

void OneTimeOffer::Invoke() {
  StartRecord();
  offerData = GetOfferData();
  OneTimeOfferUIProvider::CreateOffer(offerData);
  ShowOffer();
  isActive_ = true;
}

void OneTimeOffer::ShowOffer() { OneTimeOfferUIProvider::ShowOffer(); }

OneTimeOfferData OneTimeOffer::GetOfferData() const {
  OneTimeOfferData data;
  const OneTimeOfferGradeData* gradeData = dataByGrades.Get(saveData.grade);
  if (!gradeData) {
    Engine::Log::Error("<color=red>Something went wrong.. Offer <" + uniqueID + "> has no grades.</color>");
    return data;
  }
  data.price = gradeData->productData ? IAPProvider::GetFormattedPriceForProduct(*gradeData->productData) : "???";
  if (const OneTimeOfferItemsData* step = gradeData->GetItemsData(GetProfit(saveData.grade))) {
    data.worth = step->worth;
    data.consumableItems = step->consumableItems;
  }
  return data;
}

void OneTimeOffer::Provider_OnProductRequest(const std::function<void(UICallback)>& callback) {
  const OneTimeOfferGradeData* entry = dataByGrades.Get(saveData.grade);
  HandlePurchaseRequest(callback, entry && entry->productData ? &entry->productData->id : nullptr);
}

void OneTimeOffer::OnProductPurchased(const IAPProductData&) {
  GrantOfferItems(offerData.consumableItems, kPlace);
  saveData.offerState = IAPOfferState::Purchased;
  saveData.purchasedDayTimeTicks = NowTicks();
  saveData.profitIndex = std::max(0, saveData.profitIndex - 1);
  Save();
  Answer(UICallback::Success);
  UnsubscribeFromPurchases();
  Hide();
  InvokeOnPurchased();
}

void OneTimeOffer::Provider_OnOfferClosed() {
  Hide();
  Expire();
}

void OneTimeOffer::Hide() {
  isActive_ = false;
  Unsubscribe();
}

void OneTimeOffer::Expire() {
  saveData.offerState = IAPOfferState::Expired;
  saveData.profitIndex += 1;
  Save();
  ReduceGrade();
  IAPOffer::Expire();
}

void OneTimeOffer::Subscribe() {
  if (!productRequestSubscription_)
    productRequestSubscription_ = OneTimeOfferUIProvider::OnProductRequest.Add(
        [this](const std::function<void(UICallback)>& callback) { Provider_OnProductRequest(callback); }, this);
  if (!offerClosedSubscription_)
    offerClosedSubscription_ = OneTimeOfferUIProvider::OnOfferClosed.Add([this] { Provider_OnOfferClosed(); }, this);
}

void OneTimeOffer::Unsubscribe() {
  if (productRequestSubscription_) OneTimeOfferUIProvider::OnProductRequest.Remove(productRequestSubscription_);
  if (offerClosedSubscription_) OneTimeOfferUIProvider::OnOfferClosed.Remove(offerClosedSubscription_);
  productRequestSubscription_ = offerClosedSubscription_ = 0;
}

}  // namespace Core::Offers
