#include "game/Core/UI/Settings/SettingsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/UIProvider/SettingsUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::UI {

SettingsUI::~SettingsUI() {
  if (awake_ && closeButton) closeButton->onClick.RemoveListener(this, &SettingsUI::CloseButton_OnClick);
  if (isShown_) UIRoot::RemoveConfiguration(this);
}

Engine::UI::RectTransform* SettingsUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void SettingsUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  if (closeButton) closeButton->onClick.AddListener(this, &SettingsUI::CloseButton_OnClick);
  if (appVersionText) {
    std::string text = appVersionFormat;
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, Engine::Application::version());
    appVersionText->SetText(text);
  }
  if (content) content->gameObject()->SetActive(false);
}

void SettingsUI::Show() {
  isShown_ = true;
  if (content) {
    content->SetBlocksRaycasts(true);
    ::Extensions::Show(*content, kFadeTime);
  }
  UIRoot::AddConfiguration(this);
}

void SettingsUI::Hide(std::function<void()> animationEndCallback) {
  if (isShown_) UIRoot::RemoveConfiguration(this);
  isShown_ = false;
  if (!content) {
    if (animationEndCallback) animationEndCallback();
    return;
  }
  content->SetBlocksRaycasts(false);
  ::Extensions::Hide(*content, std::move(animationEndCallback), kFadeTime, 0.0f);
}

void SettingsUI::CloseButton_OnClick() {
  Providers::SettingsUIProvider::Hide();
  ::Infrastructure::Services::AdsProvider::IsInterstitialForceDisabled = false;
}

}  // namespace Core::UI
