#include "game/Core/Income/IncomeHoldersLimits.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/Core/Businesses/RemoteTableText.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Core::Income {

using namespace ::Core::Businesses::RemoteTableText;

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
    if (columns.size() < 2 || !ParseWhole(columns[1], limit)) {
      Engine::Log::Error("IncomeHoldersLimits can't parse the limit of <" + columns[0] + ">; the row is skipped.");
      continue;
    }
    if (!limitsByLocation.emplace(key, limit).second)
      Engine::Log::Error("IncomeHoldersLimits has <" + columns[0] + "> twice; the first row is kept.");
  }
}

}  // namespace Core::Income
