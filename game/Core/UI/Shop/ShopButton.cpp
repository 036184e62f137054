#include "game/Core/UI/Shop/ShopButton.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::UI {

ShopButton::~ShopButton() {
  if (button && listening_) button->onClick.RemoveListener(this, &ShopButton::Button_OnClick);
}

void ShopButton::ManualAwake() { gameObject()->SetActive(false); }

void ShopButton::Init(bool isShopEnabled) {
  gameObject()->SetActive(isShopEnabled);
  if (button && !listening_) button->onClick.AddListener(this, &ShopButton::Button_OnClick);
  listening_ = true;
}

void ShopButton::Show() { gameObject()->SetActive(true); }
void ShopButton::Hide() { gameObject()->SetActive(false); }

void ShopButton::ActivateAlert(bool isActive) {
  if (redDot) redDot->SetActive(isActive);
}

void ShopButton::Button_OnClick() {
  Engine::Haptics::Light();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  if (::Infrastructure::Services::InternetStatus::IsConnected()) Providers::ShopUIProvider::OpenButtonUI_OnPressed();
  else Providers::NoInternetWarningUIProvider::Show(transform()->position());
}

}  // namespace Core::UI
