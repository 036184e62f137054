#pragma once
// A character's current factor on the money a place pays for its work.

namespace Core::Characters {

class IIncomeMultiplierStatValue {
 public:
  virtual ~IIncomeMultiplierStatValue() = default;
  virtual float IncomeMultiplier() const = 0;
};

}  // namespace Core::Characters
