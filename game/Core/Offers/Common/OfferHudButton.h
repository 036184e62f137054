#pragma once
// The HUD button of an offer: it reopens the offer's window and shows the time the offer has left.
// Each family's button names what its tap opens.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/IAP/Offers/ITimerOwner.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::Offers {

class OfferHudButton : public Engine::Behaviour,
                       public ::Core::UI::Providers::IOnScreenUIElement,
                       public ::Core::IAP::ITimerOwner {
 public:
  using PanelType = ::Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType;

  int32_t siblingIndex = 0;
  PanelType panelType = PanelType::Middle_Left;
  Engine::Ptr<Engine::UI::Button> button;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  std::vector<::Audio::AudioKey> clickSounds;
  Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart;

  Engine::UI::RectTransform* RectTransform() const override;
  PanelType OnScreenUIPanelType() const override { return panelType; }
  int32_t SiblingIndex() const override { return siblingIndex; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override;

  ::Core::Helpers::Timer* Timer() const override { return timer_; }
  void InitializeTimer(::Core::Helpers::Timer* timer) override;
  void Init(::Core::Helpers::Timer* timer) { InitializeTimer(timer); }
  void Show();
  void Hide();

 protected:
  // Opens the offer's window.
  virtual void Open() = 0;
  // The pulse of a tap: light, or medium.
  bool lightPulse_ = true;
  void Awake() override;
  void OnDestroy() override;

 private:
  void Button_OnClick();

  ::Core::Helpers::Timer* timer_ = nullptr;
  Engine::SubscriptionId clickSubscription_ = 0;
};

}  // namespace Core::Offers
