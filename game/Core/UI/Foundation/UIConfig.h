#pragma once
// What a window blocks while it is shown; authored per window in its `config` field.
namespace Core::UI::Foundation {

struct UIConfig {
  bool disablePlayerInput = false;
  bool disableInterstitial = false;
  bool disableGameSounds = false;
  // Authored, but nothing combines it: only the provider base switches the banner.
  bool disableBanner = false;
  bool disableUnmaskTutorial = false;
};

}  // namespace Core::UI::Foundation
