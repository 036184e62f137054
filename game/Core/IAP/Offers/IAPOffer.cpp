#include "game/Core/IAP/Offers/IAPOffer.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace Core::IAP {

IAPOffer::~IAPOffer() { UnsubscribeFromPurchases(); }

void IAPOffer::Activate(InvokeRequestType type) {
  Engine::Log::Info("Offer activated with ID: " + uniqueID + ".");
  OnInvokeRequest.Invoke(this, type);
}

void IAPOffer::Expire() {
  isActive_ = false;
  OnExpired.Invoke(this);
}

void IAPOffer::InvokeOnPurchased() { OnPurchased.Invoke(this); }

void IAPOffer::SubscribeToPurchases(const std::string& productId) {
  awaitedProductId_ = productId;
  if (purchasedSubscription_ || !IAPProvider::Instance) return;
  provider_ = IAPProvider::Instance;
  // Answers of other products (a shop pack, another offer, a restore) are not this offer's.
  purchasedSubscription_ = provider_->OnProductPurchased.Add(
      [this](const IAPProductData& p) {
        if (p.id == awaitedProductId_) OnProductPurchased(p);
      },
      this);
  failedSubscription_ = provider_->OnProductPurchaseFailed.Add(
      [this](const IAPProductData& p) {
        if (p.id == awaitedProductId_) OnProductPurchaseFailed(p);
      },
      this);
}

bool IAPOffer::BuyAwaitedProduct(const std::string& productId) {
  SubscribeToPurchases(productId);
  auto* service = IAPProvider::Instance;
  if (service && (service->BuyProductById(productId) || service->IsPurchasePending(productId))) return true;
  UnsubscribeFromPurchases();
  return false;
}

void IAPOffer::UnsubscribeFromPurchases() {
  // The provider is a service of the whole run; one that has been replaced is not touched.
  if (provider_ && provider_ == IAPProvider::Instance) {
    provider_->OnProductPurchased.Remove(purchasedSubscription_);
    provider_->OnProductPurchaseFailed.Remove(failedSubscription_);
  }
  provider_ = nullptr;
  purchasedSubscription_ = failedSubscription_ = 0;
  awaitedProductId_.clear();
}

int64_t IAPOffer::RepeatRemainingSeconds(int64_t endedAtTicks, int intervalInMinutes, int64_t nowTicks) {
  const int64_t due = endedAtTicks + static_cast<int64_t>(intervalInMinutes) * Engine::TicksPerMinute;
  // Truncated towards zero, as a whole-second count of the span.
  return (due - nowTicks) / Engine::TicksPerSecond;
}

void IAPOffer::SetupRepeat(int64_t endedAtTicks, int intervalInMinutes, std::shared_ptr<IAPOfferActivator::Data> data) {
  const int64_t seconds = RepeatRemainingSeconds(endedAtTicks, intervalInMinutes, NowTicks());
  if (seconds < 1) {
    InitializeActivator(data);
    return;
  }
  if (!repeatTimer) repeatTimer = std::make_unique<::Core::Helpers::Timer>(&::Core::Infrastructure::CoroutineRunner::Instance());
  if (repeatSubscription_) repeatTimer->OnComplete.Remove(repeatSubscription_);
  repeatSubscription_ = repeatTimer->OnComplete.Add(
      [this, data](auto*, auto) {
        repeatTimer->OnComplete.Remove(repeatSubscription_);
        repeatSubscription_ = 0;
        InitializeActivator(data);
      },
      this);
  Engine::Log::Info("Offer <" + uniqueID + "> comes back in " + std::to_string(seconds) + " s.");
  repeatTimer->Start(static_cast<int>(std::min<int64_t>(seconds, INT_MAX)));
}

int64_t IAPOffer::NowTicks() const {
  using ::Infrastructure::Services::Service;
  using ::Infrastructure::Services::UserTimeTracker;
  if (Service::Has<UserTimeTracker>()) return Service::Get<UserTimeTracker>()->CurrentDateTime().Ticks();
  Engine::World* w = Engine::World::CurrentOrNull();
  return w ? w->clock().UtcNowTicks() : 0;
}

}  // namespace Core::IAP
