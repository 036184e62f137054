#include "game/Core/IAP/Offers/IAPOffersAutoShowHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Core/IAP/Offers/IAPOffer.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::IAP {

IAPOffersAutoShowHelper::~IAPOffersAutoShowHelper() {
  if (autoShowRoutine.valid()) Engine::StopRoutine(autoShowRoutine);
}

void IAPOffersAutoShowHelper::AddOffer(IAPOffer* offer) {
  if (!offer) return;
  if (HasOffer(offer)) {
    Engine::Log::Error("Something went wrong.. Offer <" + offer->UniqueID() + "> has been already added to AutoShowHelper.");
  } else {
    autoShowOffersData.push_back(
        {offer, Engine::Time::time() + static_cast<float>(offer->AutoShowCooldownInSeconds()), offer->MaxAutoShowCount(), 0});
  }
  if (!autoShowRoutine.valid())
    autoShowRoutine = ::Core::Infrastructure::CoroutineRunner::Instance().StartCoroutine(AutoShowRoutine());
}

void IAPOffersAutoShowHelper::RemoveOffer(IAPOffer* offer) {
  std::erase_if(autoShowOffersData, [offer](const OfferData& d) { return d.offer == offer; });
}

bool IAPOffersAutoShowHelper::HasOffer(const IAPOffer* offer) const {
  return std::any_of(autoShowOffersData.begin(), autoShowOffersData.end(),
                     [offer](const OfferData& d) { return d.offer == offer; });
}

void IAPOffersAutoShowHelper::ShowOffer(IAPOffer* offer) {
  auto it = std::find_if(autoShowOffersData.begin(), autoShowOffersData.end(),
                         [offer](const OfferData& d) { return d.offer == offer; });
  if (it == autoShowOffersData.end()) return;
  it->nextAutoShowTime = Engine::Time::time() + static_cast<float>(offer->AutoShowCooldownInSeconds());
  ++it->currentAutoShowCount;
  offer->ShowOffer();
}

void IAPOffersAutoShowHelper::Check() {
  std::erase_if(autoShowOffersData, [](const OfferData& d) { return d.currentAutoShowCount >= d.maxAutoShowCount; });
  if (autoShowOffersData.empty()) return;
  // The first of equals is the earliest added.
  auto next = std::min_element(autoShowOffersData.begin(), autoShowOffersData.end(),
                               [](const OfferData& a, const OfferData& b) { return a.nextAutoShowTime < b.nextAutoShowTime; });
  if (next->nextAutoShowTime > Engine::Time::time()) return;
  IAPOffer* offer = next->offer;
  OnShowRequest.Invoke([this, offer] { ShowOffer(offer); });
}

Engine::Routine IAPOffersAutoShowHelper::AutoShowRoutine() {
  while (true) {
    co_await Engine::WaitForSecondsRealtime{checkDelay};
    Check();
  }
}

}  // namespace Core::IAP
