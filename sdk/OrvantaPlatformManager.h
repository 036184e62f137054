#pragma once
// The one dispatch of analytics events to the publisher's native plugin, and the only place the SDK
// core calls that plugin: events are dropped without a name or while the remote switch turns all
// events off; otherwise they are packed with the SDK's identity into one record and handed to the
// plugin's "SendEvent". Events sent before the start-up has ended wait for it, and so do those sent
// under a hold until it closes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/devices/JavaBridge.h"

namespace OrvantaSpace {

class OrvantaPlatformManager {
 public:
  static constexpr size_t kMaxContextLength = 10000;

  static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                        const std::string& fps, const std::string& placement, const std::string& adNetwork,
                        const std::string& networkPlacementID, double revenue, bool batchMode);
  static void SendEventAndroid(const std::string& eventName, const std::string& json, const std::string& fps);
  // Before the start-up has ended `send` waits, in the order it came; afterwards it runs at once.
  static void AfterStartup(std::function<void()> send);
  // At the end of the start-up: runs every waiting send, in order, once.
  static void SendPendingEvents();
  // While a hold is open, events wait in the order they came and go out when the last hold closes:
  // what a save reports reaches the publisher only once the save was written.
  class HeldEvents {
   public:
    HeldEvents();
    ~HeldEvents();
    HeldEvents(const HeldEvents&) = delete;
    HeldEvents& operator=(const HeldEvents&) = delete;
  };
  // Drops what waits (a new run).
  static void ResetForNewRun();
  static bool IsEmptyEventName(const std::string& name) { return name.empty(); }
  // A context longer than `maxLength` characters keeps its first `maxLength` characters and gains
  // " [Max context length {maxLength} chars reached]".
  static std::string TruncateContextIfNeeded(const std::string& context, size_t maxLength);
  // The record JSON of one event (the dispatch's steps 4 and 5 without the native call).
  static std::string BuildEventJson(int level, int stage, const std::string& context, const std::string& placement,
                                    const std::string& adNetwork, const std::string& networkPlacementID,
                                    double revenue, bool batchMode);

  // The native operations of the SDK core.
  static void Init(const std::string& appToken, const std::string& gameId);
  static std::string GetSessionId();
  static std::string GetInstallStore();
  static void ShowGoogleCMPPopup();
  static void InitializeFB();
  static void ShowRatePopup();
  static int64_t GetApplicationStartTimestamp();
  static void FirebaseNotifications();
  static std::string GetFcmToken();
  static void CrashlyticsCustomKey(const std::string& key, const std::string& value);
  static void FirebaseLevelEnd(int64_t level);
  static void FirebaseAdRevenue(const std::string& adType, double revenue, const std::string& networkName,
                                const std::string& adUnitId);

 private:
  static std::vector<std::function<void()>>& Pending();
  static std::vector<std::function<void()>>& Held();
  static int& HoldDepth();
  static void RunAll(std::vector<std::function<void()>>& sends);
  static const Engine::Devices::JavaClass& Wrapper();
  static const Engine::Devices::JavaClass& OrvantaJava();
  static const Engine::Devices::JavaClass& OrvantaActivity();
};

}  // namespace OrvantaSpace
