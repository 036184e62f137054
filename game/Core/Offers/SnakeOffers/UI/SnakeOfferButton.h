#pragma once
// The HUD button of a staged offer: the run's remaining time, and a tap reopens the window
// through the popup chain.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/IAP/Offers/ITimerOwner.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::Offers::UI {

class SnakeOfferButton : public Engine::Behaviour,
                         public ::Core::UI::Providers::IOnScreenUIElement,
                         public ::Core::IAP::ITimerOwner {
 public:
  int32_t siblingIndex = 0;
  ::Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType panelType =
      ::Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left;
  Engine::Ptr<Engine::UI::Button> button;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  std::vector<::Audio::AudioKey> clickSounds;

  ::Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override { return panelType; }
  int32_t SiblingIndex() const override { return siblingIndex; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override;
  Engine::UI::RectTransform* RectTransform() const override;
  ::Core::Helpers::Timer* Timer() const override { return timer_; }
  void InitializeTimer(::Core::Helpers::Timer* timer) override;
  void Show();
  void Hide();

 protected:
  // Queues the family's window.
  virtual void OpenOffer();
  void Awake() override;
  void OnDestroy() override;

 private:
  void Button_OnClick();

  mutable Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart_;
  ::Core::Helpers::Timer* timer_ = nullptr;
  Engine::SubscriptionId clickSubscription_ = 0;
};

}  // namespace Core::Offers::UI
