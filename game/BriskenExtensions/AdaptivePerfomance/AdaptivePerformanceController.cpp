#include "game/BriskenExtensions/AdaptivePerfomance/AdaptivePerformanceController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/ui/Screen.h"
#include "game/BriskenExtensions/SimpleShadows/SimpleShadowController.h"
#include "game/Infrastructure/Saves/ValueRange.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace AdaptivePerformance {

using Infrastructure::Services::AdsProvider;
using Infrastructure::Services::GlobalData;
using Infrastructure::Services::SceneLoader;
using Infrastructure::Services::Service;

void AdaptivePerformanceController::ManualStart() {
  Service::SetTo(globalData);
  if (Service::Has<SceneLoader>()) Service::SetTo(sceneLoader);
  screenResolution = {Engine::Screen::width(), Engine::Screen::height()};
  Engine::Log::Info("Screen refresh rate" + std::to_string(Engine::Display::refreshRate()), this);

  AdsProvider::OnInterstitialStart.Add(this, &AdaptivePerformanceController::AdsProvider_OnAdStart);
  AdsProvider::OnRewardedStart.Add(this, &AdaptivePerformanceController::AdsProvider_OnAdStart);
  AdsProvider::OnInterstitialEnd.Add(this, &AdaptivePerformanceController::AdsProvider_OnAdEnd);
  AdsProvider::OnRewardedEnd.Add(this, &AdaptivePerformanceController::AdsProvider_OnAdEnd);
  if (sceneLoader) {
    sceneLoader->OnLocationLoadStart.Add(this, &AdaptivePerformanceController::SceneLoader_OnLocationLoadStart);
    sceneLoader->OnLocationLoadEnd.Add(this, &AdaptivePerformanceController::SceneLoader_OnLocationLoadEnd);
  }
  auto& saved = *globalData->saveData;
  saved.autoQualitySettings.OnValueChanged.Add(this, &AdaptivePerformanceController::GlobalData_OnAutoQualityChanged);
  saved.qualitySettings.OnValueChanged.Add(this, &AdaptivePerformanceController::GlobalData_OnQualityChanged);

  ultraQualityPreset.startPresetAction = [this] { SetUltraSettings(); };
  highQualityPreset.startPresetAction = [this] { SetHighSettings(); };
  mediumQualityPreset.startPresetAction = [this] { SetMediumSettings(); };
  lowQualityPreset.startPresetAction = [this] { SetLowSettings(); };
  settings = {&ultraQualityPreset, &highQualityPreset, &mediumQualityPreset, &lowQualityPreset};

  NearestPreset(SavedLevelWithinPresets(saved.qualitySettings))->startPresetAction();

  qualityLevelDebug = CurrentLevel();
  autoQualityEnabled = saved.autoQualitySettings.value();
  if (autoQualityEnabled) EnableAutoSettings();
}

void AdaptivePerformanceController::OnDestroy() { Unsubscribe(); }

void AdaptivePerformanceController::Unsubscribe() {
  AdsProvider::OnInterstitialStart.Remove(this, &AdaptivePerformanceController::AdsProvider_OnAdStart);
  AdsProvider::OnRewardedStart.Remove(this, &AdaptivePerformanceController::AdsProvider_OnAdStart);
  AdsProvider::OnInterstitialEnd.Remove(this, &AdaptivePerformanceController::AdsProvider_OnAdEnd);
  AdsProvider::OnRewardedEnd.Remove(this, &AdaptivePerformanceController::AdsProvider_OnAdEnd);
  if (sceneLoader) {
    sceneLoader->OnLocationLoadStart.Remove(this, &AdaptivePerformanceController::SceneLoader_OnLocationLoadStart);
    sceneLoader->OnLocationLoadEnd.Remove(this, &AdaptivePerformanceController::SceneLoader_OnLocationLoadEnd);
  }
  if (globalData && globalData->saveData) {
    auto& saved = *globalData->saveData;
    saved.autoQualitySettings.OnValueChanged.Remove(this, &AdaptivePerformanceController::GlobalData_OnAutoQualityChanged);
    saved.qualitySettings.OnValueChanged.Remove(this, &AdaptivePerformanceController::GlobalData_OnQualityChanged);
  }
}

// A saved level past the presets gets the nearest end, as the nearest preset would be; one far
// below them would overflow the distance to them.
int AdaptivePerformanceController::SavedLevelWithinPresets(const Core::Infrastructure::Saves::StoredValue<int>& saved) const {
  int level = saved.value();
  if (settings.empty()) return level;
  const auto [lowest, highest] = std::minmax_element(
      settings.begin(), settings.end(), [](const PresetSettings* a, const PresetSettings* b) { return a->qualityLevel < b->qualityLevel; });
  const int min = (*lowest)->qualityLevel, max = (*highest)->qualityLevel;
  Core::Infrastructure::Saves::KeepInRange(Core::Infrastructure::Saves::SavedSource(saved.uniqueID), "currentValue", level, min, max,
                                           level < min ? min : max);
  return level;
}

AdaptivePerformanceController::PresetSettings* AdaptivePerformanceController::NearestPreset(int level) const {
  PresetSettings* best = nullptr;
  for (PresetSettings* p : settings) {
    if (!best || std::abs(p->qualityLevel - level) < std::abs(best->qualityLevel - level)) best = p;
  }
  return best;
}

void AdaptivePerformanceController::ApplyPreset(PresetSettings& preset, int frameRate, bool expensiveChanges,
                                                bool blobShadows) {
  Engine::Application::SetTargetFrameRate(frameRate);
  Engine::QualitySettings::SetQualityLevel(preset.qualityLevel, expensiveChanges);
  SetScreenResolution(preset.screenResolutionPercent);
  SimpleShadowController::SetSimpleShadowsEnabled(blobShadows);
  curGraphicPreset = &preset;
}

void AdaptivePerformanceController::SetUltraSettings() {
  ApplyPreset(ultraQualityPreset, Engine::Display::refreshRate(), true, false);
}
void AdaptivePerformanceController::SetHighSettings() {
  ApplyPreset(highQualityPreset, Engine::Display::refreshRate(), true, false);
}
void AdaptivePerformanceController::SetMediumSettings() { ApplyPreset(mediumQualityPreset, kCappedFrameRate, false, true); }
void AdaptivePerformanceController::SetLowSettings() { ApplyPreset(lowQualityPreset, kCappedFrameRate, false, true); }

void AdaptivePerformanceController::SetScreenResolution(float screenResolutionPercent) {
  Engine::Screen::SetResolution(static_cast<int>(static_cast<float>(screenResolution.x) * screenResolutionPercent),
                                static_cast<int>(static_cast<float>(screenResolution.y) * screenResolutionPercent));
  Engine::Display::SetFullScreen(true);
}

void AdaptivePerformanceController::EnableAutoSettings() {
  DisableAutoSettings();
  autoSettingsRoutine = StartCoroutine(AutoSettingsRoutine());
}

void AdaptivePerformanceController::DisableAutoSettings() {
  recordFPS = 0.0f;
  recordFrame = 0;
  if (autoSettingsRoutine.valid()) StopCoroutine(autoSettingsRoutine);
  if (recordFPSRoutine.valid()) StopCoroutine(recordFPSRoutine);
  autoSettingsRoutine = {};
  recordFPSRoutine = {};
}

Engine::Routine AdaptivePerformanceController::AutoSettingsRoutine() {
  // Without a window length there is nothing to measure.
  if (checkFPSPause.empty()) co_return;
  while (true) {
    recordFPSRoutine = StartCoroutine(RecordFPSRoutine());
    if (curCheckFPSIndex >= static_cast<int>(checkFPSPause.size())) curCheckFPSIndex = static_cast<int>(checkFPSPause.size()) - 1;
    co_await Engine::WaitForSeconds{static_cast<float>(checkFPSPause[curCheckFPSIndex])};
    if (recordFPSRoutine.valid()) {
      StopCoroutine(recordFPSRoutine);
      recordFPSRoutine = {};
      avgFPS = recordFPS / static_cast<float>(recordFrame);
      recordFPS = 0.0f;
      recordFrame = 0;
      curCheckFPSIndex += 1;
      ChoseSettings();
    }
  }
}

Engine::Routine AdaptivePerformanceController::RecordFPSRoutine() {
  while (true) {
    const float frame = Engine::Time::unscaledDeltaTime();
    // A frame of no duration (the very first one) has no rate to count.
    if (isRecorded && frame > 0.0f) {
      recordFPS += 1.0f / frame;
      recordFrame += 1;
      co_await Engine::WaitForSeconds{frame};
    } else {
      co_await Engine::NextFrame{};
    }
  }
}

void AdaptivePerformanceController::ChoseSettings() {
  if (!curGraphicPreset) return;
  const int current = CurrentLevel();
  PresetSettings* chosen = nullptr;
  // A window without samples averages to NaN and decides nothing.
  if (!std::isnan(avgFPS)) {
    const int avg = static_cast<int>(std::nearbyint(avgFPS));  // halves to even
    const float d = std::fabs(static_cast<float>(targetFPS) - avgFPS);
    if (avg < targetFPS && d > static_cast<float>(setDownSettingsOffset)) {
      for (PresetSettings* p : settings) {
        if (p->qualityLevel < current && p->isAutoChange) {
          chosen = p;
          break;
        }
      }
    } else if (avg > targetFPS && d > static_cast<float>(setUpSettingsOffset)) {
      std::vector<PresetSettings*> ascending = settings;
      std::stable_sort(ascending.begin(), ascending.end(),
                       [](const PresetSettings* a, const PresetSettings* b) { return a->qualityLevel < b->qualityLevel; });
      for (PresetSettings* p : ascending) {
        if (p->qualityLevel > current && p->isAutoChange) {
          chosen = p;
          break;
        }
      }
    }
  }
  if (chosen) {
    chosen->startPresetAction();
    OnQualityChangeEvent.Invoke(chosen->qualityLevel);
  }
  qualityLevelDebug = CurrentLevel();
  if (globalData) globalData->saveData->qualitySettings.SetValue(CurrentLevel());
}

void AdaptivePerformanceController::AdsProvider_OnAdStart() { isRecorded = false; }
void AdaptivePerformanceController::AdsProvider_OnAdEnd() { isRecorded = true; }
void AdaptivePerformanceController::SceneLoader_OnLocationLoadStart(LocationKey) { isRecorded = false; }
void AdaptivePerformanceController::SceneLoader_OnLocationLoadEnd(LocationKey) { isRecorded = true; }

void AdaptivePerformanceController::GlobalData_OnAutoQualityChanged(bool value) {
  if (value && !autoQualityEnabled) EnableAutoSettings();
  if (!value && autoQualityEnabled) DisableAutoSettings();
  autoQualityEnabled = value;
}

void AdaptivePerformanceController::GlobalData_OnQualityChanged(int value) {
  PresetSettings* nearest = NearestPreset(value);
  if (nearest && curGraphicPreset && nearest->qualityLevel != CurrentLevel()) nearest->startPresetAction();
  qualityLevelDebug = CurrentLevel();
}

}  // namespace AdaptivePerformance
