#pragma once
// The HUD button of a waiting VIP visitor: shown while the visitor's offer lasts; a press runs the
// spawner's click callback.
#include <cstdint>
#include <functional>

#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"

namespace Engine::UI {
class Button;
}

namespace Core::UI {

class VIPActorButtonUI : public OnScreenUIElement {
 public:
  Engine::Ptr<Engine::UI::Button> button;

  ~VIPActorButtonUI() override;

  void Init(std::function<void()> onClickCallback, float lifeTime);
  void ShowVipButton();
  void HideVipButton();
  float LifeTime() const { return lifeTime_; }

 private:
  void Button_OnClick();
  std::function<void()> onClick_;
  float lifeTime_ = 0.0f;
  bool listening_ = false;
};

}  // namespace Core::UI
