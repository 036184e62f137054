#pragma once
// The player's balances, one unsigned amount per currency, saved as one record under
// "currency_data" on every change and announced by events after the save.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/dotnet/Dictionary.h"
#include "game/Infrastructure/Currency/Currency.h"
#include "game/Infrastructure/Currency/CurrencyAnalyticsData.h"
#include "game/Infrastructure/Currency/ICurrencyDataStore.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Currencies {

class CurrencyDataStore : public Engine::DataAsset, public Services::IService, public ICurrencyDataStore {
 public:
  struct SaveData {
    std::vector<Currency> resources{Currency{CurrencyType::BlueMoney, 200}};
    std::vector<CurrencyAnalyticsData> currencyAnalyticsData;

    ENGINE_JSON_FIELDS(SaveData, resources, currencyAnalyticsData)
  };

  static constexpr const char* UniqueID = "currency_data";

  // (type, new balance, place)
  Engine::Event<CurrencyType, uint64_t, const std::string&> OnCurrencyValueChanged;
  // (type, amount, place)
  Engine::Event<CurrencyType, uint64_t, const std::string&> OnCurrencyValueAdded;
  Engine::Event<CurrencyType, uint64_t, const std::string&> OnCurrencyValueRemoved;

  SaveData saveData;
  // The source of truth while the game runs; saveData.resources is rebuilt from it on every save.
  Engine::Dictionary<CurrencyType, uint64_t> currencyDictionary;

  void OnServiceCreated() override;
  Engine::Dictionary<CurrencyType, uint64_t>& Data() override { return currencyDictionary; }

  // 0 when the currency has no entry.
  uint64_t GetValue(CurrencyType currencyType) const;
  // True only for a currency with an entry whose balance is at least `value`.
  bool HasValue(CurrencyType currencyType, uint64_t value) const;

  // An addition that would pass the 64-bit maximum is dropped silently.
  void Add(CurrencyType type, uint64_t addValue, const std::string& place) override;
  // More than the balance takes the whole balance and logs; a currency without an entry only logs.
  void Remove(CurrencyType type, uint64_t reduceValue, const std::string& place) override;
  // Developer options and demand: no added or removed event and no running total.
  void SetValue(CurrencyType type, uint64_t value);

  void Save();

 private:
  void AddToRecord(const std::string& place, CurrencyOperation operation, CurrencyType type, uint64_t amount);
};

}  // namespace Infrastructure::Currencies
