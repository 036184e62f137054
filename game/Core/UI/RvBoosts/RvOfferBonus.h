#pragma once
// The bonus the rewarded money offers (idle income, money boost) show on top of their amount: the
// player's rewarded-income multiplier applied in single precision.
#include <cstdint>

namespace Core::Characters {
class IRVIncomeMultiplierStatValue;
}

namespace Core::UI::RvOfferBonus {

// A single-precision result as a whole amount, truncated: a negative or NaN value gives 0 and one
// past 64 bits, infinity included, the largest amount.
uint64_t ToAmount(float value);

// The product less `moneyAmount`, display-rounded; 0 when the product is below the amount. A
// negative or NaN product counts as 0 and one past 64 bits as the largest amount.
uint64_t CalculateMoneyAmount(uint64_t moneyAmount, float multiplier);

// The player's multiplier; `stat` is looked up on the hero once and then kept. 1 without a hero.
float PlayerMultiplier(::Core::Characters::IRVIncomeMultiplierStatValue*& stat);

}  // namespace Core::UI::RvOfferBonus
