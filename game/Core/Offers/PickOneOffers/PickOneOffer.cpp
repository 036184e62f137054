#include "game/Core/Offers/PickOneOffers/PickOneOffer.h"

#include "engine/core/Log.h"
#include "game/Core/IAP/Extras/IAPAlternativeItems.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Items/IAPConsumablesItem.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "sdk/Orvanta.h"

namespace Core::Offers {

using ::Core::IAP::IAPProductData;
using ::Core::IAP::IAPProvider;

PickOneOffer::~PickOneOffer() { UnsubscribeFromPurchaseRequest(); }

void PickOneOffer::HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase&) {
  if (!overwriteDataFromRemote) return;
  ReadRemoteSection(Orvanta::remoteConfig().PickOneOfferData, "PickOneOfferData");
}

void PickOneOffer::ActivateSilently() {
  ApplyRemoteData();
  if (!remoteData.isEnabled) return;
  Construct();
  StartNewRecord();
  CreateScreens(false);
  isActive_ = true;
}

void PickOneOffer::Construct() {
  dataByGrades.Build(gradesData, uniqueID);
  LoadRun();
  // Product data are shared assets: the swap holds for every user of these products for the rest
  // of the run.
  if (remoteData.hasDemand)
    for (const auto& entry : gradesData)
      for (const auto& product : entry.productsData) {
        ::Core::IAP::IAPAlternativeItems* alternative = nullptr;
        if (product && product->TryGetExtra(alternative)) product->ReplaceItems(alternative->items);
      }
  SubscribeToPurchaseRequest();
}

void PickOneOffer::StartNewRecord() {
  StartRun(remoteData.lifeTimeInMinutes, [this] {
    saveData.offerState = IAPOfferState::Started;
    DrawGrade();
    saveData.expiredDayTimeTicks =
        NowTicks() + static_cast<int64_t>(remoteData.lifeTimeInMinutes) * Engine::TicksPerMinute;
  });
}

void PickOneOffer::Invoke() {
  if (!lifeTimeTimer) return;
  isActive_ = true;
  if (IsStarted()) {
    CreateScreens(true);
    ResumeRun(remoteData.lifeTimeInMinutes);
  } else {
    StartNewRecord();
    CreateScreens(true);
    ShowOffer();
  }
}

std::vector<PickOneOfferData> PickOneOffer::GetOfferData(IAPGrade grade) const {
  std::vector<PickOneOfferData> bars;
  const PickOneOfferGradeData* entry = dataByGrades.Get(grade);
  if (!entry) {
    Engine::Log::Error("<color=red>Something went wrong.. Offer <" + uniqueID + "> has no products.</color>");
    return bars;
  }
  for (const auto& product : entry->productsData) {
    if (!product) continue;
    std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> items;
    ::Core::IAP::IAPConsumablesItem* consumables = nullptr;
    if (product->TryGetItem(consumables))
      items = consumables->consumableItems;
    else
      Engine::Log::Error("<color=red>Something went wrong.. ConsumableItems not found in product <" + product->id +
                         "></color>.");
    bars.emplace_back(product->id, IAPProvider::GetFormattedPriceForProduct(*product), std::move(items));
  }
  return bars;
}

void PickOneOffer::CreateScreens(bool withButton) {
  PickOneOfferUIProvider::CreateOffer(GetOfferData(saveData.grade), lifeTimeTimer.get());
  if (withButton) PickOneOfferUIProvider::CreateButton(lifeTimeTimer.get());
}

void PickOneOffer::ShowOffer() { PickOneOfferUIProvider::ShowOffer(); }

void PickOneOffer::HideOffer() {
  PickOneOfferUIProvider::HideAll();
  UnsubscribeFromPurchaseRequest();
}

void PickOneOffer::Provider_OnPurchaseRequest(const std::string& productId,
                                              const std::function<void(UICallback)>& callback) {
  HandlePurchaseRequest(callback, &productId);
}

void PickOneOffer::OnProductPurchased(const IAPProductData&) { CompletePurchase(); }

void PickOneOffer::LifeTimeTimer_OnComplete() {
  UnbindLifeTimer();
  Expire();
  HideOffer();
}

void PickOneOffer::Expire() { ExpireRun(); }

void PickOneOffer::SubscribeToPurchaseRequest() {
  if (purchaseRequestSubscription_) return;
  purchaseRequestSubscription_ = PickOneOfferUIProvider::OnPurchaseRequest.Add(
      [this](const std::string& id, const std::function<void(UICallback)>& callback) {
        Provider_OnPurchaseRequest(id, callback);
      },
      this);
}

void PickOneOffer::UnsubscribeFromPurchaseRequest() {
  if (purchaseRequestSubscription_) PickOneOfferUIProvider::OnPurchaseRequest.Remove(purchaseRequestSubscription_);
  purchaseRequestSubscription_ = 0;
}

}  // namespace Core::Offers
