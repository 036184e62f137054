#pragma once
// The one-off starter pack: one store product shown with its items, price, worth and remaining
// time, with a HUD button that reopens the window while the offer runs. Once bought or expired it
// never comes back.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/Offers/IAPGrade.h"
#include "game/Core/IAP/Offers/IAPOffer.h"
#include "game/Core/IAP/Offers/IAPOfferState.h"
#include "game/Core/IAP/Offers/ITimerOwner.h"
#include "game/Core/IAP/Offers/Newbie/NewbieOfferData.h"
#include "game/Core/UI/UICallback.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/Saves/RemoteData.h"

namespace Core::IAP {

class NewbieOffer : public IAPOffer, public ::Core::Infrastructure::Saves::IRemoteDataHandler, public ITimerOwner {
 public:
  class RemoteData : public ::Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    bool isEnabled = true;
    int lifeTimeInMinutes = 1440;
    int maxAutoShowCount = 3;
    int autoShowCooldownInSeconds = 300;
    bool hasDemand = false;
    // Read apart from the other fields: its concrete kind is named by its "$type".
    std::shared_ptr<IAPOfferActivator::Data> activatorData;
    ENGINE_JSON_FIELDS(RemoteData, isEnabled, lifeTimeInMinutes, maxAutoShowCount, autoShowCooldownInSeconds, hasDemand)
  };
  struct SaveData {
    IAPOfferState offerState = IAPOfferState::None;
    int64_t endDayTimeTicks = 0;
    IAPGrade grade = IAPGrade::Grade_1;
    ENGINE_JSON_FIELDS(SaveData, offerState, endDayTimeTicks, grade)
  };

  bool overwriteDataFromRemote = true;
  RemoteData remoteData;
  // The first is the product sold; the others only take part in the item swap.
  std::vector<Engine::Ptr<IAPProductData>> productsData;
  int worth = 400;
  std::function<void(UICallback)> onPurchaseCallback;
  SaveData saveData;
  std::unique_ptr<::Core::Helpers::SavableTimer> lifeTimeTimer;

  ~NewbieOffer() override;

  void Initialize() override;
  void Invoke() override;
  void ShowOffer() override;
  void ActivateSilently() override;

  // Reads the remote string into a fresh record (absent fields keep the defaults).
  void HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase& data) override;
  ::Core::Helpers::Timer* Timer() const override { return lifeTimeTimer.get(); }
  void InitializeTimer(::Core::Helpers::Timer*) override {}

  bool IsStarted() const { return saveData.offerState == IAPOfferState::Started; }
  bool IsCompleted() const {
    return saveData.offerState == IAPOfferState::Purchased || saveData.offerState == IAPOfferState::Expired;
  }
  void HideOffer();
  void Save();
  void CopyRemoteDataJson();

 protected:
  void InitializeActivator(const std::shared_ptr<IAPOfferActivator::Data>& data) override;
  void Expire() override;
  void OnProductPurchaseFailed(const IAPProductData& product) override;
  void OnProductPurchased(const IAPProductData& product) override;

 private:
  void ApplyRemoteData();
  bool HasProduct() const;
  void Construct();
  void SwapItems();
  void SetupActivation();
  void SetupNewRecord();
  void StartNewRecord();
  void BindLifeTimer();
  void UnbindLifeTimer();
  void CreateScreens(bool withButton);
  void LifeTimeTimer_OnComplete();
  void Provider_OnProductRequest(const std::function<void(UICallback)>& callback);
  void SubscribeToProductRequest();
  void UnsubscribeFromProductRequest();
  void Answer(UICallback result);

  Engine::SubscriptionId lifeTimerSubscription_ = 0;
  Engine::SubscriptionId productRequestSubscription_ = 0;
};

}  // namespace Core::IAP
