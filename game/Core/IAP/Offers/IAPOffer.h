#pragma once
// The base of every time-limited offer sold through the purchase service. The offer keeps its own
// state, timers and screens and asks the offers provider for permission to start. While it waits
// for the purchase it asked for, it is handed only the answers of that product, once.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/Offers/Activators/IAPOfferActivator.h"
#include "game/Core/IAP/Offers/IAPOfferState.h"
#include "game/Core/IAP/Offers/IAPOfferType.h"
#include "game/Core/IAP/Offers/InvokeRequestType.h"
#include "game/Helpers/Timer/Timer.h"

namespace Core::IAP {

class IAPProvider;

class IAPOffer : public Engine::DataAsset {
 public:
  std::string uniqueID;
  IAPOfferType type = IAPOfferType::None;
  int order = 0;
  bool canAutoShow = true;
  Engine::Ptr<IAPOfferActivator> activator;

  Engine::Event<IAPOffer*, InvokeRequestType> OnInvokeRequest;
  Engine::Event<IAPOffer*> OnExpired;
  Engine::Event<IAPOffer*> OnPurchased;

  ~IAPOffer() override;

  const std::string& UniqueID() const { return uniqueID; }
  IAPOfferType Type() const { return type; }
  int Order() const { return order; }
  int MaxAutoShowCount() const { return maxAutoShowCount_; }
  int AutoShowCooldownInSeconds() const { return autoShowCooldownInSeconds_; }
  bool IsActive() const { return isActive_; }
  bool CanAutoShow() const { return canAutoShow && maxAutoShowCount_ > 0; }

  virtual void Initialize() = 0;
  virtual void Invoke() = 0;
  virtual void ShowOffer() = 0;
  virtual void ActivateSilently() = 0;

 protected:
  virtual void InitializeActivator(const std::shared_ptr<IAPOfferActivator::Data>& data) = 0;
  virtual void Activate(InvokeRequestType type);
  virtual void Expire();
  virtual void OnProductPurchaseFailed(const IAPProductData& product) = 0;
  virtual void OnProductPurchased(const IAPProductData& product) = 0;

  void InvokeOnPurchased();
  // Listens for the answer to the purchase of `productId`; a second call while listening only
  // changes the product waited for.
  void SubscribeToPurchases(const std::string& productId);
  void UnsubscribeFromPurchases();
  // Listens and asks the purchase service for `productId`. False when no answer will come: the
  // service refused to start the purchase (no store yet, an unknown or unavailable product) and
  // no earlier purchase of it is on its way.
  bool BuyAwaitedProduct(const std::string& productId);

  // The comeback of the families that repeat, set up once at construction: the activator is armed
  // with `data` `intervalInMinutes` after `endedAtTicks` on the game clock, at once when less than
  // a second of that wait is left, otherwise when `repeatTimer` (scaled time) completes.
  void SetupRepeat(int64_t endedAtTicks, int intervalInMinutes, std::shared_ptr<IAPOfferActivator::Data> data);
  // Whole seconds of such a wait left at `nowTicks`; zero or less once it has passed.
  static int64_t RepeatRemainingSeconds(int64_t endedAtTicks, int intervalInMinutes, int64_t nowTicks);
  // Now on the game clock, in ticks.
  int64_t NowTicks() const;

  std::unique_ptr<::Core::Helpers::Timer> repeatTimer;
  int maxAutoShowCount_ = 0;
  int autoShowCooldownInSeconds_ = 0;
  bool isActive_ = false;

 private:
  IAPProvider* provider_ = nullptr;
  std::string awaitedProductId_;
  Engine::SubscriptionId purchasedSubscription_ = 0;
  Engine::SubscriptionId failedSubscription_ = 0;
  Engine::SubscriptionId repeatSubscription_ = 0;
};

}  // namespace Core::IAP
