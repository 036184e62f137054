#pragma once
// The SDK's remote configuration: the copy cached on the device (or the one embedded in the
// application) first, then a fresh one from the publisher's configuration service in two requests.
// Its sections are published as static records; the game's section goes to
// OrvantaManager::remoteConfig. `initialized` is raised once the loading routine has ended, however
// it ended.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/routines/Routine.h"
#include "sdk/OrvantaRemoteJSONConfig.h"

namespace OrvantaSpace {

// The first request's query values, as the SDK start-up has loaded them.
struct RemoteConfigQuery {
  std::string deviceIdfa;
  std::string deviceId;
  std::string bundleId;
  std::string initAppVersion;  // the install version
  int64_t initTimestamp = 0;   // the install time, Unix seconds
  std::string installStore;
};

class OrvantaRemoteConfig {
 public:
  static inline OrvantaRemoteJSONConfig remoteJsonConfig;
  static inline OrvantaGameSettings gameSettings;
  static inline OrvantaGameInternals gameInternalSettings;
  // Its timing fields are changed in place by the country-tier and campaign overrides.
  static inline OrvantaAdsConfig adsConfig;
  static inline OrvantaAdsInternals adsInternalSettings;
  static inline std::vector<OrvantaAdsPlacments> adsPlacmentSettings;
  static inline std::vector<AdjustLevelEndTokens> parsedEndTokens;
  // The configuration's version; empty until a fetch succeeds.
  static inline std::string version;
  static inline bool debug = false;
  static inline bool mediation_debugger = false;
  static inline bool gdpr = false;
  static inline std::string country;
  static inline std::string countryCode;
  // "default", the id of the matched country tier, or the matched campaign keyword.
  static inline std::string statusOfAdsTimeConfig = "default";
  // The loading routine has ended (successfully or not); set once per run.
  static inline bool initialized = false;

  // Time-out of each of the two requests (a setting).
  static inline double requestTimeoutSeconds = 10.0;

  // The loading routine, started by the SDK start-up on its host.
  static Engine::Routine RemoteConfigRoutine(RemoteConfigQuery query);
  // Applies the cached copy, else the embedded one; nothing when neither exists.
  static void LoadLocalGameConfig(const std::string& gameId, const std::string& version);
  // One GET; `onSuccess` gets the body of a 2xx answer, `onError` the failure's message.
  static Engine::Routine GetRemoteConfig(std::string url, bool useAuth, std::function<void(const std::string&)> onSuccess,
                                         std::function<void(const std::string&)> onError);
  // The first request's address on the publisher host; every query value is percent-encoded.
  static std::string BuildRemoteConfigUrl(const RemoteConfigQuery& query);
  static std::string GetRemoteConfigUrl(const RemoteConfigQuery& query) { return BuildRemoteConfigUrl(query); }
  // Writes the second body to the cache file of this game id and the installed version.
  static void EmbedConfig(const std::string& jsonString, const std::string& gameId);
  // Persistent data folder + "/GameConfig_" + game id + "_" + version.
  static std::string CacheFilePath(const std::string& gameId, const std::string& version);
  // "GameConfig_" + game id + "_" + version: the cache file's name and the embedded asset's address.
  static std::string ConfigName(const std::string& gameId, const std::string& version);

  // The JSON reading rules of every configuration text: case-insensitive keys, nulls empty a field.
  static Engine::Json::ReadContext OrvantaJsonSettings() { return {Engine::Json::Dialect::Sdk, "remote config"}; }

  // Country tiers: the first tier listing the country (any case) sets its timings and the status.
  static void UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings, const std::string& country);
  static const CountryTier* FindLocalCountry(const std::vector<CountryTier>& countries, const std::string& country);
  // A timing the tier gives replaces the current one; a negative one is refused with a line naming
  // `source`, and the timing keeps the value it has without the tier.
  static void AdsAdditonalTimeSettings(const IAdsTimeSettings& tier, const std::string& source = "country tier");
  // One advert timing from `source`: a negative one (every moment would be due, an interstitial at
  // every chance) is refused with a line and `target` keeps its value.
  static void SetTimingIfHasValue(int& target, const std::optional<int>& value, const char* name, const std::string& source);
  static void SetIfHasValue(int& target, const std::optional<int>& value) {
    if (value) target = *value;
  }
  static void SetIfHasValue(bool& target, const std::optional<bool>& value) {
    if (value) target = *value;
  }
  // Campaigns: every member whose name occurs in the campaign text applies its timing entries
  // (a negative timing refused as a tier's is).
  static void UpdateCampaignTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                         const std::string& campaignText);
  static bool IsCampaignSetInGameSettings(const std::string& keyword, const std::string& campaignText);

  // Appends the "level:token" entries of game_settings.adjust_level_end_tokens to parsedEndTokens.
  static void ParseAdjustLevelEndTokens();
  static const std::vector<AdjustLevelEndTokens>& GetParsedTokens() { return parsedEndTokens; }

  static bool IsGdprEnabled() { return gameInternalSettings.gdpr_enabled; }
  static bool IsNotUserConsentSet() { return gameInternalSettings.gdpr_enabled && gdpr; }

  // Back to a fresh process.
  static void ResetForNewRun();

 private:
  // Step 6 of the routine, shared with the local copy: sections, texts and the game's section.
  static void ApplySections(const OrvantaRemoteJSONConfig& config);
};

// Percent-encodes everything but letters, digits and "-", "_", ".", "~".
std::string EscapeQueryValue(const std::string& value);

}  // namespace OrvantaSpace
