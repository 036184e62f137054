#pragma once
// The per-location cap of income piles, read once per run from the remote table
// "IncomeHoldersLimitsData" (a header line, then "location,limit" rows).
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>

#include "game/Core/Businesses/LocationKey.h"

namespace Core::Income {

class IncomeHoldersLimits {
 public:
  static constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();
  static inline std::unordered_map<LocationKey, uint64_t> limitsByLocation;
  static inline bool isInitialized = false;

  // The limit of a location, kNoLimit without a row; the first call reads the table.
  static uint64_t GetLimits(LocationKey key);
  // A bad row is skipped with a logged error; the rows around it apply.
  static void Initialize(const std::string& table);
  // Forgets the table, so the next GetLimits reads it again (a new run).
  static void Reset() {
    limitsByLocation.clear();
    isInitialized = false;
  }
};

}  // namespace Core::Income
