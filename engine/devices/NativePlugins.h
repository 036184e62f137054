#pragma once
// Two small native plugins behind the Java bridge, simulated: the publisher's app catalog, whose
// static "Call" (activity, catalog address, campaign) opens the native catalog screen, and the
// native rate dialog's "showRatePopup". Each records what it was asked and can be told to fail,
// as a missing or broken plugin would. The catalog's messages back (to the object
// "[AppCatalogPlatformManager]") are sent by tests and the runner through NativeMessages.
#include <string>
#include <vector>

#include "engine/devices/JavaBridge.h"

namespace Engine::Devices {

class AppCatalogPlugin {
 public:
  static constexpr const char* kJavaClass = "com.app.catalog.MainActivity";
  static constexpr const char* kCallbackObject = "[AppCatalogPlatformManager]";

  struct Opening {
    std::string activity;
    std::string catalogUrl;
    std::string campaignName;
  };
  static const std::vector<Opening>& openings();
  // Fail makes "Call" raise its JavaException.
  static void SetAnswer(NativeAnswer answer);
  static void Reset();
};

class RatePlugin {
 public:
  static constexpr const char* kJavaClass = "RatePopupJavaWrapper";
  // How many times the native dialog was asked for.
  static int calls();
  static void SetAnswer(NativeAnswer answer);
  static void Reset();
};

void InstallNativePluginSimulations();

}  // namespace Engine::Devices
