#include "game/SdkExtensions/Discord/OrvantaDiscordRewardHandler.h"

#include "game/SdkExtensions/ModuleRewardPayment.h"
#include "sdk_extensions/Discord/DiscordEvents.h"

namespace SdkExtensions::Discord {

using Kestrow::OrvantaExternals::Discord::DiscordEvents;

void OrvantaDiscordRewardHandler::Start() {
  DiscordEvents::OnReceiveReward.Add(this, &OrvantaDiscordRewardHandler::OnReceiveReward);
}

void OrvantaDiscordRewardHandler::OnDestroy() {
  DiscordEvents::OnReceiveReward.Remove(this, &OrvantaDiscordRewardHandler::OnReceiveReward);
}

void OrvantaDiscordRewardHandler::OnReceiveReward(int reward) { StartCoroutine(PayGemsWhenReady(reward, kSource)); }

}  // namespace SdkExtensions::Discord
