#pragma once
// The game's community-invitation service: the one-time popup a tutorial step asks for, the HUD
// button that reopens it until the player follows the link, the link itself and its gem reward.
// The views belong to the community UI provider; the service decides when they come and go.
#include <cstdint>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Infrastructure::Services {

class DiscordService : public Engine::DataAsset, public IService {
 public:
  static constexpr const char* kRewardSource = "currency_income_discord";
  // Real seconds before a saved button comes back at start-up.
  static constexpr float kButtonShowDelay = 2.0f;

  struct DiscordData : Core::Infrastructure::Saves::RemoteData<DiscordData> {
    std::string discordURL = "https://discord.gg/kestrow-idle-tycoon";
    bool isDiscordPopUpEnabled = true;
    uint64_t gemReward = 5;
    ENGINE_JSON_FIELDS(DiscordData, discordURL, isDiscordPopUpEnabled, gemReward)
  };
  struct SaveData {
    bool isFollowed = false;
    bool isButtonEnabled = false;
    ENGINE_JSON_FIELDS(SaveData, isFollowed, isButtonEnabled)
  };

  // The live service; none before one is made.
  static inline DiscordService* Instance = nullptr;
  // The popup is due now (it is also queued with the community UI provider).
  static inline Engine::Event<> OnPopupShowRequest;

  std::string uniqueID = "discord_provider";
  DiscordData remoteData;
  // Game seconds between the request and the popup.
  float popupShowDelay = 20.0f;
  SaveData saveData;

  DiscordService() { Instance = this; }
  ~DiscordService() override;

  // Takes the balances, loads the save, reads the remote section, then Init.
  void OnServiceCreated() override;
  // Reads the saved state under uniqueID; an unreadable one keeps the defaults.
  void Load();
  void HandleRemoteData();
  // While the link is not followed: the HUD button comes back after every hide of the popup, and
  // at once (after a short real-time pause) when it was enabled before.
  void Init();
  void TryShowDiscordButton();
  void Save() const;
  // Once per player: not while followed, once the button is enabled, or when switched off remotely.
  void ShowPopup();
  // Records the link as followed, saves and opens it; a link that is not an http or https address
  // is logged and neither opened nor recorded. Returns whether it was followed.
  bool FollowDiscordLink();
  // Pays the gem reward and hides the popup and the HUD button.
  void AddFollowReward();
  std::string GetJson() const { return remoteData.GetJson(); }
  uint64_t GemsReward() const { return remoteData.gemReward; }

 private:
  void Unsubscribe();
  void DiscordUIProvider_Popup_OnHide();

  Currencies::CurrencyDataStore* currencyDataStore_ = nullptr;
  Engine::SubscriptionId popupHiddenId_ = 0;
  Engine::Tweening::Tween popupDelay;
  Engine::Tweening::Tween buttonDelay;
};

}  // namespace Infrastructure::Services
