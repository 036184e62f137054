#pragma once
// The currencies a balance can be kept in. Saved and sent as numbers, so values never change.
#include <cstdint>

namespace Infrastructure::Currencies {

enum class CurrencyType : int32_t {
  None = 0,
  BlueMoney = 1,  // the main money
  Gem = 50,
  Bill = 60,  // idle business income
  AdTicket = 100,
  Energy = 150,  // demand
};

}  // namespace Infrastructure::Currencies
