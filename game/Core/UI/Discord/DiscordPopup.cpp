#include "game/Core/UI/Discord/DiscordPopup.h"

#include "engine/core/GameObject.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/UIProvider/DiscordUIProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"

namespace Core::UI {

Engine::UI::RectTransform* DiscordPopup::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void DiscordPopup::ManualAwake() {
  if (!listening) {
    listening = true;
    if (goButton) goButton->onClick.AddListener(this, &DiscordPopup::GoButton_OnClick);
    if (exitButton) exitButton->onClick.AddListener(this, &DiscordPopup::ExitButton_OnClick);
  }
  if (rewardText) rewardText->SetText(Engine::Format(rewardTextFormat, ::SimpleTypeExtentions::FormatToBigNumber(gemReward)));
  if (content) content->SetAlpha(0.0f);
}

void DiscordPopup::OnDestroy() {
  fadeTween.Kill();
  if (!listening) return;
  if (goButton) goButton->onClick.RemoveListener(this, &DiscordPopup::GoButton_OnClick);
  if (exitButton) exitButton->onClick.RemoveListener(this, &DiscordPopup::ExitButton_OnClick);
}

void DiscordPopup::Show() {
  if (!content) return;
  fadeTween.Kill();
  content->gameObject()->SetActive(true);
  fadeTween = Engine::UI::DOFade(*content, 1.0f, kFadeTime).SetLink(*this);
}

void DiscordPopup::Hide() {
  if (!content) return;
  fadeTween.Kill();
  content->gameObject()->SetActive(false);
  content->SetAlpha(0.0f);
}

void DiscordPopup::Interrupted() { Hide(); }

void DiscordPopup::GoButton_OnClick() { OnGoButtonClick.Invoke(); }

void DiscordPopup::ExitButton_OnClick() { Providers::DiscordUIProvider::Popup_Hide(); }

}  // namespace Core::UI
