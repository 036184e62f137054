#pragma once
#include <cstdint>
#include <string>

#include "engine/dotnet/Dictionary.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Infrastructure::Currencies {

class ICurrencyDataStore {
 public:
  virtual ~ICurrencyDataStore() = default;
  // The live balances; a currency without an entry has no balance.
  virtual Engine::Dictionary<CurrencyType, uint64_t>& Data() = 0;
  virtual void Add(CurrencyType type, uint64_t addValue, const std::string& place) = 0;
  virtual void Remove(CurrencyType type, uint64_t reduceValue, const std::string& place) = 0;
};

}  // namespace Infrastructure::Currencies
