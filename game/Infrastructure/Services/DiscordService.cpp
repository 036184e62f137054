#include "game/Infrastructure/Services/DiscordService.h"

#include "engine/core/Log.h"
#include "engine/devices/SystemBrowser.h"
#include "engine/tween/DOTween.h"
#include "game/Core/UI/UIProvider/DiscordUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/GDPR/GdprPopup.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Infrastructure::Services {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::DiscordUIProvider;

DiscordService::~DiscordService() {
  popupDelay.Kill(false);
  buttonDelay.Kill(false);
  Unsubscribe();
  if (Instance == this) Instance = nullptr;
}

void DiscordService::OnServiceCreated() {
  Instance = this;
  currencyDataStore_ = Service::Find<Currencies::CurrencyDataStore>();
  Load();
  HandleRemoteData();
  Init();
}

void DiscordService::Load() { saveData = SaveLoadSystem::Load<SaveData>(uniqueID); }

void DiscordService::HandleRemoteData() {
  // An absent section keeps the authored values; a malformed one is logged by the reader.
  const std::string& text = RemoteGameConfig::TextOf(Orvanta::remoteConfig().DiscordData);
  if (!text.empty()) remoteData.SetJson(text, remoteData);
}

void DiscordService::Init() {
  Unsubscribe();
  if (saveData.isFollowed) return;
  popupHiddenId_ = DiscordUIProvider::Popup_OnHide.Add([this] { DiscordUIProvider_Popup_OnHide(); });
  TryShowDiscordButton();
}

void DiscordService::TryShowDiscordButton() {
  if (!saveData.isButtonEnabled) return;
  buttonDelay.Kill(false);
  buttonDelay = Engine::Tweening::DOVirtual::DelayedCall(
      kButtonShowDelay, [this] {
        if (!saveData.isFollowed) DiscordUIProvider::OnScreenButton_Show();
      },
      true);
}

void DiscordService::DiscordUIProvider_Popup_OnHide() {
  if (saveData.isFollowed) {
    Unsubscribe();
    return;
  }
  DiscordUIProvider::OnScreenButton_Show();
}

void DiscordService::Unsubscribe() {
  if (popupHiddenId_) DiscordUIProvider::Popup_OnHide.Remove(popupHiddenId_);
  popupHiddenId_ = 0;
}

void DiscordService::Save() const { SaveLoadSystem::Save(uniqueID, saveData); }

void DiscordService::ShowPopup() {
  if (saveData.isFollowed || saveData.isButtonEnabled || !remoteData.isDiscordPopUpEnabled) return;
  saveData.isButtonEnabled = true;
  Save();
  popupDelay.Kill(false);
  popupDelay = Engine::Tweening::DOVirtual::DelayedCall(popupShowDelay, [] {
    OnPopupShowRequest.Invoke();
    DiscordUIProvider::Popup_Show();
  });
}

bool DiscordService::FollowDiscordLink() {
  // The link comes from the remote configuration: nothing but a web page goes to the browser.
  if (!::GdprPopup::IsWebAddress(remoteData.discordURL)) {
    Engine::Log::Warning("DiscordService: the community link is not an http or https address; it is not opened: \"" +
                         remoteData.discordURL + "\"");
    return false;
  }
  saveData.isFollowed = true;
  saveData.isButtonEnabled = false;
  Save();
  buttonDelay.Kill(false);
  Engine::Devices::SystemBrowser::OpenURL(remoteData.discordURL);
  return true;
}

void DiscordService::AddFollowReward() {
  if (currencyDataStore_)
    currencyDataStore_->Add(Currencies::CurrencyType::Gem, remoteData.gemReward, kRewardSource);
  else
    Engine::Log::Error("Something went wrong.. DiscordService has no currency store; the community reward is not paid.");
  DiscordUIProvider::Popup_Hide();
  DiscordUIProvider::OnScreenButton_Hide();
}

}  // namespace Infrastructure::Services
