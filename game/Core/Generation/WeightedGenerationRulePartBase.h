#pragma once
// One change of a generation rule: which value, by how much, and how. Remote data gives parts as
// {"changeValue": …, "changeWeight": …, "changeType": number}.
#include <utility>

#include "engine/data/Json.h"
#include "game/Core/Generation/GenerationRuleCalculateType.h"

namespace Core::Generation {

template <class T>
struct WeightedGenerationRulePartBase {
  T changeValue{};
  float changeWeight = 0.0f;
  GenerationRuleCalculateType changeType = GenerationRuleCalculateType::Constant;

  WeightedGenerationRulePartBase() = default;
  WeightedGenerationRulePartBase(T changeValue, float changeWeight, GenerationRuleCalculateType changeType)
      : changeValue(std::move(changeValue)), changeWeight(changeWeight), changeType(changeType) {}

  ENGINE_JSON_FIELDS(WeightedGenerationRulePartBase, changeValue, changeWeight, changeType)
};

}  // namespace Core::Generation
