#include "game/Core/UI/PiggyBank/PiggyBankOpenButton.h"

#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"

namespace Core::UI::PiggyBank {

using Providers::PiggyBankUIProvider;

PiggyBankOpenButton::~PiggyBankOpenButton() {
  if (openButton && listening_) openButton->onClick.RemoveListener(this, &PiggyBankOpenButton::OpenButton_OnClick);
}

void PiggyBankOpenButton::ManualAwake() {
  if (openButtonTimerPanel) openButtonTimerPanel->SetActive(false);
  if (openButtonAlertIcon) openButtonAlertIcon->SetActive(false);
  if (openButtonProgressPanel) openButtonProgressPanel->SetActive(true);
  if (openButton && !listening_) {
    openButton->onClick.AddListener(this, &PiggyBankOpenButton::OpenButton_OnClick);
    listening_ = true;
  }
}

void PiggyBankOpenButton::Show(bool isCompleted) {
  if (!gameObject()->activeSelf() && onScreenUIPart) onScreenUIPart->Show(0.3f);
  gameObject()->SetActive(true);
  isCompleted_ = isCompleted;
  if (openButtonTimerPanel) openButtonTimerPanel->SetActive(isCompleted);
  if (openButtonAlertIcon) openButtonAlertIcon->SetActive(isCompleted);
  if (openButtonProgressPanel) openButtonProgressPanel->SetActive(!isCompleted);
}

void PiggyBankOpenButton::Hide() {
  if (gameObject()->activeSelf() && onScreenUIPart) onScreenUIPart->Hide(1.0f);
  gameObject()->SetActive(false);
}

void PiggyBankOpenButton::OpenButton_OnClick() {
  ::Infrastructure::Services::AudioService::PlaySound(openButtonSound, nullptr);
  const bool completed = isCompleted_;
  // The provider destroys this button here; nothing of it is used after.
  PiggyBankUIProvider::OpenButton_Hide();
  if (completed) PiggyBankUIProvider::MainUI_ShowCompleted();
  else PiggyBankUIProvider::MainUI_Show();
}

}  // namespace Core::UI::PiggyBank
