#pragma once
// The base of the providers whose windows block input, interstitials, game sounds and the banner
// while shown. It writes absolute values and counts nothing: the first of two shown windows to
// hide releases the switches for both.
#include "engine/core/DataAsset.h"

namespace Core::UI::Providers {

class UIProviderBase : public Engine::DataAsset {
 public:
  bool disablePlayerInputOnShow = true;
  bool disableInterstitialOnShow = true;
  bool disableGameSoundsOnShow = false;
  bool disableBannerOnShow = false;

 protected:
  virtual void OnShow();
  virtual void OnHide();
};

}  // namespace Core::UI::Providers
