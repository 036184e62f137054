#pragma once
// The game's community-invitation service. For now: the one-time popup that a tutorial step asks
// for. The popup itself belongs to the game's community UI provider, which listens to
// OnPopupShowRequest; the service only decides whether and when it comes.
#include <cstdint>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/tween/Tween.h"

namespace Infrastructure::Services {

class DiscordService : public Engine::DataAsset {
 public:
  struct DiscordData {
    std::string discordURL;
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
  // The popup is due now.
  static inline Engine::Event<> OnPopupShowRequest;

  std::string uniqueID = "discord_provider";
  DiscordData remoteData;
  // Game seconds between the request and the popup.
  float popupShowDelay = 20.0f;
  SaveData saveData;

  DiscordService() { Instance = this; }
  ~DiscordService() override;

  // Reads the saved state under uniqueID; an unreadable one keeps the defaults.
  void Load();
  void Save() const;
  // Once per player: not while followed, once the button is enabled, or when switched off remotely.
  void ShowPopup();
  uint64_t GemsReward() const { return remoteData.gemReward; }

 private:
  Engine::Tweening::Tween popupDelay;
};

}  // namespace Infrastructure::Services
