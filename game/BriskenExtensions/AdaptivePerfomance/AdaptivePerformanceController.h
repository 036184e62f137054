#pragma once
// Keeps the frame rate up by stepping between four graphics presets: with auto quality on, it
// averages the frame rate over growing windows and steps one preset down when the game runs
// clearly below its target, or one up when it runs clearly above.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"
#include "game/Infrastructure/Saves/StoredValue.h"

namespace Infrastructure::Services {
class GlobalData;
class SceneLoader;
}  // namespace Infrastructure::Services

namespace AdaptivePerformance {

class AdaptivePerformanceController : public Engine::Behaviour, public Infrastructure::IManualStartOwner {
 public:
  struct PresetSettings {
    // Whether the automatic logic may choose it.
    bool isAutoChange = true;
    int qualityLevel = 0;
    float screenResolutionPercent = 1.0f;
    std::function<void()> startPresetAction;
  };

  static constexpr int kCappedFrameRate = 60;

  int targetFPS = 30;
  int setUpSettingsOffset = 20;
  int setDownSettingsOffset = 10;
  PresetSettings ultraQualityPreset;
  PresetSettings highQualityPreset;
  PresetSettings mediumQualityPreset;
  PresetSettings lowQualityPreset;
  // Seconds of each measuring window, in order; the last one repeats.
  std::vector<int> checkFPSPause;
  // Ultra, high, medium, low.
  std::vector<PresetSettings*> settings;
  PresetSettings* curGraphicPreset = nullptr;
  float avgFPS = 0.0f;
  bool isRecorded = true;
  int curCheckFPSIndex = 0;
  float recordFPS = 0.0f;
  int recordFrame = 0;
  bool autoQualityEnabled = false;
  Engine::RoutineHandle autoSettingsRoutine;
  Engine::RoutineHandle recordFPSRoutine;
  Engine::Vector2Int screenResolution{0, 0};
  int qualityLevelDebug = 0;
  Engine::Ptr<Infrastructure::Services::GlobalData> globalData;
  Engine::Ptr<Infrastructure::Services::SceneLoader> sceneLoader;

  // Raised with the new level after an automatic change.
  static inline Engine::Event<int> OnQualityChangeEvent;

  void ManualStart() override;
  void EnableAutoSettings();
  void DisableAutoSettings();
  void ChoseSettings();
  void SetUltraSettings();
  void SetHighSettings();
  void SetMediumSettings();
  void SetLowSettings();
  void SetScreenResolution(float screenResolutionPercent);

 protected:
  void OnDestroy() override;

 private:
  void ApplyPreset(PresetSettings& preset, int frameRate, bool expensiveChanges, bool blobShadows);
  // The preset nearest to the level; the earlier one on a tie.
  PresetSettings* NearestPreset(int level) const;
  int SavedLevelWithinPresets(const Core::Infrastructure::Saves::StoredValue<int>& saved) const;
  int CurrentLevel() const { return curGraphicPreset ? curGraphicPreset->qualityLevel : 0; }
  Engine::Routine AutoSettingsRoutine();
  Engine::Routine RecordFPSRoutine();
  void Unsubscribe();

  void AdsProvider_OnAdStart();
  void AdsProvider_OnAdEnd();
  void SceneLoader_OnLocationLoadStart(LocationKey key);
  void SceneLoader_OnLocationLoadEnd(LocationKey key);
  void GlobalData_OnAutoQualityChanged(bool value);
  void GlobalData_OnQualityChanged(int value);
};

}  // namespace AdaptivePerformance
