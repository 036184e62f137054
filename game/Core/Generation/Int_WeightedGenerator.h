#pragma once
// Whole numbers.

#include "game/Core/Generation/WeightedGeneratorBase.h"

namespace Core::Generation {

class Int_WeightedGenerator : public WeightedGeneratorBase<int> {
 public:
  Int_WeightedGenerator() = default;
};

}  // namespace Core::Generation
