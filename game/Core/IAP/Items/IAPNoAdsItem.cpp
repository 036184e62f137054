#include "game/Core/IAP/Items/IAPNoAdsItem.h"

#include "engine/core/Log.h"
#include "sdk/Orvanta.h"

namespace Core::IAP {

void IAPNoAdsItem::Use() {
  Orvanta::NoAds();
  Engine::Log::Info("No Ads has been applied.");
}

}  // namespace Core::IAP
