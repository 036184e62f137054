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
#include "game/Core/Offers/Common/OfferRecords.h"
#include "game/Core/Offers/Common/RepeatingOffer.h"
#include "game/Core/Offers/Common/OfferLadder.h"
#include "game/Core/Offers/GenericOffers/GenericOfferData.h"

namespace Core::Offers {

class GenericOfferRemoteData : public TimedOfferRemoteRecord<GenericOfferRemoteData> {};

// expiredDayTimeTicks: the planned end, start plus life time.
struct GenericOfferSaveData : OfferRunSaveData {
  int profitIndex = 0;
  int spriteIndex = 0;
  ENGINE_JSON_FIELDS(GenericOfferSaveData, offerState, grade, expiredDayTimeTicks, purchasedDayTimeTicks, profitIndex,
                     spriteIndex)
};

class GenericOffer : public TimedRepeatingOffer<GenericOfferRemoteData, GenericOfferSaveData>,
                     public LadderOfferData<GenericOfferGradeData, GenericOfferData> {
 public:
  bool overwriteDataFromRemote = false;
  std::vector<std::shared_ptr<const Engine::Rendering::Sprite>> spritesPool;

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
