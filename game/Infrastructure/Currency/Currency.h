#pragma once
// An amount of one currency: prices, balances in the saved record, rewards.
#include <cstdint>

#include "engine/data/Json.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Infrastructure::Currencies {

struct Currency {
  CurrencyType type = CurrencyType::None;
  uint64_t value = 0;

  // Orders by amount only: prices of different currencies compare by their numbers.
  int CompareTo(const Currency& other) const {
    if (value < other.value) return -1;
    if (value > other.value) return 1;
    return 0;
  }
  bool operator==(const Currency& other) const { return type == other.type && value == other.value; }

  ENGINE_JSON_FIELDS(Currency, type, value)
};

}  // namespace Infrastructure::Currencies
