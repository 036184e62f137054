#pragma once
// The HUD button of a waiting VIP visitor: shown while the visitor's offer lasts; a press runs the
// spawner's click callback.
#include <cstdint>
#include <functional>

#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"
#include "game/Helpers/Timer/TimerWithUI.h"

namespace Engine::UI {
class Button;
}

namespace Core::UI {

class VIPActorButtonUI : public OnScreenUIElement {
 public:
  Engine::Ptr<Engine::UI::Button> button;
  // Counts the offer's remaining life down in minutes and seconds.
  Engine::Ptr<::Core::Helpers::TimerWithUI> timer;

  ~VIPActorButtonUI() override;

  void Init(std::function<void()> onClickCallback, float lifeTime);
  // Restarts the countdown; at zero the provider hides the button.
  void SetTimer(float remainTime);
  void ShowVipButton();
  void HideVipButton();
  float LifeTime() const { return lifeTime_; }

 private:
  void Button_OnClick();
  std::function<void()> onVipButtonClickCallback;
  float lifeTime_ = 0.0f;
  bool listening_ = false;
};

}  // namespace Core::UI
