#include "game/Core/UI/RvBoosts/RvOfferBonus.h"

#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Stats/IRVIncomeMultiplierStatValue.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::RvOfferBonus {

uint64_t ToAmount(float value) {
  // A negative or NaN value has no unsigned value and one past 64 bits is the most there is.
  if (value >= 18446744073709551616.0f) return UINT64_MAX;
  if (value > 0.0f) return static_cast<uint64_t>(value);
  return 0;
}

uint64_t CalculateMoneyAmount(uint64_t moneyAmount, float multiplier) {
  const uint64_t total = ToAmount(multiplier * static_cast<float>(moneyAmount));
  if (total < moneyAmount) return 0;
  return SimpleTypeExtentions::AutoFormatToNumber(total - moneyAmount);
}

float PlayerMultiplier(::Core::Characters::IRVIncomeMultiplierStatValue*& stat) {
  if (!stat) {
    using ::Infrastructure::Services::GameFactory;
    using ::Infrastructure::Services::Service;
    if (Service::Has<GameFactory>())
      if (auto player = Service::Get<GameFactory>()->Player()) player->TryGetStats(stat);
  }
  return stat ? stat->RVIncomeMultiplier() : 1.0f;
}

}  // namespace Core::UI::RvOfferBonus
