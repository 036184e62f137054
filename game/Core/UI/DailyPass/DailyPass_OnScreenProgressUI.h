#pragma once
// The HUD panel with the current level's amounts, its fill and the time left, while the main
// window is closed.
#include <cstdint>

#include "engine/ui/Text.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Helpers {
class Timer;
}
namespace Core::UI {
class CustomSlider;
}

namespace Core::UI::DailyPass {

class DailyPass_OnScreenProgressUI : public OnScreenUIElement, public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kShowTime = 0.3f;

  Engine::Ptr<Engine::UI::Text> progressText;
  Engine::Ptr<::Core::UI::CustomSlider> progressSlider;
  uint64_t collected = 0;
  uint64_t target = 0;

  void ManualAwake() override {}
  void Init(::Core::Helpers::Timer* timer) { timer_ = timer; }
  void Show() { ShowInPanel(kShowTime); }
  void Hide() { HideFromPanel(kShowTime); }
  void UpdateLevel(uint64_t collectedValue, uint64_t targetValue);
  ::Core::Helpers::Timer* PassTimer() const { return timer_; }
  bool IsShown() const { return gameObject()->activeSelf(); }

 private:
  ::Core::Helpers::Timer* timer_ = nullptr;
};

}  // namespace Core::UI::DailyPass
