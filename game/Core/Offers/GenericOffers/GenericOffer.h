#pragma once
// A bundle of items for one store product, for a limited life, with a picture drawn from a pool.
// Running out unbought moves it one step up its grade's ladder, a purchase one step down; the life
// timer runs on after a purchase, and the offer comes back a set time after it ended.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/data/Json.h"
#include "engine/render/Sprite.h"
#include "game/Core/IAP/Offers/IAPGrade.h"
#include "game/Core/IAP/Offers/IAPOfferState.h"
#include "game/Core/Offers/Common/RepeatingOffer.h"
#include "game/Core/Offers/Common/SingleGradeEntries.h"
#include "game/Core/Offers/GenericOffers/GenericOfferData.h"
#include "game/Infrastructure/Saves/RemoteData.h"

namespace Core::Offers {

class GenericOfferRemoteData : public ::Core::Infrastructure::Saves::RemoteData<GenericOfferRemoteData> {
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
  ENGINE_JSON_FIELDS(GenericOfferRemoteData, isEnabled, lifeTimeInMinutes, repeatIntervalInMinutesAfterExpired,
                     repeatIntervalInMinutesAfterPurchased, maxAutoShowCount, autoShowCooldownInSeconds, hasDemand)
};

struct GenericOfferSaveData {
  ::Core::IAP::IAPOfferState offerState = ::Core::IAP::IAPOfferState::None;
  ::Core::IAP::IAPGrade grade = ::Core::IAP::IAPGrade::Grade_1;
  // The planned end: start plus life time.
  int64_t expiredDayTimeTicks = 0;
  int64_t purchasedDayTimeTicks = 0;
  int profitIndex = 0;
  int spriteIndex = 0;
  ENGINE_JSON_FIELDS(GenericOfferSaveData, offerState, grade, expiredDayTimeTicks, purchasedDayTimeTicks, profitIndex,
                     spriteIndex)
};

class GenericOffer : public TimedRepeatingOffer<GenericOfferRemoteData, GenericOfferSaveData> {
 public:
  using RemoteData = GenericOfferRemoteData;
  using SaveData = GenericOfferSaveData;
  using IAPGrade = ::Core::IAP::IAPGrade;

  bool overwriteDataFromRemote = false;
  std::vector<std::shared_ptr<const Engine::Rendering::Sprite>> spritesPool;
  std::vector<GenericOfferGradeData> gradesData;
  std::vector<GenericOfferGradeData> gradesDataWithDemand;
  int currentGradeProfitIndex = 0;
  int nextGradeProfitIndex = 6;
  // Built at start from gradesData, or gradesDataWithDemand under demand.
  SingleGradeEntries<GenericOfferGradeData> dataByGrades;
  GenericOfferData offerData;

  ~GenericOffer() override;

  void Invoke() override;
  void ShowOffer() override;
  void ActivateSilently() override;
  // Reads GenericOfferData when overwriteDataFromRemote is set; the argument is not used.
  void HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase& data) override;

  // What the window shows for the saved grade, picture and profit index.
  GenericOfferData GetOfferData() const;
  // The profit of the ladder step shown for an offer of `grade`.
  float GetProfit(IAPGrade grade) const { return LadderProfit(*this, grade); }
  void Hide();

 protected:
  void Construct() override;
  void Expire() override;
  void OnProductPurchaseFailed(const ::Core::IAP::IAPProductData& product) override;
  void OnProductPurchased(const ::Core::IAP::IAPProductData& product) override;
  void LifeTimeTimer_OnComplete() override;

 private:
  void StartNewRecord();
  void Resume();
  void StartNew();
  void Provider_OnProductRequest(const std::function<void(UICallback)>& callback);
  void SubscribeToProductRequest();
  void UnsubscribeFromProductRequest();

  Engine::SubscriptionId productRequestSubscription_ = 0;
};

}  // namespace Core::Offers
