#include "game/Infrastructure/Currency/CurrencyDataStore.h"

#include <limits>

#include "engine/core/Log.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "sdk/OrvantaConfig.h"

namespace Infrastructure::Currencies {

using Core::Infrastructure::Saves::SaveLoadSystem;

void CurrencyDataStore::OnServiceCreated() {
  saveData = SaveLoadSystem::Load<SaveData>(UniqueID);
  currencyDictionary.Clear();
  for (const Currency& c : saveData.resources) {
    // A tampered record may list a currency twice; the first entry counts.
    if (!currencyDictionary.Add(c.type, c.value)) {
      Engine::Log::Warning(std::string("Saved \"") + UniqueID + "\" lists currency " +
                           std::to_string(static_cast<int>(c.type)) + " twice; the first amount, " +
                           std::to_string(GetValue(c.type)) + ", is used and the later " + std::to_string(c.value) +
                           " is ignored.");
    }
  }
}

uint64_t CurrencyDataStore::GetValue(CurrencyType currencyType) const {
  const uint64_t* v = currencyDictionary.Find(currencyType);
  return v ? *v : 0;
}

bool CurrencyDataStore::HasValue(CurrencyType currencyType, uint64_t value) const {
  const uint64_t* v = currencyDictionary.Find(currencyType);
  return v && *v >= value;
}

void CurrencyDataStore::Add(CurrencyType type, uint64_t addValue, const std::string& place) {
  const uint64_t current = GetValue(type);
  if (addValue > std::numeric_limits<uint64_t>::max() - current) return;
  const uint64_t balance = current + addValue;
  currencyDictionary.Set(type, balance);
  AddToRecord(place, CurrencyOperation::Income, type, addValue);
  Save();
  OnCurrencyValueChanged.Invoke(type, balance, place);
  OnCurrencyValueAdded.Invoke(type, addValue, place);
}

void CurrencyDataStore::Remove(CurrencyType type, uint64_t reduceValue, const std::string& place) {
  uint64_t* entry = currencyDictionary.Find(type);
  if (!entry || *entry < reduceValue) {
    Engine::Log::Info("<color=red>Something went wrong. You try to spend more money than you have from place: " +
                      place + "..</color>");
    if (!entry) return;
    reduceValue = *entry;
  }
  const uint64_t balance = *entry - reduceValue;
  *entry = balance;
  AddToRecord(place, CurrencyOperation::Outcome, type, reduceValue);
  Save();
  OnCurrencyValueChanged.Invoke(type, balance, place);
  OnCurrencyValueRemoved.Invoke(type, reduceValue, place);
  // Handlers may have changed the balance again; only an entry still at 0 goes.
  if (const uint64_t* now = currencyDictionary.Find(type); now && *now == 0) currencyDictionary.Remove(type);
}

void CurrencyDataStore::SetValue(CurrencyType type, uint64_t value) {
  currencyDictionary.Set(type, value);
  Save();
  OnCurrencyValueChanged.Invoke(type, value, OrvantaConfig::CURRENCY_INCOME_EDITOR);
}

void CurrencyDataStore::Save() {
  saveData.resources.clear();
  for (const auto& [type, value] : currencyDictionary) saveData.resources.push_back(Currency{type, value});
  SaveLoadSystem::Save(UniqueID, saveData);
}

void CurrencyDataStore::AddToRecord(const std::string& place, CurrencyOperation operation, CurrencyType type,
                                    uint64_t amount) {
  CurrencyAnalyticsData key{place, operation, Currency{type, 0}};
  for (auto& record : saveData.currencyAnalyticsData) {
    if (record == key) {
      // The running total wraps like the unsigned amount it is; it is only a statistic.
      record.currency.value += amount;
      return;
    }
  }
  key.currency.value = amount;
  saveData.currencyAnalyticsData.push_back(std::move(key));
}

}  // namespace Infrastructure::Currencies

