#pragma once
// How a rule part changes a weight. Authored assets and remote data hold these numbers.
#include <cstdint>

namespace Core::Generation {

enum class GenerationRuleCalculateType : int32_t {
  // Adds the amount.
  Constant = 0,
  // Adds the amount as a percentage of the entry's default weight.
  Percent = 5,
  // Replaces the weight; -1 stands for the entry's default weight.
  Set = 10,
};

}  // namespace Core::Generation
