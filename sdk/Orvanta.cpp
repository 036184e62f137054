#include "sdk/Orvanta.h"

#include "engine/devices/PublisherPlugin.h"
#include "sdk/OrvantaDebug.h"
#include "sdk/OrvantaLocalization.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace {
using OrvantaSpace::OrvantaManager;

bool g_bannerShown = false;
bool g_bannerAutoRefresh = true;

void Currency(const char* name, int amount, int total, const std::string& place) {
  Engine::Json::ObjectWriter w;
  w.Add("amount", amount).Add("total", total).Add("place", place);
  OrvantaManager::SendEvent(name, w.ToString());
}
}  // namespace

void Orvanta::Init() { OrvantaManager::Init(); }

bool Orvanta::debug() { return OrvantaSpace::OrvantaRemoteConfig::debug; }

Engine::Event<const std::string&, const std::string&>& Orvanta::OnEventSent() {
  return Engine::Devices::PublisherPlugin::OnEventReceived();
}

void Orvanta::SendEvent(const std::string& eventName, const std::string& context) {
  if (OrvantaSpace::OrvantaRemoteConfig::gameInternalSettings.events_disable_custom) return;
  OrvantaManager::SendEvent(eventName, context);
}

void Orvanta::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
  if (OrvantaSpace::OrvantaRemoteConfig::gameInternalSettings.events_disable_custom) return;
  OrvantaManager::SendEvent(eventName, level, stage, context);
}

void Orvanta::SoftIncome(int amount, int total, const std::string& place) { Currency("soft_income", amount, total, place); }
void Orvanta::SoftOutcome(int amount, int total, const std::string& place) { Currency("soft_outcome", amount, total, place); }
void Orvanta::HardIncome(int amount, int total, const std::string& place) { Currency("hard_income", amount, total, place); }
void Orvanta::HardOutcome(int amount, int total, const std::string& place) { Currency("hard_outcome", amount, total, place); }

void Orvanta::NoAds() { OrvantaManager::NoAds(); }
void Orvanta::DisableNoAds() { OrvantaManager::DisableNoAds(); }

void Orvanta::ResetForNewRun() {
  OrvantaManager::ResetForNewRun();
  g_bannerShown = false;
  g_bannerAutoRefresh = true;
}

void Orvanta::ShowBanner() { g_bannerShown = true; }
void Orvanta::HideBanner() { g_bannerShown = false; }
bool Orvanta::bannerShown() { return g_bannerShown; }

void Orvanta::StopBannerAutoRefresh() {
  if (initialized() && g_bannerShown) g_bannerAutoRefresh = false;
}
void Orvanta::StartBannerAutoRefresh() {
  if (initialized() && g_bannerShown) g_bannerAutoRefresh = true;
}
bool Orvanta::bannerAutoRefresh() { return g_bannerAutoRefresh; }

bool Orvanta::InterstitialAvailable(const std::string& /*placement*/) { return false; }

bool Orvanta::ShowInterstitial(const std::string& /*placement*/, const std::function<void()>& onInterstitialCallback) {
  if (onInterstitialCallback) onInterstitialCallback();
  return false;
}

void Orvanta::LogGameLoadTime() { OrvantaManager::LogGameLoadTime(); }

void Orvanta::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
  OrvantaManager::CrashlyticsCustomKey(key, value);
}

void Orvanta::LogException(const std::string& exception, const std::string& stackTrace) {
  OrvantaSpace::OrvantaDebug::LogCallback(exception, stackTrace, OrvantaSpace::OrvantaDebug::LogType::Exception);
}

std::string Orvanta::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                      const std::optional<std::string>& val2, const std::optional<std::string>& val3,
                                      const std::optional<std::string>& val4, const std::optional<std::string>& val5) {
  return OrvantaManager::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void Orvanta::OverrideLanguage(OrvantaSpace::OrvantaLanguages language) { OrvantaManager::OverrideLanguage(language); }
