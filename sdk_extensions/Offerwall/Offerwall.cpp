#include "sdk_extensions/Offerwall/Offerwall.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/devices/Attribution.h"
#include "sdk/OfferwallHook.h"
#include "sdk/Orvanta.h"

namespace Offerwall {

namespace {
std::vector<std::string> SplitAtColons(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t colon = text.find(':', start);
    parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) return parts;
    start = colon + 1;
  }
}

// A decimal integer and nothing else (an optional minus sign, digits, within int).
bool ReadLevel(const std::string& text, int& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [at, error] = std::from_chars(begin, end, out);
  return error == std::errc() && at == end && !text.empty();
}
}  // namespace

void Offerwall::SendProgressionAdjustEvent(int level) {
  const auto& entries = Orvanta::remoteConfig().OfferwallProgressionData;
  if (!entries || entries->empty()) return;
  std::string token;
  for (const std::string& entry : *entries) {
    const std::vector<std::string> parts = SplitAtColons(entry);
    int entryLevel = 0;
    if (parts.size() != 2 || !ReadLevel(parts[0], entryLevel) || entryLevel != level) continue;
    token = parts[1];
    break;
  }
  if (token.empty()) return;
  Engine::Devices::Attribution::TrackEvent({token, {}, std::nullopt, "", ""});
  Engine::Log::Info("Offerwall: SendAdjustEvent: " + token);
}

void Offerwall::Install() { OrvantaSpace::OfferwallHook::Install(&Offerwall::SendProgressionAdjustEvent); }

}  // namespace Offerwall
