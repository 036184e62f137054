#pragma once
// The HUD button that reopens the newbie offer's window, with the offer's remaining time.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/IAP/Offers/ITimerOwner.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::UI {

class NewbieOfferButton : public Engine::Behaviour,
                          public Providers::IOnScreenUIElement,
                          public ::Core::IAP::ITimerOwner {
 public:
  int32_t siblingIndex = 0;
  Providers::OnScreenUIProvider::OnScreenUIPanelType panelType =
      Providers::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left;
  Engine::Ptr<Engine::UI::Button> button;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  std::vector<::Audio::AudioKey> clickSounds;
  Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart;

  Engine::UI::RectTransform* RectTransform() const override;
  Providers::OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override { return panelType; }
  int32_t SiblingIndex() const override { return siblingIndex; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override;

  ::Core::Helpers::Timer* Timer() const override { return timer_; }
  void InitializeTimer(::Core::Helpers::Timer* timer) override;
  void Init(::Core::Helpers::Timer* timer) { InitializeTimer(timer); }
  void Show();
  void Hide();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Button_OnClick();

  ::Core::Helpers::Timer* timer_ = nullptr;
  Engine::SubscriptionId clickSubscription_ = 0;
};

}  // namespace Core::UI
