/*
 * Runs the invitation popup: fades its content in, switches it off without a fade and reacts to
 * its two buttons. ManualAwake comes first, because it finds the service, attaches the click
 * handlers, writes the reward text and leaves the content at alpha 0, from where Show fades it.
 * The exit button closes through the provider, while an interruption goes straight to Hide.
 */
#include "game/Core/UI/Discord/DiscordPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/UIProvider/DiscordUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Services/DiscordService.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Infrastructure::Services::DiscordService;

Engine::UI::RectTransform* DiscordPopup::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void DiscordPopup::ManualAwake() {
  discordService = ::Infrastructure::Services::Service::Find<DiscordService>();
  // A missing service is only logged: set-up goes on, the reward is formatted from 0 and the exit
  // button still works.
  if (!discordService) Engine::Log::Error("Something went wrong.. DiscordPopup finds no community service.", this);
  // Guards against a repeated set-up, which would otherwise register both handlers a second time.
  if (!listening) {
    listening = true;
    if (goDiscordBtn) goDiscordBtn->onClick.AddListener(this, &DiscordPopup::GoButton_OnClick);
    if (exitBtn) exitBtn->onClick.AddListener(this, &DiscordPopup::ExitButton_OnClick);
  }
  const uint64_t reward = discordService ? discordService->GemsReward() : 0;
  if (rewardText) rewardText->SetText(Engine::Format(rewardTextFormat, ::SimpleTypeExtentions::FormatToBigNumber(reward)));
  if (content) content->SetAlpha(0.0f);
}

void DiscordPopup::OnDestroy() {
  // Comes before the listening check, since a fade can be running even if set-up never attached
  // the handlers.
  fadeTween.Kill();
  if (!listening) return;
  if (goDiscordBtn) goDiscordBtn->onClick.RemoveListener(this, &DiscordPopup::GoButton_OnClick);
  if (exitBtn) exitBtn->onClick.RemoveListener(this, &DiscordPopup::ExitButton_OnClick);
}

void DiscordPopup::Show() {
  if (!content) return;
  // Two fades must not drive the same alpha. A Show during a running fade continues from the alpha
  // reached so far, not from 0.
  fadeTween.Kill();
  content->gameObject()->SetActive(true);
  fadeTween = Engine::UI::DOFade(*content, 1.0f, kFadeTime).SetLink(*this);
}

void DiscordPopup::Hide() {
  if (!content) return;
  fadeTween.Kill();
  content->gameObject()->SetActive(false);
  // Resets the starting point, so the next Show fades in from fully transparent.
  content->SetAlpha(0.0f);
}

void DiscordPopup::Interrupted() { Hide(); }

void DiscordPopup::GoButton_OnClick() {
  // Offline, the service is not asked at all and the warning appears at the button's position. The
  // sound and the vibration follow in both cases.
  if (::Infrastructure::Services::InternetStatus::IsConnected()) {
    // A link that could not be followed pays nothing, so the reward stays once per player.
    if (discordService && discordService->FollowDiscordLink()) discordService->AddFollowReward();
  } else if (goDiscordBtn) {
    Providers::NoInternetWarningUIProvider::Show(goDiscordBtn->transform()->position());
  }
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}

void DiscordPopup::ExitButton_OnClick() { Providers::DiscordUIProvider::Popup_Hide(); }

}  // namespace Core::UI
