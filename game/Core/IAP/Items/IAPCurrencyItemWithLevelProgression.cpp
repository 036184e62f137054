#include "game/Core/IAP/Items/IAPCurrencyItemWithLevelProgression.h"

#include <cstdlib>

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::IAP {

::Infrastructure::Currencies::Currency IAPCurrencyItemWithLevelProgression::Currency() const {
  using ::Infrastructure::Services::GlobalData;
  using ::Infrastructure::Services::Service;
  if (!_globalData && Service::Has<GlobalData>()) _globalData = Service::Get<GlobalData>();
  if (_currencyItemWithLevels.empty() || !_globalData) return currency;
  const int level = _globalData->saveData->playerLevel.value();
  const CurrencyItemWithLevel* nearest = nullptr;
  for (const auto& entry : _currencyItemWithLevels)
    if (!nearest || std::abs(entry.Level - level) < std::abs(nearest->Level - level)) nearest = &entry;
  return nearest->Currency ? *nearest->Currency : currency;
}

}  // namespace Core::IAP
