#pragma once
// The widget floating over a manager: its card while idle or hired for good, the countdown of a
// temporary hire, and the alert icon while the player may walk in for the offer.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::UI::Managers {

class ManagerWorldUI : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::GameObject> managerCard;
  Engine::Ptr<Engine::GameObject> alertIcon;
  Engine::Ptr<Engine::GameObject> timerBg;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;

  void EnableCard();
  void EnableTimer(::Core::Helpers::Timer* timer);
  void AlertIconControll(bool isEnabled);

  bool IsCardShown() const { return managerCard && managerCard->activeSelf(); }
  bool IsTimerShown() const { return timerBg && timerBg->activeSelf(); }
  bool IsAlertShown() const { return alertIcon && alertIcon->activeSelf(); }
};

}  // namespace Core::UI::Managers
