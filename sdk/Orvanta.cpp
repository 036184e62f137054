#include "sdk/Orvanta.h"

#include <climits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"

namespace {
bool g_bannerShown = false;
bool g_loadTimeLogged = false;

void Currency(const char* name, int amount, int total, const std::string& place) {
  Engine::Json::ObjectWriter w;
  w.Add("amount", amount).Add("total", total).Add("place", place);
  std::string json = w.ToString();
  // The context is the object's members without its braces.
  Orvanta::SendEvent(name, json.size() >= 2 ? json.substr(1, json.size() - 2) : std::string());
}
}  // namespace

Engine::Event<const std::string&, const std::string&>& Orvanta::OnEventSent() {
  static Engine::Event<const std::string&, const std::string&> event;
  return event;
}

void Orvanta::SendEvent(const std::string& eventName, const std::string& context) {
  OnEventSent().Invoke(eventName, context);
}

void Orvanta::SoftIncome(int amount, int total, const std::string& place) { Currency("soft_income", amount, total, place); }
void Orvanta::SoftOutcome(int amount, int total, const std::string& place) { Currency("soft_outcome", amount, total, place); }
void Orvanta::HardIncome(int amount, int total, const std::string& place) { Currency("hard_income", amount, total, place); }
void Orvanta::HardOutcome(int amount, int total, const std::string& place) { Currency("hard_outcome", amount, total, place); }

void Orvanta::ResetForNewRun() {
  OrvantaSpace::OrvantaManager::ResetForNewRun();
  g_bannerShown = false;
  g_loadTimeLogged = false;
}

void Orvanta::ShowBanner() { g_bannerShown = true; }
void Orvanta::HideBanner() { g_bannerShown = false; }
bool Orvanta::bannerShown() { return g_bannerShown; }

bool Orvanta::InterstitialAvailable(const std::string& /*placement*/) { return false; }

bool Orvanta::ShowInterstitial(const std::string& /*placement*/, const std::function<void()>& onInterstitialCallback) {
  if (onInterstitialCallback) onInterstitialCallback();
  return false;
}

void Orvanta::LogGameLoadTime() {
  if (g_loadTimeLogged) return;
  g_loadTimeLogged = true;
  const char* key = "orvanta_game_start_count";
  int starts = 0;
  const auto& saved = Engine::PlayerPrefs::Current().Entries();
  if (auto it = saved.find(key); it != saved.end()) {
    const auto* n = std::get_if<int32_t>(&it->second);
    if (n && *n >= 0) {
      starts = *n;
    } else {
      Engine::Log::Warning(std::string("The saved game start count is ") + (n ? "negative" : "not an integer") +
                           "; counting starts again from 0.");
    }
  }
  // The count stops at the largest integer instead of wrapping to a negative one.
  if (starts < INT32_MAX) ++starts;
  Engine::PlayerPrefs::SetInt(key, starts);
  Engine::PlayerPrefs::Save();
  Engine::Json::ObjectWriter w;
  w.Add("load_time", static_cast<double>(Engine::Time::realtimeSinceStartup())).Add("game_start_count", starts);
  std::string json = w.ToString();
  SendEvent("game_start", json.substr(1, json.size() - 2));
}
