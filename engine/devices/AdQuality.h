#pragma once
// The advert-quality SDK, simulated: configuration (API key, interstitial time limit),
// initialisation with a completion (an error text or none), the units to watch, blocked and
// analysed callbacks by advert format, and whether a unit is blocked. Initialisation is steered by
// "Initialize" (Fail completes with an error text). Calls are recorded (AdCalls, sdk "quality")
// without the API key, which the simulation keeps apart for tests.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/devices/JavaBridge.h"

namespace Engine::Devices {

class AdQuality {
 public:
  static constexpr const char* kSdk = "quality";
  enum class AdFormat { Banner, Interstitial, Rewarded, Native };
  struct Configuration {
    std::string apiKey;
    int interstitialTimeLimit = 0;
    bool muteAd = false;
  };
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  static void Initialize(const Configuration& configuration, const std::string& mediation, Completion completion);
  static void WatchUnit(const std::string& unit, AdFormat format, const std::string& position = "");
  static bool IsUnitBlocked(const std::string& unit);

  static Event<AdFormat>& OnAdBlocked();
  static Event<AdFormat>& OnAdAnalyzed();

  // Tests: the key the SDK was configured with, the units watched, and the SDK's own reports.
  static const std::string& configuredApiKey();
  static int configuredTimeLimit();
  static const std::set<std::string>& watchedUnits();
  static void Block(const std::string& unit, AdFormat format);
  static void Analyze(AdFormat format);
  static void SetAnswer(NativeAnswer answer);
  static void Reset();
};

}  // namespace Engine::Devices
