/*
 * Simulates the advert-quality SDK on one process-wide State: the last configuration, the steering
 * of initialisation, and the watched and blocked units. Initialisation completes through AdCalls
 * on a later update, while Block and Analyze raise their events at once in the caller.
 */
#include "engine/devices/AdQuality.h"

#include "engine/devices/AdCalls.h"

namespace Engine::Devices {

namespace {
struct State {
  AdQuality::Configuration configuration;
  NativeAnswer answer;
  std::set<std::string> watched;
  std::set<std::string> blocked;
};
State& S() {
  static State s;
  return s;
}
const char* FormatName(AdQuality::AdFormat f) {
  switch (f) {
    case AdQuality::AdFormat::Banner: return "banner";
    case AdQuality::AdFormat::Interstitial: return "interstitial";
    case AdQuality::AdFormat::Rewarded: return "rewarded";
    case AdQuality::AdFormat::Native: return "native";
  }
  // Reached only by a value outside the enumeration.
  return "";
}
}  // namespace

void AdQuality::Initialize(const Configuration& configuration, const std::string& mediation, Completion completion) {
  // The key stays out of the call record.
  AdCalls::Record(kSdk, "Initialize", {mediation, std::to_string(configuration.interstitialTimeLimit)});
  // Stored at the call whatever the outcome, so a steered failure still leaves the key and time
  // limit readable.
  S().configuration = configuration;
  // The completion may be empty, as both answers check it. Success passes no error text, and Never
  // leaves the completion uncalled.
  AdCalls::Answer(
      S().answer, [completion] { if (completion) completion(std::nullopt); },
      [completion] { if (completion) completion(std::string("simulated initialisation error")); });
}

void AdQuality::WatchUnit(const std::string& unit, AdFormat format, const std::string& position) {
  AdCalls::Record(kSdk, "WatchUnit", {unit, FormatName(format), position});
  // Watching a unit twice keeps one entry here but two in the call record.
  S().watched.insert(unit);
}
bool AdQuality::IsUnitBlocked(const std::string& unit) { return S().blocked.contains(unit); }

Event<AdQuality::AdFormat>& AdQuality::OnAdBlocked() {
  static Event<AdFormat> e;
  return e;
}
Event<AdQuality::AdFormat>& AdQuality::OnAdAnalyzed() {
  static Event<AdFormat> e;
  return e;
}

const std::string& AdQuality::configuredApiKey() { return S().configuration.apiKey; }
int AdQuality::configuredTimeLimit() { return S().configuration.interstitialTimeLimit; }
const std::set<std::string>& AdQuality::watchedUnits() { return S().watched; }
void AdQuality::Block(const std::string& unit, AdFormat format) {
  // Inserted before the event, so a handler asking IsUnitBlocked gets true. The event carries only
  // the format, and the unit need not be watched.
  S().blocked.insert(unit);
  OnAdBlocked().Invoke(format);
}
void AdQuality::Analyze(AdFormat format) { OnAdAnalyzed().Invoke(format); }
void AdQuality::SetAnswer(NativeAnswer answer) { S().answer = std::move(answer); }
void AdQuality::Reset() {
  S() = State{};
  // The events are held outside State and need clearing separately.
  OnAdBlocked().Clear();
  OnAdAnalyzed().Clear();
}

}  // namespace Engine::Devices
