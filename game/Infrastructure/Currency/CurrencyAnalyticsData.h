#pragma once
// A running total of one currency moved in one direction by one source.
#include <string>

#include "engine/data/Json.h"
#include "game/Infrastructure/Currency/Currency.h"
#include "game/Infrastructure/Currency/CurrencyOperation.h"

namespace Infrastructure::Currencies {

struct CurrencyAnalyticsData {
  std::string place;
  CurrencyOperation operation = CurrencyOperation::None;
  Currency currency;  // the type and the running total

  // The same source, currency and direction; the totals are not compared.
  bool operator==(const CurrencyAnalyticsData& other) const {
    return place == other.place && currency.type == other.currency.type && operation == other.operation;
  }

  ENGINE_JSON_FIELDS(CurrencyAnalyticsData, place, operation, currency)
};

}  // namespace Infrastructure::Currencies
