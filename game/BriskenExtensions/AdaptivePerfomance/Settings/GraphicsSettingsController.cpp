#include "game/BriskenExtensions/AdaptivePerfomance/Settings/GraphicsSettingsController.h"

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace AdaptivePerformance {

using Infrastructure::Services::Service;

void GraphicsSettingsController::Awake() { Service::SetTo(globalData); }

void GraphicsSettingsController::Start() {
  if (!graphicsSettings || !globalData) return;
  graphicsSettings->OnAutoSettingsChanged.Add(this, &GraphicsSettingsController::GraphicsSettings_OnAutoSettingsChanged);
  graphicsSettings->OnQualitySettingsChanged.Add(this,
                                                 &GraphicsSettingsController::GraphicsSettings_OnQualitySettingsChanged);
  auto& saved = *globalData->saveData;
  saved.qualitySettings.OnValueChanged.Add(this, &GraphicsSettingsController::GlobalData_OnQualityChanged);
  graphicsSettings->Init(saved.qualitySettings.value(), saved.autoQualitySettings.value());
}

void GraphicsSettingsController::OnDestroy() {
  if (graphicsSettings) {
    graphicsSettings->OnAutoSettingsChanged.Remove(this, &GraphicsSettingsController::GraphicsSettings_OnAutoSettingsChanged);
    graphicsSettings->OnQualitySettingsChanged.Remove(this,
                                                      &GraphicsSettingsController::GraphicsSettings_OnQualitySettingsChanged);
  }
  if (globalData && globalData->saveData) {
    globalData->saveData->qualitySettings.OnValueChanged.Remove(this, &GraphicsSettingsController::GlobalData_OnQualityChanged);
  }
}

void GraphicsSettingsController::GraphicsSettings_OnAutoSettingsChanged(bool value) {
  globalData->saveData->autoQualitySettings.SetValue(value);
}

void GraphicsSettingsController::GraphicsSettings_OnQualitySettingsChanged(int value) {
  globalData->saveData->qualitySettings.SetValue(value);
}

void GraphicsSettingsController::GlobalData_OnQualityChanged(int value) {
  if (graphicsSettings) graphicsSettings->SetQualitySettings(value);
}

}  // namespace AdaptivePerformance
