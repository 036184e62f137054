#pragma once
// The static facade through which game code reaches the publisher SDK. Until the SDK's dispatch
// is built, events are handed to the listeners of OnEventSent (tests and the runner read them).
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/OrvantaManager.h"

class Orvanta {
 public:
  static bool initialized() { return OrvantaSpace::OrvantaManager::initialized; }
  static RemoteGameConfig& remoteConfig() { return OrvantaSpace::OrvantaManager::remoteConfig; }

  // A custom event: a name and a JSON context without braces.
  static void SendEvent(const std::string& eventName, const std::string& context);
  static void SoftIncome(int amount, int total, const std::string& place);
  static void SoftOutcome(int amount, int total, const std::string& place);
  static void HardIncome(int amount, int total, const std::string& place);
  static void HardOutcome(int amount, int total, const std::string& place);

  static void ShowBanner();
  static void HideBanner();
  static bool bannerShown();

  // Interstitials. No advert is loaded yet, so none is ever ready: a show calls its callback at
  // once (when given) and answers false.
  static bool InterstitialAvailable(const std::string& placement);
  static bool ShowInterstitial(const std::string& placement, const std::function<void()>& onInterstitialCallback);

  static int GetServerTime() { return OrvantaSpace::OrvantaServerManager::GetServerTime(); }
  // Once per run: the event "game_start" with the load time and the game start count.
  static void LogGameLoadTime();

  // Back to a fresh application: flags, configuration, banner and the once-per-run events.
  static void ResetForNewRun();

  // Every event sent: name and context.
  static Engine::Event<const std::string&, const std::string&>& OnEventSent();
};
