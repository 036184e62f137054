#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorldUI.h"

namespace Core::UI::Managers {

void ManagerWorldUI::EnableCard() {
  if (managerCard) managerCard->SetActive(true);
  if (timerBg) timerBg->SetActive(false);
}

void ManagerWorldUI::EnableTimer(::Core::Helpers::Timer* timer) {
  if (managerCard) managerCard->SetActive(false);
  if (timerBg) timerBg->SetActive(true);
  if (timerUI) timerUI->Init(timer);
}

void ManagerWorldUI::AlertIconControll(bool isEnabled) {
  if (alertIcon) alertIcon->SetActive(isEnabled);
}

}  // namespace Core::UI::Managers
