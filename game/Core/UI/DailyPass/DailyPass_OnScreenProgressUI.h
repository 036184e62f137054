#pragma once
// The HUD panel of the daily pass (top centre) while its window is closed: the current level's
// collected and target money with its bar, the next reward and the time left; a tap opens the
// pass.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/UI/DailyPass/DailyPassHudElement.h"
#include "game/Core/UI/DailyPass/DailyPassRewardCard.h"

namespace Core::DailyPass {
class DailyPassController;
}
namespace Core::Helpers {
class Timer;
class TimerUI;
}  // namespace Core::Helpers
namespace Core::UI {
class CustomSlider;
}

namespace Core::UI::DailyPass {

class DailyPass_OnScreenProgressUI : public DailyPassHudElement {
 public:
  Providers::OnScreenUIProvider::OnScreenUIPanelType onScreenUIPanelType =
      Providers::OnScreenUIProvider::OnScreenUIPanelType::Up_Center;
  int32_t order = 1;
  Engine::Ptr<Engine::UI::Text> collectedValueText;
  std::string collectedValueTextFormat;
  Engine::Ptr<::Core::UI::CustomSlider> progressSlider;
  Engine::Ptr<Engine::UI::Button> openMainUIButton;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  Engine::Ptr<Engine::UI::RectTransform> nextRewardParent;
  Engine::Ptr<Engine::UI::Text> nextRewardInfoText;
  Engine::Ptr<Engine::UI::Image> currencyIcon;
  Engine::Ptr<Engine::UI::Image> timerIcon;
  std::vector<Engine::Ptr<::Audio::AudioData>> openButtonSounds;
  Engine::Ptr<::Core::DailyPass::DailyPassController> dailyPassController;
  Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
  NextRewardCard spawnedConsumableItemUI;

  Providers::OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override { return onScreenUIPanelType; }
  int32_t SiblingIndex() const override { return order; }
  void ManualAwake() override;
  void Init(::Core::Helpers::Timer* timer);
  void UpdateLevel(uint64_t collectedValue, uint64_t targetValue);
  void OnShowMainUIClick();

 protected:
  void OnDestroy() override;

 private:
  void RefreshNextReward();
  bool awake_ = false;
};

}  // namespace Core::UI::DailyPass
