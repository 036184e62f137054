#pragma once
// Met while the player can pay the gem price of skipping a rewarded video.
#include "game/Core/Requirements/CurrencyRequirement.h"

namespace Core::Requirements {

class CurrencyRequirement_SkipRv : public CurrencyRequirement {
 public:
  // Also copies the price into requiredCurrency, which the button shows.
  void StartUpdateRequirement() override;

 protected:
  ::Infrastructure::Currencies::Currency RequiredCurrency() const override;
};

}  // namespace Core::Requirements
