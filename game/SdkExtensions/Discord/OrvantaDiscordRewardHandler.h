#pragma once
// Pays the community module's join reward in gems, once the game's currency store is there (a
// join of an earlier run is paid during start-up, before the services are up).
#include "engine/core/Component.h"

namespace SdkExtensions::Discord {

class OrvantaDiscordRewardHandler : public Engine::Component {
 public:
  static constexpr const char* kSource = "currency_income_discord";

  void Start() override;
  void OnDestroy() override;
  void OnReceiveReward(int reward);
};

}  // namespace SdkExtensions::Discord
