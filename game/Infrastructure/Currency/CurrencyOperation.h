#pragma once

namespace Infrastructure::Currencies {

enum class CurrencyOperation : int {
  None = 0,
  Income = 1,
  Outcome = 2,
};

}  // namespace Infrastructure::Currencies
