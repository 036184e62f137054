#include "game/Core/IAP/Offers/IAPOffer.h"

#include "engine/core/Log.h"
#include "game/Core/IAP/IAPProvider.h"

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

}  // namespace Core::IAP
