#pragma once
// The SDK's remote configuration as the publisher's configuration service sends it: the first
// answer (RemoteConfigResponse), the whole configuration of the second (OrvantaRemoteJSONConfig, also
// the cached and embedded copy) and its sections. Read with the SDK's JSON rules (Engine::SdkJson):
// keys match the field names without regard to case, an absent key keeps the default below, an
// explicit null empties the field. No value means no value was sent.
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "sdk/RemoteGameConfig.h"

namespace OrvantaSpace {

// Body of the first request.
struct RemoteConfigResponse {
  std::optional<std::string> version;
  bool debug = false;
  bool mediation_debugger = false;
  bool gdpr = false;
  std::optional<std::string> country;
  std::optional<std::string> country_code;
  std::optional<std::string> url;
  ENGINE_JSON_FIELDS(RemoteConfigResponse, version, debug, mediation_debugger, gdpr, country, country_code, url)
};

// "game_settings".
struct OrvantaGameSettings {
  std::string facebook_id;
  std::string facebook_name;
  std::string facebook_client_token;
  std::string ga_key;
  std::string ga_secret;
  std::string admob_id;
  std::string adjust_id;
  std::string adjust_level_end_token;
  int adjust_level_end = -1;
  // "level:token" entries.
  std::optional<std::vector<std::string>> adjust_level_end_tokens;
  int firebase_level_end = -1;
  // "product id:token" entries.
  std::vector<std::string> adjust_iap_tokens;
  int notification_level_show = 0;
  std::string live_version;
  std::string nimbrel_schema;
  std::string nimbrel_host;
  std::string nimbrel_port;
  std::string nimbrel_key;
  ENGINE_JSON_FIELDS(OrvantaGameSettings, facebook_id, facebook_name, facebook_client_token, ga_key, ga_secret, admob_id,
                     adjust_id, adjust_level_end_token, adjust_level_end, adjust_level_end_tokens, firebase_level_end,
                     adjust_iap_tokens, notification_level_show, live_version, nimbrel_schema, nimbrel_host,
                     nimbrel_port, nimbrel_key)
};

// "internals": the SDK's switches.
struct OrvantaGameInternals {
  bool gdpr_enabled = false;
  bool offline_time_enabled = false;
  bool banner_enabled = true;
  bool interstitial_enabled = true;
  bool rewarded_enabled = true;
  bool notification_enabled = true;
  bool firebase_ads_events_enabled = true;
  bool use_banner_version_settings = false;
  bool s2s_adjust_iap_events = true;
  bool appharbr_enabled = false;
  bool events_disable_all = false;
  bool events_disable_custom = false;
  bool use_appharbr_version_settings = false;
  ENGINE_JSON_FIELDS(OrvantaGameInternals, gdpr_enabled, offline_time_enabled, banner_enabled, interstitial_enabled,
                     rewarded_enabled, notification_enabled, firebase_ads_events_enabled, use_banner_version_settings,
                     s2s_adjust_iap_events, appharbr_enabled, events_disable_all, events_disable_custom,
                     use_appharbr_version_settings)
};

// The four advert timings an override may give; no value leaves the timing as it is.
class IAdsTimeSettings {
 public:
  virtual ~IAdsTimeSettings() = default;
  virtual std::optional<int> AfterFirstStart() const = 0;
  virtual std::optional<int> AfterStart() const = 0;
  virtual std::optional<int> AfterRewarded() const = 0;
  virtual std::optional<int> BetweenInterstitial() const = 0;
};

// Advert timings for the countries it lists (country names, any case).
struct CountryTier : IAdsTimeSettings {
  std::optional<std::string> id;
  std::optional<std::vector<std::string>> countries;
  std::optional<int> after_first_start;
  std::optional<int> after_start;
  std::optional<int> after_rewarded;
  std::optional<int> between_interstitial;

  std::optional<int> AfterFirstStart() const override { return after_first_start; }
  std::optional<int> AfterStart() const override { return after_start; }
  std::optional<int> AfterRewarded() const override { return after_rewarded; }
  std::optional<int> BetweenInterstitial() const override { return between_interstitial; }
  ENGINE_JSON_FIELDS(CountryTier, id, countries, after_first_start, after_start, after_rewarded, between_interstitial)
};

// One timing entry of a campaign.
struct TimeData {
  std::optional<int> after_first_start;
  std::optional<int> after_start;
  std::optional<int> after_rewarded;
  std::optional<int> between_interstitial;
  std::optional<bool> disabel_interstitial;
  std::optional<bool> disabel_banner;
  ENGINE_JSON_FIELDS(TimeData, after_first_start, after_start, after_rewarded, between_interstitial,
                     disabel_interstitial, disabel_banner)
};

// A campaign object: each member's name is a campaign keyword, its value a list of timing entries,
// kept raw in text order and read when the keyword matches.
struct Campaign {
  Engine::Json::ExtensionData TimeData;
  ENGINE_JSON_FIELDS(Campaign, TimeData)
};

struct AdsAdditionalSettings {
  std::optional<std::vector<CountryTier>> countries;
  std::optional<std::vector<Campaign>> campaigns;
  ENGINE_JSON_FIELDS(AdsAdditionalSettings, countries, campaigns)
};

// "ad_config": advert timings in seconds and switches.
struct OrvantaAdsConfig {
  int after_start = 30;
  int between_interstitial = 35;
  std::optional<std::vector<int>> between_interstitial_array;
  int after_rewarded = 45;
  int after_first_start = 0;
  std::optional<AdsAdditionalSettings> additional_time_settings;
  bool test_ads = false;
  bool disabel_interstitial = false;
  bool disabel_banner = false;
  ENGINE_JSON_FIELDS(OrvantaAdsConfig, after_start, between_interstitial, between_interstitial_array, after_rewarded,
                     after_first_start, additional_time_settings, test_ads, disabel_interstitial, disabel_banner)
};

// "ad_internals": advert unit ids and the advert-quality switches.
struct OrvantaAdsInternals {
  std::string amazon_app_id;
  std::string amazon_banner_id;
  std::string amazon_banner_tablet_id;
  std::string amazon_interstital_id;
  std::string amazon_rewarded_id;
  int appharbr_inter_ad_time_limit = 30;
  std::string banner_id;
  std::string interstitial_id;
  std::string rewarded_id;
  bool appharbr_enabled = false;
  bool appharbr_interstitial_watch = false;
  bool appharbr_rewarded_watch = false;
  bool appharbr_banner_watch = false;
  bool banner_enabled = true;
  ENGINE_JSON_FIELDS(OrvantaAdsInternals, amazon_app_id, amazon_banner_id, amazon_banner_tablet_id,
                     amazon_interstital_id, amazon_rewarded_id, appharbr_inter_ad_time_limit, banner_id,
                     interstitial_id, rewarded_id, appharbr_enabled, appharbr_interstitial_watch,
                     appharbr_rewarded_watch, appharbr_banner_watch, banner_enabled)
};

// One entry of "ads_placements": a listed placement whose status is not "on" is blocked.
struct OrvantaAdsPlacments {
  std::string placement;
  std::string status;
  std::string type;
  ENGINE_JSON_FIELDS(OrvantaAdsPlacments, placement, status, type)
};

// One row of "localization": a text key and its text per language column.
struct LocalizationData {
  std::string code;
  std::string ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;
  ENGINE_JSON_FIELDS(LocalizationData, code, ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh)
};

// A level-end attribution token parsed from "level:token".
struct AdjustLevelEndTokens {
  int endLevel = 0;
  std::string endToken;
};

// A configuration text parsed within the bounded JSON parse. A value the parser would refuse the
// whole text for is read as the nearest thing it can be, with a line naming where (and the row's
// text key for a text): a lone surrogate escape ("\ud800") as U+FFFD, a number beyond a double's
// range as null, which leaves the field at its default. One broken value does not cost the rest.
inline std::optional<Engine::Json::Value> ParseRemoteConfigText(std::string_view text) {
  std::vector<Engine::Json::MendedValue> mended;
  const std::string repaired = Engine::Json::MendUnreadableValues(text, mended);
  auto value = Engine::Json::Parse(repaired, "remote config");
  if (!value) return value;
  for (const Engine::Json::MendedValue& m : mended) {
    std::string where = m.pointer;
    try {
      const Engine::Json::Value& row = value->at(Engine::Json::Value::json_pointer(m.pointer).parent_pointer());
      for (auto member = row.begin(); row.is_object() && member != row.end(); ++member)
        if (member.key() == "code" && member.value().is_string())
          where += " (text key \"" + member.value().get<std::string>() + "\")";
    } catch (const std::exception&) {
      // A key that held the escape: its pointer names no member; the pointer alone says where.
    }
    Engine::Log::Warning(m.kind == Engine::Json::MendedValue::Kind::LoneSurrogate
                             ? "Remote config: a lone surrogate escape in " + where + " is read as U+FFFD."
                             : "Remote config: the number in " + where + " is out of range; it is read as null.");
  }
  return value;
}

// A configuration text (either answer, the cache or the embedded copy) read with the SDK's rules;
// no value, and a log line, when it does not parse or is no object.
template <class T>
std::optional<T> ReadRemoteConfigText(std::string_view text) {
  auto value = ParseRemoteConfigText(text);
  if (!value || !value->is_object()) return std::nullopt;
  T record{};
  if (!Engine::Json::ReadRecord(*value, record, {Engine::Json::Dialect::Sdk, "remote config"})) return std::nullopt;
  return record;
}

// Body of the second request: the whole configuration.
struct OrvantaRemoteJSONConfig {
  std::optional<RemoteGameConfig> game_config;
  std::optional<OrvantaGameSettings> game_settings;
  std::optional<OrvantaGameInternals> internals;
  std::optional<OrvantaAdsConfig> ad_config;
  std::optional<OrvantaAdsInternals> ad_internals;
  std::optional<std::vector<OrvantaAdsPlacments>> ads_placements;
  std::optional<std::vector<LocalizationData>> localization;
  std::optional<std::string> version;
  bool debug = false;
  bool mediation_debugger = false;
  // "true" or "false"; counts only when a cached or embedded copy is applied.
  std::optional<std::string> gdpr;
  ENGINE_JSON_FIELDS(OrvantaRemoteJSONConfig, game_config, game_settings, internals, ad_config, ad_internals,
                     ads_placements, localization, version, debug, mediation_debugger, gdpr)
};

}  // namespace OrvantaSpace
