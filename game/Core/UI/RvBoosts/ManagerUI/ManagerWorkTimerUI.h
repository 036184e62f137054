#pragma once
// The HUD countdown of a temporary manager: shown bound to the hire's timer, hidden when the timer
// completes (then the end callback runs) or when told.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Managers {

class ManagerWorkTimerUI : public Engine::Behaviour,
                           public ::Core::UI::Providers::IOnScreenUIElement,
                           public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kShowTime = 0.3f;
  static constexpr float kHideTime = 1.0f;

  ::Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType onScreenUIPanelType =
      ::Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left;
  int32_t siblingOrder = 1;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart;

  ~ManagerWorkTimerUI() override;

  Engine::UI::RectTransform* RectTransform() const override;
  ::Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override {
    return onScreenUIPanelType;
  }
  int32_t SiblingIndex() const override { return siblingOrder; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override { return onScreenUIPart.get(); }
  void ManualAwake() override;

  void ShowTimer(::Core::Helpers::Timer* timer, std::function<void()> onTimerEndCallback);
  void HideTimer();
  bool IsShown() const { return gameObject()->activeSelf(); }
  // The timer shown, while it lives; none once hidden.
  ::Core::Helpers::Timer* BoundTimer() const;

 private:
  void Timer_OnComplete();
  void Unsubscribe();

  ::Core::Helpers::Timer* timer_ = nullptr;
  std::shared_ptr<Engine::Lifetime> timerLife_;
  Engine::SubscriptionId completeSubscription_ = 0;
  std::function<void()> onTimerEnd_;
};

}  // namespace Core::UI::Managers
