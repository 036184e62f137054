#include "game/Core/Income/IncomeHoldersLimits.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Core::Income {

namespace {

std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == by) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

bool ParseUnsigned(std::string text, uint64_t& out) {
  const char* ws = " \t\r\n";
  text.erase(0, text.find_first_not_of(ws));
  const auto end = text.find_last_not_of(ws);
  text.erase(end == std::string::npos ? 0 : end + 1);
  if (text.empty()) return false;
  const char* first = text.data();
  if (*first == '+') ++first;
  auto [last, ec] = std::from_chars(first, text.data() + text.size(), out);
  return ec == std::errc() && last == text.data() + text.size();
}

}  // namespace

uint64_t IncomeHoldersLimits::GetLimits(LocationKey key) {
  if (!isInitialized) Initialize(RemoteGameConfig::TextOf(Orvanta::remoteConfig().IncomeHoldersLimitsData));
  auto it = limitsByLocation.find(key);
  return it == limitsByLocation.end() ? kNoLimit : it->second;
}

void IncomeHoldersLimits::Initialize(const std::string& table) {
  isInitialized = true;
  limitsByLocation.clear();
  if (table.empty()) return;
  const auto rows = Split(table, '\n');
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto columns = Split(rows[r], ',');
    LocationKey key = LocationKey::None;
    if (!TryParseLocationKey(columns[0], key)) {
      Engine::Log::Error("IncomeHoldersLimits can't parse LocationKey <" + columns[0] + ">.");
      continue;
    }
    uint64_t limit = 0;
    if (columns.size() < 2 || !ParseUnsigned(columns[1], limit)) {
      Engine::Log::Error("IncomeHoldersLimits can't parse the limit of <" + columns[0] + ">; the row is skipped.");
      continue;
    }
    if (!limitsByLocation.emplace(key, limit).second)
      Engine::Log::Error("IncomeHoldersLimits has <" + columns[0] + "> twice; the first row is kept.");
  }
}

}  // namespace Core::Income
