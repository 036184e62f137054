#include "sdk_extensions/Offerwall/Offerwall.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/Csv.h"
#include "engine/devices/Attribution.h"
#include "sdk/OfferwallHook.h"
#include "sdk/Orvanta.h"

namespace Kestrow::OrvantaExternals::Offerwall {

namespace {
// A decimal integer and nothing else (an optional minus sign, digits, within int).
bool ReadLevel(const std::string& text, int& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [at, error] = std::from_chars(begin, end, out);
  return error == std::errc() && at == end && !text.empty();
}
}  // namespace

std::optional<std::string> Offerwall::GetEventIdFromLevel(int level,
                                                          const std::optional<std::vector<std::string>>& offerwallLevelTokens) {
  if (!offerwallLevelTokens || offerwallLevelTokens->empty()) return std::nullopt;
  for (const std::string& entry : *offerwallLevelTokens) {
    const std::vector<std::string> parts = Engine::Csv::SplitCells(entry, ":");
    int entryLevel = 0;
    if (parts.size() != 2 || !ReadLevel(parts[0], entryLevel) || entryLevel != level) continue;
    return parts[1];
  }
  return std::string();
}

void Offerwall::SendProgressionAttributionEvent(int level) {
  const auto token = GetEventIdFromLevel(level, Orvanta::remoteConfig().OfferwallProgressionData);
  if (token && !token->empty()) SendAttributionEvent(*token);
}

void Offerwall::SendAttributionEvent(const std::string& token) {
  Engine::Devices::Attribution::TrackEvent({token, {}, std::nullopt, "", ""});
  Engine::Log::Info("Offerwall: SendAttributionEvent: " + token);
}

void Offerwall::Install() { OrvantaSpace::OfferwallHook::Install(&Offerwall::SendProgressionAttributionEvent); }

}  // namespace Kestrow::OrvantaExternals::Offerwall
