#pragma once
// Yes/no outcomes, such as whether a machine breaks when it is used.

#include "game/Core/Generation/WeightedGeneratorBase.h"

namespace Core::Generation {

class Bool_WeightedGenerator : public WeightedGeneratorBase<bool> {
 public:
  Bool_WeightedGenerator() = default;
};

}  // namespace Core::Generation
