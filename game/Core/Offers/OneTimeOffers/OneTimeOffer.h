#pragma once
// A bundle of items for one store product that stays up until the player buys it or dismisses it
// through its warning. Each dismissal moves it one step up its grade's ladder, each purchase one
// step down; it comes back a set time after it started (or after the purchase), at a later start.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/data/Json.h"
#include "game/Core/IAP/Offers/IAPGrade.h"
#include "game/Core/Offers/Common/OfferRecords.h"
#include "game/Core/Offers/Common/RepeatingOffer.h"
#include "game/Core/Offers/Common/OfferLadder.h"
#include "game/Core/Offers/OneTimeOffers/OneTimeOfferData.h"

namespace Core::Offers {

class OneTimeOfferRemoteData : public OfferRemoteRecord<OneTimeOfferRemoteData> {};

// expiredDayTimeTicks: when the offer last started; its repeat after a dismissal counts from there.
struct OneTimeOfferSaveData : OfferRunSaveData {
  int profitIndex = 0;
  ENGINE_JSON_FIELDS(OneTimeOfferSaveData, offerState, grade, expiredDayTimeTicks, purchasedDayTimeTicks, profitIndex)
};

class OneTimeOffer : public RepeatingOffer<OneTimeOfferRemoteData, OneTimeOfferSaveData>,
                     public LadderOfferData<OneTimeOfferGradeData, OneTimeOfferData> {
 public:
  bool overwriteDataFromRemote = true;

  ~OneTimeOffer() override;

  void Invoke() override;
  void ShowOffer() override;
  void ActivateSilently() override;
  // Reads OneTimeOfferData when overwriteDataFromRemote is set; the argument is not used.
  void HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase& data) override;

  // What the windows show for the saved grade and profit index.
  OneTimeOfferData GetOfferData() const;
  // The profit of the ladder step shown for an offer of `grade`.
  float GetProfit(IAPGrade grade) const { return LadderProfit(*this, grade); }

 protected:
  void Construct() override;
  void Expire() override;
  void OnProductPurchased(const ::Core::IAP::IAPProductData& product) override;

 private:
  void StartRecord();
  void Hide();
  void Provider_OnProductRequest(const std::function<void(UICallback)>& callback);
  void Provider_OnOfferClosed();
  void Subscribe();
  void Unsubscribe();

  Engine::SubscriptionId productRequestSubscription_ = 0;
  Engine::SubscriptionId offerClosedSubscription_ = 0;
};

}  // namespace Core::Offers
