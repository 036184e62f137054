#pragma once
// A generation rule: parts that change the weights of some values, acting in list order. Rules
// have no equality of their own; generators hold and find them by identity.
#include <memory>
#include <vector>

#include "game/Core/Generation/WeightedGenerationRulePartBase.h"

namespace Core::Generation {

template <class T>
class WeightedGeneratorRuleBase {
 public:
  using Part = WeightedGenerationRulePartBase<T>;
  using PartList = std::vector<Part>;

  // Shared with whoever built the rule: a later change of the list shows at the next
  // re-application of every generator that holds the rule.
  std::shared_ptr<PartList> changeWeightValue;

  WeightedGeneratorRuleBase() : changeWeightValue(std::make_shared<PartList>()) {}
  // Keeps that very list object.
  explicit WeightedGeneratorRuleBase(std::shared_ptr<PartList> parts)
      : changeWeightValue(parts ? std::move(parts) : std::make_shared<PartList>()) {}
  explicit WeightedGeneratorRuleBase(PartList parts) : changeWeightValue(std::make_shared<PartList>(std::move(parts))) {}
  // A new list of new parts with the same values, weights and kinds.
  WeightedGeneratorRuleBase(const WeightedGeneratorRuleBase& copyRules)
      : changeWeightValue(std::make_shared<PartList>(copyRules.changeWeightValue ? *copyRules.changeWeightValue
                                                                                 : PartList{})) {}
  WeightedGeneratorRuleBase& operator=(const WeightedGeneratorRuleBase&) = delete;
  virtual ~WeightedGeneratorRuleBase() = default;

  // The running weight after every part naming `valueType`. Percent takes its share of the
  // default weight, never of the running one; a Set discards what came before.
  virtual float AddRuleWeightToValue(const T& valueType, float prevCalculatedValue, float defaultWeight) const {
    const float pct = defaultWeight / 100.0f;
    float w = prevCalculatedValue;
    if (!changeWeightValue) return w;
    for (const Part& part : *changeWeightValue) {
      if (!(part.changeValue == valueType)) continue;
      switch (part.changeType) {
        case GenerationRuleCalculateType::Set:
          w = part.changeWeight;
          if (w == -1.0f) w = defaultWeight;
          break;
        case GenerationRuleCalculateType::Percent:
          w = w + pct * part.changeWeight;
          break;
        case GenerationRuleCalculateType::Constant:
          w = w + part.changeWeight;
          break;
      }
    }
    return w;
  }
};

}  // namespace Core::Generation
