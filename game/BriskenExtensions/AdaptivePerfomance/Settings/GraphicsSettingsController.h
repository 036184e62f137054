#pragma once
// Binds the settings screen's graphics block to the saved quality level and auto-quality flag.
#include "engine/core/Component.h"
#include "game/BriskenExtensions/AdaptivePerfomance/Settings/GraphicsSettingsUI.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace AdaptivePerformance {

class GraphicsSettingsController : public Engine::Behaviour {
 public:
  Engine::Ptr<::UI::Settings::GraphicsSettingsUI> graphicsSettings;
  Engine::Ptr<Infrastructure::Services::GlobalData> globalData;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void GraphicsSettings_OnAutoSettingsChanged(bool value);
  void GraphicsSettings_OnQualitySettingsChanged(int value);
  void GlobalData_OnQualityChanged(int value);
};

}  // namespace AdaptivePerformance
