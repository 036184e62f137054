#pragma once
// Money a customer has collected on its way; it travels with the customer (across pooling too)
// until a step or a venue's registry takes it and clears it.
#include <cstdint>

#include "engine/core/Component.h"

namespace Core::Characters::Actors::Helpers {

class ActorIncomeHolder : public Engine::Behaviour {
 public:
  uint64_t currentIncome = 0;

  uint64_t CurrentIncome() const { return currentIncome; }
  void AddIncome(uint64_t incomeValue) { currentIncome += incomeValue; }
  void Clear() { currentIncome = 0; }
};

}  // namespace Core::Characters::Actors::Helpers
