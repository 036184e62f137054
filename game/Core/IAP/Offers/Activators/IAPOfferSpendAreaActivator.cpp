#include "game/Core/IAP/Offers/Activators/IAPOfferSpendAreaActivator.h"

#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::IAP {

using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

namespace {
// The kind name that remote activator data carries in its "$type" member.
const bool kActivatorDataRegistered = [] {
  Engine::Json::RegisterType<IAPOfferSpendAreaActivator::ActivatorData, IAPOfferActivator::Data>(
      "Core.IAP.IAPOfferSpendAreaActivator+ActivatorData");
  return true;
}();
}  // namespace

void IAPOfferSpendAreaActivator::Initialize(std::function<void(InvokeRequestType)> callback,
                                            const std::shared_ptr<Data>& data) {
  if (auto* own = dynamic_cast<ActivatorData*>(data.get())) activatorData = *own;
  if (!activatorData.isActivationEnabled) return;
  activationAction = std::move(callback);
  GlobalData* current = Service::Has<GlobalData>() ? Service::Get<GlobalData>() : nullptr;
  // Armed again in the same run: the earlier arming is dropped. (Subscriptions to the data of an
  // earlier run went with it.)
  if (current == globalData_) Unsubscribe();
  timer.reset();
  levelSubscription_ = timerSubscription_ = 0;
  globalData_ = current;
  if (!globalData_) return;
  if (globalData_->saveData->currentSpendAreaData.value().curLevel >= activatorData.showAfterAreaIndex) {
    Activate(InvokeRequestType::OnStart);
    return;
  }
  levelSubscription_ = globalData_->saveData->currentSpendAreaData.OnValueChanged.Add(
      [this](const auto&) { Level_OnValueChanged(); }, this);
}

void IAPOfferSpendAreaActivator::Level_OnValueChanged() {
  if (!globalData_ || globalData_->saveData->currentSpendAreaData.value().curLevel < activatorData.showAfterAreaIndex)
    return;
  globalData_->saveData->currentSpendAreaData.OnValueChanged.Remove(levelSubscription_);
  levelSubscription_ = 0;
  timer = std::make_unique<::Core::Helpers::Timer>(&::Core::Infrastructure::CoroutineRunner::Instance());
  timerSubscription_ = timer->OnComplete.Add([this](auto*, auto) { Timer_OnComplete(); }, this);
  timer->Start(activatorData.delayInSeconds);
}

void IAPOfferSpendAreaActivator::Timer_OnComplete() {
  if (timer) timer->OnComplete.Remove(timerSubscription_);
  timerSubscription_ = 0;
  Activate(InvokeRequestType::General);
}

void IAPOfferSpendAreaActivator::Unsubscribe() {
  if (globalData_ && levelSubscription_) globalData_->saveData->currentSpendAreaData.OnValueChanged.Remove(levelSubscription_);
  levelSubscription_ = 0;
  if (timer && timerSubscription_) timer->OnComplete.Remove(timerSubscription_);
  timerSubscription_ = 0;
}

}  // namespace Core::IAP
