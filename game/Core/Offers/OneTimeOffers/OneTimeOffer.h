#pragma once
// A bundle of items for one store product that stays up until the player buys it or dismisses it
// through its warning. Each dismissal moves it one step up its grade's ladder, each purchase one
// step down; it comes back a set time after it started (or after the purchase), at a later start.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/data/Json.h"
#include "game/Core/IAP/Offers/IAPGrade.h"
#include "game/Core/IAP/Offers/IAPOfferState.h"
#include "game/Core/Offers/Common/RepeatingOffer.h"
#include "game/Core/Offers/Common/SingleGradeEntries.h"
#include "game/Core/Offers/OneTimeOffers/OneTimeOfferData.h"
#include "game/Infrastructure/Saves/RemoteData.h"

namespace Core::Offers {

class OneTimeOfferRemoteData : public ::Core::Infrastructure::Saves::RemoteData<OneTimeOfferRemoteData> {
 public:
  bool isEnabled = true;
  int repeatIntervalInMinutesAfterExpired = 2160;
  int repeatIntervalInMinutesAfterPurchased = 2160;
  int maxAutoShowCount = 3;
  int autoShowCooldownInSeconds = 300;
  bool hasDemand = false;
  // Read apart from the other fields: its concrete kind is named by its "$type".
  std::shared_ptr<::Core::IAP::IAPOfferActivator::Data> activatorData;
  ENGINE_JSON_FIELDS(OneTimeOfferRemoteData, isEnabled, repeatIntervalInMinutesAfterExpired,
                     repeatIntervalInMinutesAfterPurchased, maxAutoShowCount, autoShowCooldownInSeconds, hasDemand)
};

struct OneTimeOfferSaveData {
  ::Core::IAP::IAPOfferState offerState = ::Core::IAP::IAPOfferState::None;
  ::Core::IAP::IAPGrade grade = ::Core::IAP::IAPGrade::Grade_1;
  // When the offer last started: its repeat after a dismissal counts from here.
  int64_t expiredDayTimeTicks = 0;
  int64_t purchasedDayTimeTicks = 0;
  int profitIndex = 0;
  ENGINE_JSON_FIELDS(OneTimeOfferSaveData, offerState, grade, expiredDayTimeTicks, purchasedDayTimeTicks, profitIndex)
};

class OneTimeOffer : public RepeatingOffer<OneTimeOfferRemoteData, OneTimeOfferSaveData> {
 public:
  using RemoteData = OneTimeOfferRemoteData;
  using SaveData = OneTimeOfferSaveData;
  using IAPGrade = ::Core::IAP::IAPGrade;

  bool overwriteDataFromRemote = true;
  std::vector<OneTimeOfferGradeData> gradesData;
  std::vector<OneTimeOfferGradeData> gradesDataWithDemand;
  int currentGradeProfitIndex = 0;
  int nextGradeProfitIndex = 6;
  // Built at start from gradesData, or gradesDataWithDemand under demand.
  SingleGradeEntries<OneTimeOfferGradeData> dataByGrades;
  OneTimeOfferData offerData;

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
  void OnProductPurchaseFailed(const ::Core::IAP::IAPProductData& product) override;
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
