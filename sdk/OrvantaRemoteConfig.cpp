#include "sdk/OrvantaRemoteConfig.h"

#include <exception>
#include <utility>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/net/Http.h"
#include "sdk/OrvantaConfig.h"
#include "sdk/OrvantaLocalization.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaTextCase.h"

namespace OrvantaSpace {

namespace {

using Engine::Log;

std::string ErrorText(const Engine::Net::HttpResponse& response) {
  if (!response.completed) return response.error;
  return "HTTP/1.1 " + std::to_string(response.status);
}

}  // namespace

std::string EscapeQueryValue(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (unsigned char c : value) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string OrvantaRemoteConfig::ConfigName(const std::string& gameId, const std::string& version) {
  return "GameConfig_" + gameId + "_" + version;
}

std::string OrvantaRemoteConfig::CacheFilePath(const std::string& gameId, const std::string& version) {
  return Engine::Files::PersistentDataPath() + "/" + ConfigName(gameId, version);
}

std::string OrvantaRemoteConfig::BuildRemoteConfigUrl(const RemoteConfigQuery& query) {
  // Off the game's streams: whether the phone is online never shifts play.
  const int requestId = Engine::Random::presentation().Range(100000000, 900000000);
  return OrvantaServerManager::host() + "/configs/version/" + EscapeQueryValue(OrvantaConfig::gameId) + "/" +
         EscapeQueryValue(Engine::Application::version()) + "?request_id=" + std::to_string(requestId) +
         "&device_idfa=" + EscapeQueryValue(query.deviceIdfa) + "&device_id=" + EscapeQueryValue(query.deviceId) +
         "&bundle_id=" + EscapeQueryValue(query.bundleId) + "&init_app_ver=" + EscapeQueryValue(query.initAppVersion) +
         "&init_ts=" + std::to_string(query.initTimestamp) + "&install_store=" + EscapeQueryValue(query.installStore);
}

Engine::Routine OrvantaRemoteConfig::GetRemoteConfig(std::string url, bool useAuth,
                                                     std::function<void(const std::string&)> onSuccess,
                                                     std::function<void(const std::string&)> onError) {
  Engine::Net::HttpRequest request;
  request.url = url;
  if (useAuth) request.headers.emplace_back("Authorization", "Bearer " + OrvantaManager::appToken());
  request.timeoutSeconds = requestTimeoutSeconds;
  // Results are delivered by the frame loop.
  Engine::World::Current().System<Engine::Net::HttpSystem>();
  std::shared_ptr<Engine::Net::HttpOperation> operation = Engine::Net::HttpClient::Instance().GetAsync(std::move(request));
  co_await operation->done;
  if (operation->response.IsSuccess()) {
    if (onSuccess) onSuccess(operation->response.body);
  } else if (onError) {
    onError("Error while fetching remote config from " + Engine::Net::EndpointOf(url) + ": " + ErrorText(operation->response));
  }
}

Engine::Routine OrvantaRemoteConfig::RemoteConfigRoutine(RemoteConfigQuery query) {
  const std::string gameId = OrvantaConfig::gameId;
  LoadLocalGameConfig(gameId, Engine::Application::version());

  const std::string firstUrl = BuildRemoteConfigUrl(query);
  std::optional<std::string> firstBody;
  if (OrvantaServerManager::MayCarryToken(firstUrl)) {
    std::function<void(const std::string&)> onFirst = [&firstBody](const std::string& body) { firstBody = body; };
    std::function<void(const std::string&)> onFirstError = [](const std::string& error) {
      Log::Error("[REMOTECONFIG] 1st remote config error: " + error);
    };
    co_await GetRemoteConfig(firstUrl, true, std::move(onFirst), std::move(onFirstError));
  } else {
    // The first request carries the app token: never over plain HTTP to another machine.
    Log::Error("[REMOTECONFIG] 1st remote config error: the configuration host is neither HTTPS nor this machine; "
               "the request is not sent.");
  }
  std::optional<RemoteConfigResponse> first;
  if (firstBody && !firstBody->empty()) {
    first = ReadRemoteConfigText<RemoteConfigResponse>(*firstBody);
    if (!first) {
      Log::Error("[REMOTECONFIG] 1st remote config error: the answer does not parse.");
    } else if (!first->url || first->url->empty()) {
      Log::Error("[REMOTECONFIG] 1st remote config error: the answer has no url.");
      first.reset();
    }
  }
  if (!first) {
    Log::Error("Problem with getting 1st remote config.");
    initialized = true;
    co_return;
  }

  const std::string secondUrl = *first->url;
  std::optional<std::string> secondBody;
  {
    std::function<void(const std::string&)> onSecond = [&secondBody](const std::string& body) { secondBody = body; };
    std::function<void(const std::string&)> onSecondError = [](const std::string& error) {
      Log::Error("[REMOTECONFIG] 2nd remote config error: " + error);
    };
    co_await GetRemoteConfig(secondUrl, false, std::move(onSecond), std::move(onSecondError));
  }
  std::optional<OrvantaRemoteJSONConfig> config;
  if (secondBody && !secondBody->empty()) {
    config = ReadRemoteConfigText<OrvantaRemoteJSONConfig>(*secondBody);
    if (!config) Log::Error("[REMOTECONFIG] 2nd remote config error: the answer does not parse.");
  }
  if (!config) {
    Log::Error("Problem with getting 2nd remote config from URL: " + Engine::Net::EndpointOf(secondUrl));
    initialized = true;
    co_return;
  }

  remoteJsonConfig = std::move(*config);
  ApplySections(remoteJsonConfig);
  version = remoteJsonConfig.version.value_or("");
  debug = first->debug;
  mediation_debugger = first->mediation_debugger;
  gdpr = first->gdpr;
  country = first->country.value_or("");
  countryCode = first->country_code.value_or("");
  if (remoteJsonConfig.ad_config) UpdateCountryTimeSettings(remoteJsonConfig.ad_config->additional_time_settings, country);
  ParseAdjustLevelEndTokens();
  EmbedConfig(*secondBody, gameId);
  initialized = true;
}

void OrvantaRemoteConfig::ApplySections(const OrvantaRemoteJSONConfig& config) {
  // An absent section gives its record's defaults, so every reader finds a record.
  OrvantaLocalization::Setup(config.localization.value_or(std::vector<LocalizationData>{}));
  OrvantaManager::remoteConfig = config.game_config.value_or(RemoteGameConfig{});
  gameSettings = config.game_settings.value_or(OrvantaGameSettings{});
  gameInternalSettings = config.internals.value_or(OrvantaGameInternals{});
  adsConfig = config.ad_config.value_or(OrvantaAdsConfig{});
  // Its own timings are refused as a tier's are: a negative one keeps its default.
  const OrvantaAdsConfig defaults;
  const struct {
    int* field;
    int fallback;
    const char* name;
  } timings[] = {{&adsConfig.after_first_start, defaults.after_first_start, "after_first_start"},
                 {&adsConfig.after_start, defaults.after_start, "after_start"},
                 {&adsConfig.after_rewarded, defaults.after_rewarded, "after_rewarded"},
                 {&adsConfig.between_interstitial, defaults.between_interstitial, "between_interstitial"}};
  for (const auto& t : timings) {
    const int given = *t.field;
    *t.field = t.fallback;
    SetTimingIfHasValue(*t.field, given, t.name, "ad_config");
  }
  adsInternalSettings = config.ad_internals.value_or(OrvantaAdsInternals{});
  adsPlacmentSettings = config.ads_placements.value_or(std::vector<OrvantaAdsPlacments>{});
}

void OrvantaRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& version) {
  std::string text;
  const std::string path = CacheFilePath(gameId, version);
  try {
    if (Engine::Files::Exists(path)) {
      if (auto read = Engine::Files::ReadAllText(path)) {
        text = std::move(*read);
      } else {
        Log::Error("LoadLocalGameConfig exception: cannot read " + path);
      }
    } else {
      Log::Info("Local GameConfig for version " + version + " not found");
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("LoadLocalGameConfig exception: ") + e.what());
    text.clear();
  }

  std::optional<OrvantaRemoteJSONConfig> config;
  if (!text.empty()) {
    config = ReadRemoteConfigText<OrvantaRemoteJSONConfig>(text);
    // A damaged cache must not hide the copy the application ships with.
    if (!config) Log::Error("LoadLocalGameConfig exception: the cached configuration for version " + version +
                            " does not parse; using the embedded one");
  }
  if (!config) {
    Engine::Assets::AssetRegistry::Entry entry;
    const Engine::Assets::TextAsset* asset = nullptr;
    std::unique_ptr<Engine::Object> built;
    if (Engine::Assets::AssetRegistry::Find(ConfigName(gameId, version), entry) && entry.build) {
      built = entry.build();
      asset = dynamic_cast<const Engine::Assets::TextAsset*>(built.get());
    }
    if (!asset || asset->text.empty()) {
      Log::Info("Embedded GameConfig for version " + version + " not found");
      return;
    }
    config = ReadRemoteConfigText<OrvantaRemoteJSONConfig>(asset->text);
    if (!config) {
      Log::Error("LoadLocalGameConfig Resources exception: the embedded configuration does not parse");
      return;
    }
  }

  remoteJsonConfig = std::move(*config);
  ApplySections(remoteJsonConfig);
  debug = remoteJsonConfig.debug;
  mediation_debugger = remoteJsonConfig.mediation_debugger;
  gdpr = Text::ToLower(remoteJsonConfig.gdpr.value_or("")) == "true";
}

void OrvantaRemoteConfig::EmbedConfig(const std::string& jsonString, const std::string& gameId) {
  std::string error;
  if (!Engine::Files::TryWriteAllText(CacheFilePath(gameId, Engine::Application::version()), jsonString, error))
    Log::Error("Save exception: " + error);
}

const CountryTier* OrvantaRemoteConfig::FindLocalCountry(const std::vector<CountryTier>& countries,
                                                         const std::string& country) {
  const std::string wanted = Text::ToLower(country);
  for (const CountryTier& tier : countries) {
    if (!tier.countries) continue;
    for (const std::string& name : *tier.countries)
      if (Text::ToLower(name) == wanted) return &tier;
  }
  return nullptr;
}

void OrvantaRemoteConfig::SetTimingIfHasValue(int& target, const std::optional<int>& value, const char* name,
                                              const std::string& source) {
  // A negative wait would make every moment due: the pacing would show an interstitial at every
  // chance it gets.
  if (value && *value < 0) {
    Log::Warning("Advert timings of " + source + ": " + name + " " + std::to_string(*value) + " is negative; " +
                 std::to_string(target) + " is kept.");
    return;
  }
  SetIfHasValue(target, value);
}

void OrvantaRemoteConfig::AdsAdditonalTimeSettings(const IAdsTimeSettings& tier, const std::string& source) {
  SetTimingIfHasValue(adsConfig.after_first_start, tier.AfterFirstStart(), "after_first_start", source);
  SetTimingIfHasValue(adsConfig.after_start, tier.AfterStart(), "after_start", source);
  SetTimingIfHasValue(adsConfig.after_rewarded, tier.AfterRewarded(), "after_rewarded", source);
  SetTimingIfHasValue(adsConfig.between_interstitial, tier.BetweenInterstitial(), "between_interstitial", source);
}

void OrvantaRemoteConfig::UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                                    const std::string& country) {
  if (!settings || !settings->countries || settings->countries->empty() || country.empty()) return;
  const CountryTier* tier = FindLocalCountry(*settings->countries, country);
  if (!tier) return;
  AdsAdditonalTimeSettings(*tier, "country tier \"" + tier->id.value_or("") + "\"");
  statusOfAdsTimeConfig = tier->id.value_or("");
}

bool OrvantaRemoteConfig::IsCampaignSetInGameSettings(const std::string& keyword, const std::string& campaignText) {
  return Text::ToLower(campaignText).find(Text::ToLower(keyword)) != std::string::npos;
}

void OrvantaRemoteConfig::UpdateCampaignTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                                     const std::string& campaignText) {
  if (!settings || !settings->campaigns || settings->campaigns->empty() || campaignText.empty()) return;
  for (const Campaign& campaign : *settings->campaigns) {
    const Engine::Json::Value& members = campaign.TimeData.members;
    if (!members.is_object()) continue;
    for (auto member = members.begin(); member != members.end(); ++member) {
      if (!IsCampaignSetInGameSettings(member.key(), campaignText)) continue;
      std::vector<TimeData> entries;
      if (!Engine::Json::FromValue(member.value(), entries, OrvantaJsonSettings())) {
        Log::Warning("Campaign " + member.key() + " has no list of timing entries");
        continue;
      }
      const std::string source = "campaign \"" + member.key() + "\"";
      for (const TimeData& entry : entries) {
        SetTimingIfHasValue(adsConfig.after_first_start, entry.after_first_start, "after_first_start", source);
        SetTimingIfHasValue(adsConfig.after_start, entry.after_start, "after_start", source);
        SetTimingIfHasValue(adsConfig.after_rewarded, entry.after_rewarded, "after_rewarded", source);
        SetTimingIfHasValue(adsConfig.between_interstitial, entry.between_interstitial, "between_interstitial", source);
        SetIfHasValue(adsConfig.disabel_interstitial, entry.disabel_interstitial);
        SetIfHasValue(adsConfig.disabel_banner, entry.disabel_banner);
      }
      statusOfAdsTimeConfig = member.key();
    }
  }
}

void OrvantaRemoteConfig::ParseAdjustLevelEndTokens() {
  if (!gameSettings.adjust_level_end_tokens) return;
  for (const std::string& text : *gameSettings.adjust_level_end_tokens) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) continue;
    const std::string level = text.substr(0, colon);
    // A decimal integer: an optional sign and digits, within int.
    size_t digits = (!level.empty() && (level[0] == '-' || level[0] == '+')) ? 1 : 0;
    if (digits == level.size()) continue;
    bool numeric = true;
    for (size_t i = digits; i < level.size(); ++i) numeric = numeric && level[i] >= '0' && level[i] <= '9';
    if (!numeric) continue;
    long long value = 0;
    try {
      value = std::stoll(level);
    } catch (const std::exception&) {
      continue;
    }
    if (value < INT32_MIN || value > INT32_MAX) continue;
    parsedEndTokens.push_back({static_cast<int>(value), text.substr(colon + 1)});
  }
}

void OrvantaRemoteConfig::ResetForNewRun() {
  remoteJsonConfig = {};
  gameSettings = {};
  gameInternalSettings = {};
  adsConfig = {};
  adsInternalSettings = {};
  adsPlacmentSettings.clear();
  parsedEndTokens.clear();
  version.clear();
  debug = mediation_debugger = gdpr = false;
  country.clear();
  countryCode.clear();
  statusOfAdsTimeConfig = "default";
  initialized = false;
  requestTimeoutSeconds = 10.0;
}

}  // namespace OrvantaSpace
