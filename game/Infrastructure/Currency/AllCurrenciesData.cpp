#include "game/Infrastructure/Currency/AllCurrenciesData.h"

#include <string>

#include "engine/core/Log.h"

namespace Infrastructure::Currencies {

void AllCurrenciesData::OnServiceCreated() {
  currenciesDataDictionary.clear();
  for (const auto& data : currenciesData) {
    if (!currenciesDataDictionary.emplace(data.type, data).second) {
      Engine::Log::Warning("Currency " + std::to_string(static_cast<int>(data.type)) +
                           " is listed twice in the currency table; the first row is used.");
    }
  }
}

const CurrencyData& AllCurrenciesData::GetCurrencyDataByType(CurrencyType type) const {
  auto it = currenciesDataDictionary.find(type);
  if (it != currenciesDataDictionary.end()) return it->second;
  Engine::Log::Error("Currency " + std::to_string(static_cast<int>(type)) + " is not in the currency table.");
  static const CurrencyData kMissing;
  return kMissing;
}

}  // namespace Infrastructure::Currencies
