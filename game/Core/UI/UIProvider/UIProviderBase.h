#pragma once
// The base of the providers whose windows block input, interstitials, game sounds and the banner
// while shown. Each provider holds its blocks once however often it shows; a block comes back only
// when the last window holding it (another provider's or a combined window configuration) hides.
#include "engine/core/DataAsset.h"

namespace Core::UI::Providers {

class UIProviderBase : public Engine::DataAsset {
 public:
  ~UIProviderBase() override;

  bool disablePlayerInputOnShow = true;
  bool disableInterstitialOnShow = true;
  bool disableGameSoundsOnShow = false;
  bool disableBannerOnShow = false;

 protected:
  virtual void OnShow();
  virtual void OnHide();
};

}  // namespace Core::UI::Providers
