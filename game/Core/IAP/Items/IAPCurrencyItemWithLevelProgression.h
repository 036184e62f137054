#pragma once
// A currency pack whose amount follows the player's level: the entry nearest the level wins, the
// earlier entry on a tie.
#include <optional>
#include <vector>

#include "game/Core/IAP/Items/IAPCurrencyItem.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::IAP {

class IAPCurrencyItemWithLevelProgression : public IAPCurrencyItem {
 public:
  struct CurrencyItemWithLevel {
    int Level = 0;
    std::optional<::Infrastructure::Currencies::Currency> Currency;
  };

  std::vector<CurrencyItemWithLevel> _currencyItemWithLevels;

  ::Infrastructure::Currencies::Currency Currency() const override;

 private:
  mutable ::Infrastructure::Services::GlobalData* _globalData = nullptr;
};

}  // namespace Core::IAP
