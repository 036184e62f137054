#pragma once
// The community window's entrance and exit: the promotion window's, with a shorter wait before
// the content comes, a reward panel that moves at once, and objects the fade-out leaves on.
#include "sdk_extensions/CrossPromo/CrossPromoWindowAnimation.h"

namespace Kestrow::OrvantaExternals::Discord {

class DiscordWindowAnimation : public CrossPromo::CrossPromoWindowAnimation {
 public:
  DiscordWindowAnimation() {
    showDelay = 0.1f;
    deactivateOnFadeOut = false;
    rewardPanelDelay = 0.0f;
  }
};

}  // namespace Kestrow::OrvantaExternals::Discord
