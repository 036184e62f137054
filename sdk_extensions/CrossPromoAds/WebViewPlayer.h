#pragma once
// Shows one cached promotion page in a native web view over the bottom `size` of the screen and
// turns the page's messages into events: "form?msg=exit" closes the view, every other message is
// handed to OnClicked as it stands.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/devices/WebView.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

class WebViewPlayer : public Engine::Component {
 public:
  static constexpr const char* kLoadTimeEntryName = "WebViewPlayer.Initialize";
  static constexpr const char* kExitMessage = "form?msg=exit";
  static constexpr const char* kCachePrefix = "/crosspromo_ads/";

  // Fraction of the screen height covered, from the bottom (1: the whole screen).
  float size = 1.0f;
  Engine::Ptr<Engine::Devices::WebViewObject> webViewObject;
  Engine::Event<> OnStarted;
  Engine::Event<> OnClosed;
  Engine::Event<const std::string&> OnClicked;
  static inline float screenHeight = 0.0f;

  // The load-time entry: takes the display's native height once.
  static void Initialize();

  void Open(const std::string& destinationUrl);
  // `destinationUrl` is below the house adverts' cache folder: "/crosspromo_ads/" + path + query.
  Engine::Routine OpenRoutine(std::string destinationUrl);
  void Close();

 private:
  void OnMessage(const std::string& message);
};

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
