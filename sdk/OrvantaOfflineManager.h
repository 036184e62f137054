#pragma once
// Time the device could not reach the publisher's server: once a second a pass asks for server
// time; while the server stays unreachable the time is summed in slices of at least
// `WaitForSecounds`, kept under "orvanta_offlineTime", and reported as "offline_time" on the first
// pass that reaches the server again (in this run or a later one). A pass never holds the main
// thread: it sends the request and decides when the answer arrives, and the next pass follows one
// second after that.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/routines/Routine.h"

namespace OrvantaSpace {

class OrvantaOfflineManager {
 public:
  static constexpr const char* kOfflineTimeKey = "orvanta_offlineTime";
  static constexpr const char* kEventName = "offline_time";
  // Between the answer of one pass and the request of the next.
  static constexpr float kPassIntervalSeconds = 1.0f;

  // The shortest offline slice that is counted.
  static inline float WaitForSecounds = 10.0f;
  // Unscaled seconds at which the open offline window began; 0: none open.
  static inline float _startTime = 0.0f;
  // What the last pass found.
  static inline bool _isServerOffline = false;

  // Starts the loop on the SDK's host object with a fresh cancellation source.
  static void StartTracking(float waitForSeconds);
  // Ends the loop at its next wait (when tracking is switched on remotely).
  static void CancelOfflineTask();
  static bool tracking();

  // One pass's decision, given the server time it got (-1: unreachable); `now` is the unscaled
  // time at which the pass began.
  static void OfflineTimeTracker(float now, int serverTime);
  static bool IsServerOffline(int serverTime) { return serverTime == -1; }
  // Whole seconds, halves to the even neighbour, as text without a fraction.
  static std::string AdjustTimeForAnalytics(double seconds);
  static void SendEvent(const std::string& context);

  static void ResetForNewRun();

 private:
  struct CancellationSource {
    bool cancelled = false;
  };
  static Engine::Routine OfflineTimePingAsync(std::shared_ptr<CancellationSource> source);
  static inline std::shared_ptr<CancellationSource> _offlineTokenSource;
};

}  // namespace OrvantaSpace
