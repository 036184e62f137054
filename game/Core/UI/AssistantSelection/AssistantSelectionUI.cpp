#include "game/Core/UI/AssistantSelection/AssistantSelectionUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/devices/Haptics.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Assistants/AssistantData.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/UIProvider/AssistantSelectionUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

using ::Core::UI::Providers::AssistantSelectionUIProvider;
using ::Infrastructure::Services::AudioService;

namespace {

void ClickFeedback() {
  AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}

Engine::Vector3 WorldOf(const Engine::Ptr<Engine::UI::Button>& button) {
  return button ? button->transform()->position() : Engine::Vector3(0.0f);
}

}  // namespace

Engine::UI::RectTransform* AssistantSelectionUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void AssistantSelectionUI::ManualAwake() {
  if (listening_) return;
  listening_ = true;
  if (commonApplyButton) commonApplyButton->onClick.AddListener(this, &AssistantSelectionUI::OnApplyButtonPressed);
  if (rvApplyButton) rvApplyButton->onClick.AddListener(this, &AssistantSelectionUI::OnRvApplyButtonPressed);
}

void AssistantSelectionUI::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  if (commonApplyButton) commonApplyButton->onClick.RemoveListener(this, &AssistantSelectionUI::OnApplyButtonPressed);
  if (rvApplyButton) rvApplyButton->onClick.RemoveListener(this, &AssistantSelectionUI::OnRvApplyButtonPressed);
}

void AssistantSelectionUI::OnDestroy() {
  // A window destroyed while shown releases what it blocked.
  if (configAdded_) ::Core::UI::UIRoot::RemoveConfiguration(this);
  configAdded_ = false;
}

void AssistantSelectionUI::Init(const std::vector<::AssistantData*>& assistantsData,
                                std::function<void(AssistantType)> callback) {
  Redraw(assistantsData);
  onAssistantSelectAction = std::move(callback);
}

void AssistantSelectionUI::Redraw(const std::vector<::AssistantData*>& assistantsData) {
  // Bars beyond the spot's kinds stay as authored.
  for (size_t i = 0; i < assistantsBars.size() && i < assistantsData.size(); ++i) {
    const ::AssistantData* data = assistantsData[i];
    AssistantBar& bar = assistantsBars[i];
    if (!data) continue;
    if (bar.description) {
      if (!data->LocalizationDescription || !data->LocalizationDescription->LocalizationObject)
        bar.description->SetText(data->description);
      else
        data->LocalizationDescription->SetupText(*bar.description);
    }
    if (bar.icon) bar.icon->SetSprite(data->assistantIcon);
  }
  SetupButtons();
}

void AssistantSelectionUI::SetupButtons() {
  if (!rvApplyButton) return;
  Engine::Transform* button = rvApplyButton->transform();
  if (!isRvButtonPositionSaved) {
    rvButtonSavedPosition = {button->localPosition().x, button->localPosition().y};
    isRvButtonPositionSaved = true;
  }
  if (::Core::Shop::ShopController::IsShopEnabled)
    button->SetLocalPosition({rvButtonSavedPosition.x, rvButtonSavedPosition.y, 0.0f});
  else
    button->SetLocalPosition({0.0f, rvButtonSavedPosition.y, 0.0f});
}

void AssistantSelectionUI::Show() {
  if (content) content->gameObject()->SetActive(true);
  ::Infrastructure::Services::InputSystem::InputEnable(false);
  Orvanta::RewardedButtonActive(kPlacement);
  AudioService::PlaySound(::Audio::AudioKey::Room_Building_1, nullptr);
  if (!configAdded_) {
    ::Core::UI::UIRoot::AddConfiguration(this);
    configAdded_ = true;
  }
}

void AssistantSelectionUI::Hide() {
  if (content) content->gameObject()->SetActive(false);
  ::Infrastructure::Services::InputSystem::InputEnable(true);
  if (configAdded_) {
    ::Core::UI::UIRoot::RemoveConfiguration(this);
    configAdded_ = false;
  }
}

bool AssistantSelectionUI::IsShown() const { return content ? content->gameObject()->activeSelf() : configAdded_; }

void AssistantSelectionUI::Choose(AssistantType type) {
  // The spot hears the choice while the window is still registered.
  auto callback = onAssistantSelectAction;
  if (callback) callback(type);
  AssistantSelectionUIProvider::Hide();
}

void AssistantSelectionUI::OnApplyButtonPressed() {
  Choose(AssistantType::Default);
  ClickFeedback();
}

void AssistantSelectionUI::OnRvApplyButtonPressed() {
  if (::Infrastructure::Services::InternetStatus::IsConnected()) {
    Engine::Ptr<AssistantSelectionUI> self(this);
    const bool shown = ::Infrastructure::Services::AdsProvider::TryShowRewarded(kPlacement, [self](bool earned) {
      if (earned && self) self->Choose(AssistantType::Rv);
    });
    if (!shown) ::Core::UI::Providers::NoRvAvailableWarningUIProvider::Show(WorldOf(rvApplyButton));
  } else {
    ::Core::UI::Providers::NoInternetWarningUIProvider::Show(WorldOf(rvApplyButton));
  }
  ClickFeedback();
}

void AssistantSelectionUI::OnGemApplyButtonPressed() {
  ClickFeedback();
  using ::Infrastructure::Currencies::CurrencyDataStore;
  const auto price = ::Infrastructure::Services::AdsProvider::SkipAdCurrency;
  auto* store = ::Infrastructure::Services::Service::Has<CurrencyDataStore>()
                    ? ::Infrastructure::Services::Service::Get<CurrencyDataStore>()
                    : nullptr;
  // The shop's gem offer for the missing gems comes with the shop's screens.
  if (!store || store->GetValue(price.type) < price.value) return;
  store->Remove(price.type, price.value, kPlacement);
  Choose(AssistantType::Rv);
}

void AssistantSelectionUI::ApplyButtonCallback(AssistantType assistantType) { Choose(assistantType); }
