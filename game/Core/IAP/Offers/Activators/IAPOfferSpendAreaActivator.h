#pragma once
// Starts an offer once the player has started enough spend areas: at once when that holds at
// start-up, else a delay after it comes true during play.
#include <memory>

#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Core/IAP/Offers/Activators/IAPOfferActivator.h"
#include "game/Helpers/Timer/Timer.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::IAP {

class IAPOfferSpendAreaActivator : public IAPOfferActivator {
 public:
  struct ActivatorData : IAPOfferActivator::Data {
    bool isActivationEnabled = true;
    int showAfterAreaIndex = 0;
    int delayInSeconds = 30;
    ENGINE_JSON_FIELDS(ActivatorData, isActivationEnabled, showAfterAreaIndex, delayInSeconds)
  };

  ActivatorData activatorData;
  std::unique_ptr<::Core::Helpers::Timer> timer;

  void Initialize(std::function<void(InvokeRequestType)> callback, const std::shared_ptr<Data>& data) override;
  std::shared_ptr<Data> GetData() const override { return std::make_shared<ActivatorData>(activatorData); }

 private:
  void Level_OnValueChanged();
  void Timer_OnComplete();
  void Unsubscribe();

  ::Infrastructure::Services::GlobalData* globalData_ = nullptr;
  Engine::SubscriptionId levelSubscription_ = 0;
  Engine::SubscriptionId timerSubscription_ = 0;
};

}  // namespace Core::IAP
