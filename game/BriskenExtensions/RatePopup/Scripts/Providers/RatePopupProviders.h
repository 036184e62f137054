#pragma once
// The two providers: the native rate dialog through the Java bridge, and the game's own five-star
// popup whose five-star submit hands over to the native one.
#include "engine/devices/JavaBridge.h"
#include "game/BriskenExtensions/RatePopup/Scripts/Providers/IRatePopupProvider.h"

namespace Kestrow::Features::RatePopup {

class AndroidRatePopupProvider : public IRatePopupProvider {
 public:
  // The plugin's class, taken once when the provider is first used.
  static const Engine::Devices::JavaClass& RatePopupJavaWrapper();
  // Nothing is returned and nothing awaited; a failing plugin is logged, never fatal.
  void ShowRatePopup() override;
};

class AndroidCustomRatePopupProvider : public IRatePopupProvider {
 public:
  static constexpr const char* kTemplateName = "CustomRatePopupUI";
  void ShowRatePopup() override;
};

}  // namespace Kestrow::Features::RatePopup
