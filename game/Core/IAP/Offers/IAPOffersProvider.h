#pragma once
// Schedules the time-limited offers: initialises them once the purchase service is ready, starts
// an offer that asks when the caps allow or parks it until room frees up, the pause between offers
// has passed or the connection comes back, and pushes running offers again through its helper.
// In review mode every offer starts silently instead.
#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "game/Core/IAP/Offers/IAPOffer.h"
#include "game/Core/IAP/Offers/IAPOffersAutoShowHelper.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::IAP {

class IAPOffersProvider : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  class RemoteData : public ::Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    bool isEnabled = true;
    int maxActiveOffers = 3;
    int maxSameTypeOffers = 1;
    int maxOffersOnStart = 1;
    float minTimeBetweenOffersInMinutes = 3.0f;
    ENGINE_JSON_FIELDS(RemoteData, isEnabled, maxActiveOffers, maxSameTypeOffers, maxOffersOnStart,
                       minTimeBetweenOffersInMinutes)
  };

  std::vector<Engine::Ptr<IAPOffer>> allOffers;
  RemoteData remoteData;
  bool overwriteRemoteData = true;
  std::vector<IAPOffer*> activeOffers;
  std::vector<IAPOffer*> delayedOffers;
  std::vector<IAPOffer*> onStartOffers;
  std::unique_ptr<IAPOffersAutoShowHelper> autoShowHelper;
  std::unique_ptr<::Core::Helpers::Timer> offersCooldownTimer;

  Engine::Event<IAPOffer*> OnOfferAdded;
  Engine::Event<IAPOffer*> OnOfferRemoved;

  ~IAPOffersProvider() override;
  void OnServiceCreated() override;
  void HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase& data);
  bool IsOffersOnCooldown() const { return offersCooldownTimer && offersCooldownTimer->IsWork(); }
  // The cooldown's length: the remote minutes in whole seconds, halves to even.
  int CooldownSeconds() const;

  void Offer_OnInvokeRequest(IAPOffer* offer, InvokeRequestType type);
  void Offer_OnExpired(IAPOffer* offer);
  void Offer_OnPurchased(IAPOffer* offer);

 private:
  void TryInitialize();
  void Initialize();
  bool IsApproved(const IAPOffer* offer) const;
  bool IsSameTypeReached(const IAPOffer* offer) const;
  bool IsActiveReached() const;
  bool IsOnStartReached() const;
  void TryInvokeOffer(IAPOffer* offer);
  void TryInvokeOfferOnStart(IAPOffer* offer);
  void InvokeOffer(IAPOffer* offer);
  void TryInvokeDelayedOffer();
  void RemoveOffer(IAPOffer* offer);
  void Unsubscribe();

  struct OfferSubscriptions {
    Engine::Ptr<IAPOffer> offer;
    Engine::SubscriptionId invoke, expired, purchased;
  };
  std::vector<OfferSubscriptions> offerSubscriptions_;
  Engine::SubscriptionId initSubscription_ = 0;
  Engine::SubscriptionId firstConnectionSubscription_ = 0;
  Engine::SubscriptionId connectedSubscription_ = 0;
};

}  // namespace Core::IAP
