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
#include "game/Core/Offers/Common/OfferRecords.h"
#include "game/Core/Offers/Common/RepeatingOffer.h"
#include "game/Core/Offers/PickOneOffers/PickOneOfferData.h"

namespace Core::Offers {

class PickOneOfferRemoteData : public TimedOfferRemoteRecord<PickOneOfferRemoteData> {};

// expiredDayTimeTicks: the planned end of the run.
struct PickOneOfferSaveData : OfferRunSaveData {};

class PickOneOffer : public TimedRepeatingOffer<PickOneOfferRemoteData, PickOneOfferSaveData> {
 public:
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
