#include "game/Core/IAP/Offers/IAPOffersProvider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/ValueRange.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "sdk/Orvanta.h"

namespace Core::IAP {

using ::Infrastructure::Services::InternetStatus;

IAPOffersProvider::~IAPOffersProvider() { Unsubscribe(); }

void IAPOffersProvider::Unsubscribe() {
  if (initSubscription_ && IAPProvider::Instance) IAPProvider::Instance->OnInitComplete.Remove(initSubscription_);
  if (firstConnectionSubscription_) InternetStatus::OnConnected.Remove(firstConnectionSubscription_);
  if (connectedSubscription_) InternetStatus::OnConnected.Remove(connectedSubscription_);
  initSubscription_ = firstConnectionSubscription_ = connectedSubscription_ = 0;
  for (auto& s : offerSubscriptions_) {
    if (!s.offer) continue;
    s.offer->OnInvokeRequest.Remove(s.invoke);
    s.offer.get()->OnExpired.Remove(s.expired);
    s.offer.get()->OnPurchased.Remove(s.purchased);
  }
  offerSubscriptions_.clear();
}

void IAPOffersProvider::OnServiceCreated() { TryInitialize(); }

void IAPOffersProvider::TryInitialize() {
  if (IAPProvider::IsInitialized()) {
    if (InternetStatus::IsConnected()) {
      Initialize();
      return;
    }
    firstConnectionSubscription_ = InternetStatus::OnConnected.Add(
        [this] {
          InternetStatus::OnConnected.Remove(firstConnectionSubscription_);
          firstConnectionSubscription_ = 0;
          Initialize();
        },
        this);
    return;
  }
  if (!IAPProvider::Instance) {
    Engine::Log::Error("<color=red>Something went wrong.. IAPOffersProvider has no purchase service; no offer runs.</color>");
    return;
  }
  initSubscription_ = IAPProvider::Instance->OnInitComplete.Add(
      [this] {
        IAPProvider::Instance->OnInitComplete.Remove(initSubscription_);
        initSubscription_ = 0;
        Initialize();
      },
      this);
}

void IAPOffersProvider::HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase& data) {
  if (!overwriteRemoteData) return;
  const auto& json = Orvanta::remoteConfig().IAPOffersData;
  if (json && !json->empty()) remoteData.SetJson(*json, data);
  // A negative cap would hold every offer back for good; a pause the cooldown cannot count in whole
  // seconds would wrap (a million minutes, about two years, is well within it).
  namespace Saves = ::Core::Infrastructure::Saves;
  const RemoteData byDefault;
  const std::string source = Saves::ServedSource("IAPOffersData");
  constexpr int kMost = std::numeric_limits<int>::max();
  Saves::KeepInRange(source, "maxActiveOffers", remoteData.maxActiveOffers, 0, kMost, byDefault.maxActiveOffers);
  Saves::KeepInRange(source, "maxSameTypeOffers", remoteData.maxSameTypeOffers, 0, kMost, byDefault.maxSameTypeOffers);
  Saves::KeepInRange(source, "maxOffersOnStart", remoteData.maxOffersOnStart, 0, kMost, byDefault.maxOffersOnStart);
  Saves::KeepInRange(source, "minTimeBetweenOffersInMinutes", remoteData.minTimeBetweenOffersInMinutes, 0.0f, 1'000'000.0f,
                     byDefault.minTimeBetweenOffersInMinutes);
}

int IAPOffersProvider::CooldownSeconds() const {
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int>(std::nearbyint(remoteData.minTimeBetweenOffersInMinutes * 60.0f));
}

void IAPOffersProvider::Initialize() {
  HandleRemoteData(remoteData);
  if (!remoteData.isEnabled) return;
  delayedOffers.clear();
  activeOffers.clear();
  onStartOffers.clear();
  offersCooldownTimer = std::make_unique<::Core::Helpers::Timer>(&::Core::Infrastructure::CoroutineRunner::Instance());
  offersCooldownTimer->OnComplete.Add([this](auto*, auto) { TryInvokeDelayedOffer(); }, this);
  autoShowHelper = std::make_unique<IAPOffersAutoShowHelper>();
  autoShowHelper->OnShowRequest.Add(
      [this](const std::function<void()>& show) {
        // Dropped, not queued, while the pause between offers runs; the helper asks again.
        if (!IsOffersOnCooldown() && show) show();
      },
      this);
  const bool review = IAPProvider::Instance && IAPProvider::Instance->RemoteData().reviewModeEnabled;
  for (const auto& entry : allOffers) {
    IAPOffer* offer = entry.get();
    if (!offer) continue;
    offerSubscriptions_.push_back(
        {entry, offer->OnInvokeRequest.Add([this](IAPOffer* o, InvokeRequestType t) { Offer_OnInvokeRequest(o, t); }, this),
         offer->OnExpired.Add([this](IAPOffer* o) { Offer_OnExpired(o); }, this),
         offer->OnPurchased.Add([this](IAPOffer* o) { Offer_OnPurchased(o); }, this)});
    if (review)
      offer->ActivateSilently();
    else
      offer->Initialize();
  }
  connectedSubscription_ = InternetStatus::OnConnected.Add([this] { TryInvokeDelayedOffer(); }, this);
  Engine::Log::Info("IAP Offers have been initialized.");
}

void IAPOffersProvider::Offer_OnInvokeRequest(IAPOffer* offer, InvokeRequestType type) {
  switch (type) {
    case InvokeRequestType::General:
      TryInvokeOffer(offer);
      break;
    case InvokeRequestType::OnStart:
      TryInvokeOfferOnStart(offer);
      break;
    case InvokeRequestType::None:
      break;
  }
}

void IAPOffersProvider::Offer_OnExpired(IAPOffer* offer) { RemoveOffer(offer); }
void IAPOffersProvider::Offer_OnPurchased(IAPOffer* offer) { RemoveOffer(offer); }

bool IAPOffersProvider::IsSameTypeReached(const IAPOffer* offer) const {
  auto same = std::count_if(activeOffers.begin(), activeOffers.end(),
                            [offer](const IAPOffer* o) { return o->Type() == offer->Type(); });
  return same >= remoteData.maxSameTypeOffers;
}

bool IAPOffersProvider::IsActiveReached() const {
  return static_cast<int>(activeOffers.size()) >= remoteData.maxActiveOffers;
}

bool IAPOffersProvider::IsOnStartReached() const {
  return static_cast<int>(onStartOffers.size()) >= remoteData.maxOffersOnStart;
}

bool IAPOffersProvider::IsApproved(const IAPOffer* offer) const {
  return InternetStatus::IsConnected() && !IsOffersOnCooldown() && !IsSameTypeReached(offer) && !IsActiveReached();
}

void IAPOffersProvider::TryInvokeOffer(IAPOffer* offer) {
  if (IsApproved(offer))
    InvokeOffer(offer);
  else
    delayedOffers.push_back(offer);
}

void IAPOffersProvider::TryInvokeOfferOnStart(IAPOffer* offer) {
  if (IsSameTypeReached(offer) || IsActiveReached()) {
    delayedOffers.push_back(offer);
    return;
  }
  InvokeOffer(offer);
  if (!IsOnStartReached()) {
    offer->ShowOffer();
    onStartOffers.push_back(offer);
  }
}

void IAPOffersProvider::InvokeOffer(IAPOffer* offer) {
  // A pause that rounds to nothing starts no timer: one started with 0 s would complete at once
  // and start a parked offer before this one is counted among the running ones.
  const int cooldown = CooldownSeconds();
  if (!IsOffersOnCooldown() && cooldown > 0) offersCooldownTimer->Start(cooldown);
  activeOffers.push_back(offer);
  OnOfferAdded.Invoke(offer);
  if (offer->CanAutoShow() && !autoShowHelper->HasOffer(offer)) autoShowHelper->AddOffer(offer);
  offer->Invoke();
  Engine::Log::Info("Offer invoked with ID: " + offer->UniqueID() + ".");
}

void IAPOffersProvider::TryInvokeDelayedOffer() {
  for (auto it = delayedOffers.begin(); it != delayedOffers.end(); ++it) {
    if (!IsApproved(*it)) continue;
    IAPOffer* offer = *it;
    delayedOffers.erase(it);
    InvokeOffer(offer);
    return;
  }
}

void IAPOffersProvider::RemoveOffer(IAPOffer* offer) {
  std::erase(activeOffers, offer);
  std::erase(delayedOffers, offer);
  if (autoShowHelper) autoShowHelper->RemoveOffer(offer);
  TryInvokeDelayedOffer();
  OnOfferRemoved.Invoke(offer);
}

}  // namespace Core::IAP
