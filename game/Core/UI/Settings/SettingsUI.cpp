/*
 * Connects the settings controls to the player's saved data and to the services behind the
 * buttons. ManualAwake finds the parts, subscribes to them, loads the saved values and leaves the
 * content inactive; Show and Hide then fade it and keep its configuration in UIRoot in step with
 * isShown_. Changes come back through the audio and vibration events, whose handlers write them to
 * the save data.
 */
#include "game/Core/UI/Settings/SettingsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/BriskenExtensions/AdaptivePerfomance/Settings/VibrationSettingsUI.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/Settings/AudioSettingsUI.h"
#include "game/Core/UI/UIProvider/SettingsUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/DiscordService.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::UI {

using ::Infrastructure::Services::AudioService;
using ::Infrastructure::Services::InternetStatus;

namespace {
void Click(::Audio::AudioKey key) {
  AudioService::PlaySound(key, nullptr);
  Engine::Haptics::Light();
}
}  // namespace

SettingsUI::~SettingsUI() {
  // Listeners exist only after ManualAwake, so a window that never awoke has none to remove.
  if (awake_) Unbind();
  // UIRoot was given this pointer in Show, so a window destroyed while shown must withdraw it here
  // or leave it dangling.
  if (isShown_) UIRoot::RemoveConfiguration(this);
}

Engine::UI::RectTransform* SettingsUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void SettingsUI::ManualAwake() {
  // A second call would add the listeners again and make each click act twice.
  if (awake_) return;
  awake_ = true;
  globalData = ::Infrastructure::Services::Service::Find<::Infrastructure::Services::GlobalData>();
  if (!audioSettings) audioSettings = GetComponentInChildren<AudioSettingsUI>(true);
  if (!vibrationSettings) vibrationSettings = GetComponentInChildren<::UI::Settings::VibrationSettingsUI>(true);

  if (closeButton) closeButton->onClick.AddListener(this, &SettingsUI::CloseButton_OnClick);
  if (restorePurchasesButton) restorePurchasesButton->onClick.AddListener(this, &SettingsUI::RestorePurchasesButton_OnClick);
  if (discordButton) discordButton->onClick.AddListener(this, &SettingsUI::DiscordButton_OnClick);
  if (audioSettings) {
    audioSettings->OnSoundsSettingsChanged.Add(this, &SettingsUI::AudioSettings_OnSoundsSettingsChanged);
    audioSettings->OnMusicSettingsChanged.Add(this, &SettingsUI::AudioSettings_OnMusicSettingsChanged);
  }
  if (vibrationSettings)
    vibrationSettings->OnVibrationValueChanged.Add(this, &SettingsUI::VibrationSettings_OnVibrationValueChanged);

  // Subscribing before loading does not write the volumes back, because AudioSettingsUI::Init
  // moves its controls without raising the volume events.
  LoadSettings();
  WriteVersion();
  // Deactivated last, once the controls hold their values; the window stays hidden until Show.
  if (content) content->gameObject()->SetActive(false);
}

// Adds none of this window's own listeners, so it can be repeated to refresh the controls.
void SettingsUI::Init() {
  LoadSettings();
  WriteVersion();
}

void SettingsUI::LoadSettings() {
  // Without saved data the version is still written and the buttons still work; only the loading
  // is skipped.
  if (!globalData || !globalData->saveData) {
    Engine::Log::Error("Something went wrong.. SettingsUI finds no saved settings; its controls keep the template's values.", this);
    return;
  }
  const auto& saved = *globalData->saveData;
  if (audioSettings) audioSettings->Init(saved.soundsSettings.value(), saved.musicSettings.value());
  if (vibrationSettings) vibrationSettings->Init(saved.vibrationSettings.value());
}

void SettingsUI::WriteVersion() {
  if (!appVersionText) return;
  // The version given by the SDK comes first, and the engine's application version stands in when
  // that is empty. With the default format, 1.2 is shown as v1.2.
  const std::string& sdkVersion = Orvanta::appVersion();
  appVersionText->SetText(Engine::Format(appVersionFormat, sdkVersion.empty() ? Engine::Application::version() : sdkVersion));
}

// Mirrors the subscriptions of ManualAwake; a listener added there needs its removal here, because
// the controls would otherwise keep a pointer to this window.
void SettingsUI::Unbind() {
  if (closeButton) closeButton->onClick.RemoveListener(this, &SettingsUI::CloseButton_OnClick);
  if (restorePurchasesButton) restorePurchasesButton->onClick.RemoveListener(this, &SettingsUI::RestorePurchasesButton_OnClick);
  if (discordButton) discordButton->onClick.RemoveListener(this, &SettingsUI::DiscordButton_OnClick);
  if (audioSettings) {
    audioSettings->OnSoundsSettingsChanged.Remove(this, &SettingsUI::AudioSettings_OnSoundsSettingsChanged);
    audioSettings->OnMusicSettingsChanged.Remove(this, &SettingsUI::AudioSettings_OnMusicSettingsChanged);
  }
  if (vibrationSettings)
    vibrationSettings->OnVibrationValueChanged.Remove(this, &SettingsUI::VibrationSettings_OnVibrationValueChanged);
}

void SettingsUI::Show() {
  isShown_ = true;
  if (content) {
    // Undoes the input block that Hide leaves on the content.
    content->SetInteractable(true);
    content->SetBlocksRaycasts(true);
    ::Extensions::Show(*content, kFadeTime);
  }
  UIRoot::AddConfiguration(this);
}

void SettingsUI::Hide(std::function<void()> animationEndCallback) {
  // Tested before the flag is cleared, so hiding a window that is not shown does not remove a
  // configuration it never added.
  if (isShown_) UIRoot::RemoveConfiguration(this);
  isShown_ = false;
  if (!content) {
    // With nothing to fade, the callback runs at once, so a caller waiting for the end still goes
    // on.
    if (animationEndCallback) animationEndCallback();
    return;
  }
  // Input is cut before the fade starts, so the buttons cannot be pressed while the window
  // disappears.
  content->SetInteractable(false);
  content->SetBlocksRaycasts(false);
  ::Extensions::Hide(*content, std::move(animationEndCallback), kFadeTime, 0.0f);
}

// Closing is asked of the provider instead of calling Hide on this window directly. It also lifts
// the forced block on interstitial ads.
void SettingsUI::CloseButton_OnClick() {
  Providers::SettingsUIProvider::Hide();
  Click(::Audio::AudioKey::UI_Button_Simple_1);
  ::Infrastructure::Services::AdsProvider::IsInterstitialForceDisabled = false;
}

void SettingsUI::RestorePurchasesButton_OnClick() {
  if (InternetStatus::IsConnected()) {
    // The result of the restore is ignored here, and without a provider the press only gives its
    // click.
    if (auto* iap = ::Core::IAP::IAPProvider::Instance) iap->Restore([](bool) {});
  } else if (restorePurchasesButton) {
    // Offline, the warning is placed at the pressed button instead of starting a restore that
    // needs the network.
    Providers::NoInternetWarningUIProvider::Show(restorePurchasesButton->transform()->position());
  }
  Click(::Audio::AudioKey::UI_Button_Special_1);
}

void SettingsUI::DiscordButton_OnClick() {
  if (InternetStatus::IsConnected()) {
    if (auto* discord = ::Infrastructure::Services::Service::Find<::Infrastructure::Services::DiscordService>())
      discord->FollowDiscordLink();
  } else if (discordButton) {
    Providers::NoInternetWarningUIProvider::Show(discordButton->transform()->position());
  }
  Click(::Audio::AudioKey::UI_Button_Simple_1);
}

// Reached both from the end of a slider drag and from a toggle, which reports 0 when switched off.
// Without saved data the value is dropped, but the click still plays.
void SettingsUI::AudioSettings_OnSoundsSettingsChanged(float value) {
  if (globalData && globalData->saveData) globalData->saveData->soundsSettings.SetValue(value);
  AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
}

void SettingsUI::AudioSettings_OnMusicSettingsChanged(float value) {
  if (globalData && globalData->saveData) globalData->saveData->musicSettings.SetValue(value);
}

void SettingsUI::VibrationSettings_OnVibrationValueChanged(bool value) {
  if (globalData && globalData->saveData) globalData->saveData->vibrationSettings.SetValue(value);
  // The new state is applied before the pulse, so switching vibration on is confirmed by a
  // vibration and switching it off gives none.
  Engine::Haptics::SetEnabled(value);
  if (value) Engine::Haptics::Light();
}

}  // namespace Core::UI
