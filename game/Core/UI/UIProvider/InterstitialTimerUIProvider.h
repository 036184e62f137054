#pragma once
// Makes the countdown window before an interstitial from its template, one window per countdown,
// shown at once in its draw order without waiting in the popup chain, and released after its shrink.
#include <functional>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class InterstitialTimerUI;

namespace Core::UI::Providers {

class InterstitialTimerUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  // Set when the scene's manual awake pass reaches the provider.
  static inline InterstitialTimerUIProvider* Instance = nullptr;

  int generalOrder = 10;
  Engine::Template interstitialTimerUIPrefab;
  Engine::Ptr<::InterstitialTimerUI> spawnedInterstitialTimerUI;

  ~InterstitialTimerUIProvider() override;
  // Also takes over the advert service's countdown hook.
  void ManualAwake() override;

  // Makes the window when there is none and shows it; while it is displayed the call does nothing
  // and its callback is never run.
  static void Show(std::function<void()> callback);
  // Shrinks the live window, then runs the callback and releases the window; without a live
  // window nothing happens. Only the window's countdown calls it.
  static void Hide(std::function<void()> callback);

 private:
  bool SpawnWindow();
  void DespawnWindow(const Engine::Ptr<::InterstitialTimerUI>& window);
};

}  // namespace Core::UI::Providers
