#pragma once
// The community module's remote record (no initial values: a missing key reads as 0, false or
// empty) and its save record.
#include <string>

#include "engine/data/Json.h"

namespace Kestrow::OrvantaExternals::Discord {

struct DiscordData {
  bool enabled{};
  float showCloseButtonAfterTime{};
  int showAfterLevel{};
  float delayBetweenShows{};
  bool showAfterGameStart{};
  float delayAfterStart{};
  float delayBeforeShow{};
  std::string discordUrl;
  int reward{};
  ENGINE_JSON_FIELDS(DiscordData, enabled, showCloseButtonAfterTime, showAfterLevel, delayBetweenShows,
                     showAfterGameStart, delayAfterStart, delayBeforeShow, discordUrl, reward)
};

struct DiscordSaveData {
  bool clicked = false;
  bool rewardReceived = false;
  ENGINE_JSON_FIELDS(DiscordSaveData, clicked, rewardReceived)
};

}  // namespace Kestrow::OrvantaExternals::Discord
