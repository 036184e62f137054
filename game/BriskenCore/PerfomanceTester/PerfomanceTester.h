#pragma once
// The developer's performance panel: a render-resolution slider (1 to 10, tenths of the start's
// resolution), a frame-rate slider and switches for shadows and the sky.
#include <memory>

#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/BriskenCore/PerfomanceTester/BaseDeveloperTool.h"
#include "game/BriskenCore/PerfomanceTester/PerfomanceTesterButton.h"

namespace Kestrow::DeveloperUtilities {

class PerfomanceTester : public BaseDeveloperTool {
 public:
  struct ScreenResolution {
    int width = 0;
    int height = 0;
  };

  Engine::Ptr<Engine::Transform> buttonsHolder;
  Engine::Template buttonTemplate;
  Engine::Ptr<Engine::UI::Text> resolutionText;
  Engine::Ptr<Engine::UI::Slider> resolutionSlider;
  Engine::Ptr<Engine::UI::Text> fpsText;
  Engine::Ptr<Engine::UI::Slider> fpsSlider;
  ScreenResolution initialScreenResolution;
  // The sky put aside while it is switched off.
  std::shared_ptr<Engine::Rendering::Material> skyboxMaterial;

  void InitInternal() override;

 protected:
  void OnDestroy() override;

 private:
  void ResolutionSlider_OnValueChanged(float value);
  void FpsSlider_OnValueChanged(float value);
  Engine::Ptr<PerfomanceTesterButton> CreateButton();

  Engine::SubscriptionId resolutionId_ = 0;
  Engine::SubscriptionId fpsId_ = 0;
};

}  // namespace Kestrow::DeveloperUtilities
