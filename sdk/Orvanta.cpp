#include "sdk/Orvanta.h"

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

void Orvanta::LogGameLoadTime() {
  if (g_loadTimeLogged) return;
  g_loadTimeLogged = true;
  int starts = Engine::PlayerPrefs::GetInt("orvanta_game_start_count", 0) + 1;
  Engine::PlayerPrefs::SetInt("orvanta_game_start_count", starts);
  Engine::PlayerPrefs::Save();
  Engine::Json::ObjectWriter w;
  w.Add("load_time", static_cast<double>(Engine::Time::realtimeSinceStartup())).Add("game_start_count", starts);
  std::string json = w.ToString();
  SendEvent("game_start", json.substr(1, json.size() - 2));
}
