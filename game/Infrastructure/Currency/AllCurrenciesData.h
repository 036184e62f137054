#pragma once
// The authored table of currency icons.
#include <unordered_map>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/Infrastructure/Currency/CurrencyData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Currencies {

class AllCurrenciesData : public Engine::DataAsset, public Services::IService {
 public:
  std::vector<CurrencyData> currenciesData;
  std::unordered_map<CurrencyType, CurrencyData> currenciesDataDictionary;

  // Builds the table by type; a type listed twice keeps its first row (logged).
  void OnServiceCreated() override;
  // The row of `type`; a type missing from the table is logged and gets a row without an icon.
  const CurrencyData& GetCurrencyDataByType(CurrencyType type) const;
};

}  // namespace Infrastructure::Currencies
