#include "game/SdkExtensions/CrossPromo/CrossPromoRewardHandler.h"

#include "game/SdkExtensions/ModuleRewardPayment.h"
#include "sdk_extensions/CrossPromo/CrossPromoEvents.h"

namespace SdkExtensions::CrossPromo {

using Kestrow::OrvantaExternals::CrossPromo::CrossPromoEvents;

void CrossPromoRewardHandler::Start() { CrossPromoEvents::OnReceiveReward.Add(this, &CrossPromoRewardHandler::OnReceiveReward); }

void CrossPromoRewardHandler::OnDestroy() {
  CrossPromoEvents::OnReceiveReward.Remove(this, &CrossPromoRewardHandler::OnReceiveReward);
}

void CrossPromoRewardHandler::OnReceiveReward(int reward) { StartCoroutine(PayGemsWhenReady(reward, kSource)); }

}  // namespace SdkExtensions::CrossPromo
