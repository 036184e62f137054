#pragma once
// A time-limited offer of several products of the player's grade side by side; the player buys
// one of them. The bought product's own items are the reward: the offer only keeps the run, its
// timers and its window. The life timer runs on after a purchase, so a run always ends expired.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/Core/IAP/Grades/IAPGradeEntries.h"
#include "game/Core/IAP/Offers/IAPGrade.h"
#include "game/Core/IAP/Offers/IAPOfferState.h"
#include "game/Core/Offers/Common/RepeatingOffer.h"
#include "game/Core/Offers/PickOneOffers/PickOneOfferData.h"
#include "game/Infrastructure/Saves/RemoteData.h"

namespace Core::Offers {

class PickOneOfferRemoteData : public ::Core::Infrastructure::Saves::RemoteData<PickOneOfferRemoteData> {
 public:
  bool isEnabled = true;
  int lifeTimeInMinutes = 1440;
  int repeatIntervalInMinutesAfterExpired = 2160;
  int repeatIntervalInMinutesAfterPurchased = 2160;
  int maxAutoShowCount = 3;
  int autoShowCooldownInSeconds = 300;
  bool hasDemand = false;
  // Read apart from the other fields: its concrete kind is named by its "$type".
  std::shared_ptr<::Core::IAP::IAPOfferActivator::Data> activatorData;
  ENGINE_JSON_FIELDS(PickOneOfferRemoteData, isEnabled, lifeTimeInMinutes, repeatIntervalInMinutesAfterExpired,
                     repeatIntervalInMinutesAfterPurchased, maxAutoShowCount, autoShowCooldownInSeconds, hasDemand)
};

struct PickOneOfferSaveData {
  ::Core::IAP::IAPOfferState offerState = ::Core::IAP::IAPOfferState::None;
  ::Core::IAP::IAPGrade grade = ::Core::IAP::IAPGrade::Grade_1;
  // The planned end of the run.
  int64_t expiredDayTimeTicks = 0;
  int64_t purchasedDayTimeTicks = 0;
  ENGINE_JSON_FIELDS(PickOneOfferSaveData, offerState, grade, expiredDayTimeTicks, purchasedDayTimeTicks)
};

class PickOneOffer : public TimedRepeatingOffer<PickOneOfferRemoteData, PickOneOfferSaveData> {
 public:
  using RemoteData = PickOneOfferRemoteData;
  using SaveData = PickOneOfferSaveData;
  using IAPGrade = ::Core::IAP::IAPGrade;

  bool overwriteDataFromRemote = false;
  std::vector<PickOneOfferGradeData> gradesData;
  // Built at construction from gradesData.
  ::Core::IAP::IAPGradeEntries<PickOneOfferGradeData> dataByGrades;

  ~PickOneOffer() override;

  void Invoke() override;
  void ShowOffer() override;
  void ActivateSilently() override;
  // Reads PickOneOfferData when overwriteDataFromRemote is set; the argument is not used.
  void HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase& data) override;

  // The bars of `grade`: one per product of its entry.
  std::vector<PickOneOfferData> GetOfferData(IAPGrade grade) const;
  void HideOffer();

 protected:
  void Construct() override;
  void Expire() override;
  void OnProductPurchaseFailed(const ::Core::IAP::IAPProductData& product) override;
  void OnProductPurchased(const ::Core::IAP::IAPProductData& product) override;
  void LifeTimeTimer_OnComplete() override;

 private:
  void StartNewRecord();
  void CreateScreens(bool withButton);
  void Provider_OnPurchaseRequest(const std::string& productId, const std::function<void(UICallback)>& callback);
  void SubscribeToPurchaseRequest();
  void UnsubscribeFromPurchaseRequest();

  Engine::SubscriptionId purchaseRequestSubscription_ = 0;
};

}  // namespace Core::Offers
