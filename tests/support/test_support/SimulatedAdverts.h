#pragma once
// The SDK as a fresh process has it, set up so that its adverts run on the default simulations at
// once: unit ids for interstitials and rewarded videos, no start delay, configuration and SDK ready.
// No player is there to tap an advert's close button, so a steered viewer closes each advert as
// soon as its video has played.
#include "engine/devices/AdMediation.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace TestSupport {

inline void PrepareSimulatedAdverts() {
  using Remote = OrvantaSpace::OrvantaRemoteConfig;
  Orvanta::ResetForNewRun();
  ::Infrastructure::Services::AdsProvider::ResetForNewRun();
  Remote::adsInternalSettings.interstitial_id = "int_unit";
  Remote::adsInternalSettings.rewarded_id = "rew_unit";
  Remote::adsConfig.after_start = 0;
  Remote::initialized = true;
  OrvantaSpace::OrvantaManager::initialized = true;
  Engine::Devices::AdMediation::settings().viewerClosesAfterSeconds = 0.0;
}

}  // namespace TestSupport
