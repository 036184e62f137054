#pragma once
// One entry of a weighted generator: a value and its weight. Copies share a reference value.

#include <utility>

namespace Core::Generation {

template <class T>
struct WeightedGenerationPartBase {
  T value{};
  // Authors enter 0 or more; rules may drive a working weight to 0 or below.
  float weight = 0.0f;

  WeightedGenerationPartBase() = default;
  WeightedGenerationPartBase(T value, float weight) : value(std::move(value)), weight(weight) {}
  WeightedGenerationPartBase(const WeightedGenerationPartBase&) = default;
  WeightedGenerationPartBase& operator=(const WeightedGenerationPartBase&) = default;
};

}  // namespace Core::Generation
