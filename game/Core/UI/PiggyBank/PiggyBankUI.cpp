#include "game/Core/UI/PiggyBank/PiggyBankUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::UI::PiggyBank {

using Providers::PiggyBankUIProvider;

PiggyBankUI::~PiggyBankUI() {
  fade_.Kill(false);
  if (!wired_) return;
  if (closeButton) closeButton->onClick.RemoveListener(this, &PiggyBankUI::CloseButton_OnClick);
  if (buyButton) buyButton->onClick.RemoveListener(this, &PiggyBankUI::BuyButton_OnClick);
}

Engine::UI::RectTransform* PiggyBankUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void PiggyBankUI::ManualAwake() {
  if (!wired_) {
    wired_ = true;
    if (closeButton) closeButton->onClick.AddListener(this, &PiggyBankUI::CloseButton_OnClick);
    if (buyButton) buyButton->onClick.AddListener(this, &PiggyBankUI::BuyButton_OnClick);
  }
  SetCompletedButtons(false);
  if (content) content->gameObject()->SetActive(false);
}

void PiggyBankUI::SetCompletedButtons(bool completed) {
  isCompleted_ = completed;
  if (getButton) getButton->gameObject()->SetActive(!completed);
  if (buyButton) buyButton->gameObject()->SetActive(completed);
}

void PiggyBankUI::FadeIn() {
  if (content) fade_ = ::Extensions::Show(*content, kShowTime);
  // The full state may take over a window still shown in the filling one.
  if (!configured_) UIRoot::AddConfiguration(this);
  configured_ = true;
}

void PiggyBankUI::Show() { FadeIn(); }

void PiggyBankUI::ShowCompleted() {
  SetCompletedButtons(true);
  // The full bank is bought here, not from the HUD.
  PiggyBankUIProvider::OpenButton_Hide();
  FadeIn();
}

void PiggyBankUI::Hide(std::function<void()> onHidden) {
  if (configured_) UIRoot::RemoveConfiguration(this);
  configured_ = false;
  if (!content) {
    if (onHidden) onHidden();
    return;
  }
  fade_ = ::Extensions::Hide(*content, std::move(onHidden), kHideTime, 0.0f);
}

void PiggyBankUI::UpdatePrice(const std::string& price) {
  if (priceText) priceText->SetText(price);
}

void PiggyBankUI::OnHideAll() { SetCompletedButtons(false); }

void PiggyBankUI::CloseButton_OnClick() {
  ::Infrastructure::Services::AudioService::PlaySound(closeButtonSound, nullptr);
  PiggyBankUIProvider::OpenButton_Show(isCompleted_);
  PiggyBankUIProvider::MainUI_Hide();
}

void PiggyBankUI::BuyButton_OnClick() {
  // Offline the purchase cannot start; the warning says why.
  if (!::Infrastructure::Services::InternetStatus::IsConnected())
    Providers::NoInternetWarningUIProvider::Show(buyButton->transform()->position());
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}

}  // namespace Core::UI::PiggyBank
