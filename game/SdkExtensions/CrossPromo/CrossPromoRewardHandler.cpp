#include "game/SdkExtensions/CrossPromo/CrossPromoRewardHandler.h"

#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk_extensions/CrossPromo/CrossPromoEvents.h"

namespace SdkExtensions::CrossPromo {

using Kestrow::OrvantaExternals::CrossPromo::CrossPromoEvents;

void CrossPromoRewardHandler::Start() { CrossPromoEvents::OnReceiveReward.Add(this, &CrossPromoRewardHandler::OnReceiveReward); }

void CrossPromoRewardHandler::OnDestroy() {
  CrossPromoEvents::OnReceiveReward.Remove(this, &CrossPromoRewardHandler::OnReceiveReward);
}

void CrossPromoRewardHandler::OnReceiveReward(int reward) { StartCoroutine(PayRoutine(reward)); }

Engine::Routine CrossPromoRewardHandler::PayRoutine(int reward) {
  using Infrastructure::Currencies::CurrencyDataStore;
  while (!Infrastructure::Services::Service::Has<CurrencyDataStore>()) co_await Engine::WaitForSeconds{1.0f};
  // A remote reward below zero pays nothing rather than wrapping round to a huge amount.
  if (reward <= 0) co_return;
  Infrastructure::Services::Service::Get<CurrencyDataStore>()->Add(Infrastructure::Currencies::CurrencyType::Gem,
                                                                    static_cast<uint64_t>(reward), kSource);
}

}  // namespace SdkExtensions::CrossPromo
