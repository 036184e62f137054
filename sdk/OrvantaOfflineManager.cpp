#include "sdk/OrvantaOfflineManager.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/PreferenceStore.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace OrvantaSpace {

namespace {
using Prefs = Engine::PlayerPrefs;
}  // namespace

void OrvantaOfflineManager::StartTracking(float waitForSeconds) {
  WaitForSecounds = waitForSeconds;
  if (!OrvantaManager::instance) {
    Engine::Log::Warning("Orvanta: offline time cannot be tracked: the SDK has not been started.");
    return;
  }
  if (_offlineTokenSource) _offlineTokenSource->cancelled = true;
  _offlineTokenSource = std::make_shared<CancellationSource>();
  OrvantaManager::instance->StartCoroutine(OfflineTimePingAsync(_offlineTokenSource));
}

void OrvantaOfflineManager::CancelOfflineTask() {
  if (!OrvantaRemoteConfig::gameInternalSettings.offline_time_enabled || !_offlineTokenSource) return;
  _offlineTokenSource->cancelled = true;
  _offlineTokenSource.reset();
}

bool OrvantaOfflineManager::tracking() { return _offlineTokenSource && !_offlineTokenSource->cancelled; }

Engine::Routine OrvantaOfflineManager::OfflineTimePingAsync(std::shared_ptr<CancellationSource> source) {
  while (!source->cancelled) {
    const float now = Engine::Time::unscaledTime();
    int serverTime = -1;
    if (auto answer = OrvantaServerManager::GetServerTimeAsync()) {
      co_await answer->done;
      serverTime = OrvantaServerManager::ReadServerTime(answer->response);
    }
    try {
      OfflineTimeTracker(now, serverTime);
    } catch (const std::exception& ex) {
      // The tracking ends with its failing pass; the unreported sum stays for a later run.
      Engine::Log::Error(std::string("Orvanta: offline time tracking stopped: ") + ex.what());
      co_return;
    }
    const float until = Engine::Time::realtimeSinceStartup() + kPassIntervalSeconds;
    while (!source->cancelled && Engine::Time::realtimeSinceStartup() < until) co_await Engine::NextFrame{};
  }
}

void OrvantaOfflineManager::OfflineTimeTracker(float now, int serverTime) {
  _isServerOffline = IsServerOffline(serverTime);
  if (_isServerOffline) {
    if (_startTime == 0.0f) {
      _startTime = Engine::Time::unscaledTime();
    } else if (now - _startTime >= WaitForSecounds) {
      Prefs::SetFloat(kOfflineTimeKey, Prefs::GetFloat(kOfflineTimeKey, 0.0f) + (now - _startTime));
      Prefs::Save();
      _startTime = now;
    }
    return;
  }
  const float sum = Prefs::GetFloat(kOfflineTimeKey, 0.0f);
  if (sum != 0.0f) {
    SendEvent(AdjustTimeForAnalytics(sum));
    Prefs::SetFloat(kOfflineTimeKey, 0.0f);
    Prefs::Save();
  }
  _startTime = 0.0f;
}

std::string OrvantaOfflineManager::AdjustTimeForAnalytics(double seconds) {
  // Halves go to the even neighbour whatever the floating-point rounding mode is.
  double whole = std::floor(seconds);
  const double rest = seconds - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return std::to_string(static_cast<long long>(whole));
}

void OrvantaOfflineManager::SendEvent(const std::string& context) {
  OrvantaManager::SendEvent(kEventName, 0, 0, context);
}

void OrvantaOfflineManager::ResetForNewRun() {
  if (_offlineTokenSource) _offlineTokenSource->cancelled = true;
  _offlineTokenSource.reset();
  WaitForSecounds = 10.0f;
  _startTime = 0.0f;
  _isServerOffline = false;
}

}  // namespace OrvantaSpace
