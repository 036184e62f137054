#include "game/Core/UI/PiggyBank/PiggyBankUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Core/UI/PiggyBank/PiggyBankBoughtUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankUIAnimation.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::PiggyBank {

using Providers::PiggyBankUIProvider;

PiggyBankUI::~PiggyBankUI() {
  RemoveConfiguration();
  if (piggyBankController && collected_) piggyBankController->OnCollected.Remove(collected_);
  if (piggyBankBoughtUI && hideStart_) piggyBankBoughtUI->OnHideStart.Remove(hideStart_);
  if (!wired_) return;
  if (closeButton) closeButton->onClick.RemoveListener(this, &PiggyBankUI::CloseButton_OnClick);
  if (getButton) getButton->onClick.RemoveListener(this, &PiggyBankUI::GetButton_OnClick);
  if (buyButton) buyButton->onClick.RemoveListener(this, &PiggyBankUI::BuyButton_OnClick);
}

Engine::UI::RectTransform* PiggyBankUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void PiggyBankUI::ManualAwake() {
  if (wired_) return;
  wired_ = true;
  piggyBankController = ::Infrastructure::Services::Service::Find<::Core::PiggyBank::PiggyBankController>();
  piggyBankUIAnimation = gameObject()->GetComponent<PiggyBankUIAnimation>();
  if (piggyBankUIAnimation) piggyBankUIAnimation->Init(piggyBankController.get());
  if (piggyBankBoughtUI) piggyBankBoughtUI->Init();
  if (closeButton) closeButton->onClick.AddListener(this, &PiggyBankUI::CloseButton_OnClick);
  if (getButton) getButton->onClick.AddListener(this, &PiggyBankUI::GetButton_OnClick);
  if (buyButton) buyButton->onClick.AddListener(this, &PiggyBankUI::BuyButton_OnClick);
  if (piggyBankController) collected_ = piggyBankController->OnCollected.Add(this, &PiggyBankUI::PiggyBankController_OnCollected);
  SetNormalButtons();
  if (piggyBankController && piggyBankController->IsGenerated() && piggyBankUIAnimation) {
    piggyBankUIAnimation->UpdateProgressText();
    piggyBankUIAnimation->UpdateProgressBars();
  }
}

void PiggyBankUI::SetNormalButtons() {
  if (getButton) getButton->gameObject()->SetActive(true);
  if (buyButton) buyButton->gameObject()->SetActive(false);
}

void PiggyBankUI::AddConfiguration() {
  if (!configured_) UIRoot::AddConfiguration(this);
  configured_ = true;
}

void PiggyBankUI::RemoveConfiguration() {
  if (configured_) UIRoot::RemoveConfiguration(this);
  configured_ = false;
}

void PiggyBankUI::Show() {
  if (piggyBankUIAnimation) {
    piggyBankUIAnimation->UpdateProgressText();
    piggyBankUIAnimation->UpdateProgressBars();
    piggyBankUIAnimation->ShowAnimation();
  }
  AddConfiguration();
}

void PiggyBankUI::ShowCompleted() {
  if (getButton) getButton->gameObject()->SetActive(false);
  if (buyButton) buyButton->gameObject()->SetActive(true);
  // The full bank is bought here, not from the HUD.
  PiggyBankUIProvider::OpenButton_Hide();
  if (piggyBankUIAnimation) piggyBankUIAnimation->ShowOnFull(true);
  AddConfiguration();
}

void PiggyBankUI::Hide(std::function<void()> onHidden) {
  RemoveConfiguration();
  // A bank bought or run out has nothing to slide away: the window goes at once.
  if (!piggyBankController || !piggyBankController->IsGenerated() || !piggyBankUIAnimation) {
    if (piggyBankUIAnimation) piggyBankUIAnimation->HideTimerPanel();
    SetNormalButtons();
    if (onHidden) onHidden();
    return;
  }
  piggyBankUIAnimation->HideAnimation(std::move(onHidden));
}

void PiggyBankUI::Interrupted() {
  if (piggyBankUIAnimation) piggyBankUIAnimation->HideAnimation(nullptr);
  RemoveConfiguration();
}

void PiggyBankUI::UpdatePrice(const std::string& price) {
  if (priceText) priceText->SetText(price);
}

void PiggyBankUI::OnHideAll() {
  SetNormalButtons();
  if (piggyBankUIAnimation) piggyBankUIAnimation->HideTimerPanel();
}

void PiggyBankUI::PiggyBankController_OnCollected(uint64_t amount) {
  if (piggyBankUIAnimation) piggyBankUIAnimation->OnCollected(amount);
}

void PiggyBankUI::OnPurchased() {
  if (piggyBankBoughtUI && !hideStart_)
    hideStart_ = piggyBankBoughtUI->OnHideStart.Add(this, &PiggyBankUI::PiggyBankBoughtUI_OnHideStart);
  OnHideAll();
  if (piggyBankBoughtUI) piggyBankBoughtUI->Show();
  if (piggyBankUIAnimation) piggyBankUIAnimation->OnBoughtedAnimation();
}

void PiggyBankUI::PiggyBankBoughtUI_OnHideStart() {
  if (piggyBankBoughtUI && hideStart_) piggyBankBoughtUI->OnHideStart.Remove(hideStart_);
  hideStart_ = 0;
  OnHideAll();
  PiggyBankUIProvider::OpenButton_Hide();
  PiggyBankUIProvider::MainUI_Hide();
}

void PiggyBankUI::CloseButton_OnClick() {
  ::Audio::AudioExtensions::Play(closeButtonSounds);
  PiggyBankUIProvider::OpenButton_Show(piggyBankController && piggyBankController->IsCompleted());
  PiggyBankUIProvider::MainUI_Hide();
}

void PiggyBankUI::GetButton_OnClick() {
  if (piggyBankController && piggyBankController->IsCompleted()) return;
  if (piggyBankUIAnimation) piggyBankUIAnimation->ShowGetAndNotCompletedAnimation();
}

void PiggyBankUI::BuyButton_OnClick() {
  if (::Infrastructure::Services::InternetStatus::IsConnected()) {
    if (piggyBankController) piggyBankController->PurchaseRequest([self = Engine::Ptr<PiggyBankUI>(this)] {
      if (self) self->OnPurchased();
    });
  } else {
    Providers::NoInternetWarningUIProvider::Show(buyButton->transform()->position());
  }
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}

}  // namespace Core::UI::PiggyBank
