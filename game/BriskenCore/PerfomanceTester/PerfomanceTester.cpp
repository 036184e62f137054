#include "game/BriskenCore/PerfomanceTester/PerfomanceTester.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/dotnet/Format.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace Kestrow::DeveloperUtilities {

void PerfomanceTester::InitInternal() {
  if (resolutionSlider)
    resolutionId_ = resolutionSlider->onValueChanged.AddListener([this](float v) { ResolutionSlider_OnValueChanged(v); }, this);
  if (fpsSlider) fpsId_ = fpsSlider->onValueChanged.AddListener([this](float v) { FpsSlider_OnValueChanged(v); }, this);
  initialScreenResolution = {Engine::Screen::width(), Engine::Screen::height()};

  if (auto shadows = CreateButton()) {
    shadows->Init(
        "Shadows", [] { return Engine::QualitySettings::shadows() != Engine::ShadowQuality::Disable; },
        [](bool on) { Engine::QualitySettings::SetShadows(on ? Engine::ShadowQuality::All : Engine::ShadowQuality::Disable); });
  }
  if (auto sky = CreateButton()) {
    sky->Init(
        "Skybox", [] { return Engine::RenderSettings::skybox() != nullptr; },
        [this](bool on) {
          if (on) {
            Engine::RenderSettings::SetSkybox(skyboxMaterial);
            return;
          }
          // Only the first switch-off puts the sky aside, so a second one cannot lose it.
          if (!skyboxMaterial) skyboxMaterial = Engine::RenderSettings::skybox();
          Engine::RenderSettings::SetSkybox(nullptr);
        });
  }
}

Engine::Ptr<PerfomanceTesterButton> PerfomanceTester::CreateButton() {
  auto made = Engine::Instantiate<PerfomanceTesterButton>(buttonTemplate, buttonsHolder ? buttonsHolder.get() : transform());
  if (!made) Engine::Log::Warning("PerfomanceTester has no switch button template; a switch is left out.", this);
  return made;
}

void PerfomanceTester::ResolutionSlider_OnValueChanged(float value) {
  const float factor = static_cast<float>(static_cast<int>(value)) / 10.0f;
  const int width = static_cast<int>(static_cast<float>(initialScreenResolution.width) * factor);
  const int height = static_cast<int>(static_cast<float>(initialScreenResolution.height) * factor);
  Engine::Screen::SetResolution(width, height);
  Engine::Display::SetFullScreen(true);
  if (resolutionText) resolutionText->SetText("Resolution: " + Engine::Format("{0}", factor));
}

void PerfomanceTester::FpsSlider_OnValueChanged(float value) {
  const int fps = static_cast<int>(value);
  Engine::Application::SetTargetFrameRate(fps);
  if (fpsText) fpsText->SetText(Engine::Format("FPS: {0:0}", fps));
}

void PerfomanceTester::OnDestroy() {
  if (resolutionSlider && resolutionId_) resolutionSlider->onValueChanged.RemoveListener(resolutionId_);
  if (fpsSlider && fpsId_) fpsSlider->onValueChanged.RemoveListener(fpsId_);
  resolutionId_ = fpsId_ = 0;
  BaseDeveloperTool::OnDestroy();
}

}  // namespace Kestrow::DeveloperUtilities
