/*
 * Scales the stored income by the option's multiplier, with results outside the integer's range
 * clamped.
 */
#include "game/Core/Offers/OfflineIncome/OfflineIncomeItem.h"

namespace Core::Offers {

uint64_t OfflineIncomeItem::GetIncomeValue() const {
  // A float holds 24 significant bits, so 16777217 times 1 comes out as 16777216.
  const float value = rewardMultiplier * static_cast<float>(offlineIncomeValue);
  // Written as a negation so that NaN gives 0 too.
  if (!(value > 0.0f)) return 0;
  if (value >= 18446744073709551616.0f) return UINT64_MAX;
  return static_cast<uint64_t>(value);
}

}  // namespace Core::Offers
