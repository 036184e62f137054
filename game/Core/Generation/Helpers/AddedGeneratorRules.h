#pragma once
// What one owner has added to shared generators. Generators are shared assets that outlive the
// scenes using them, so an owner that adds the same rule on every event must take back every one
// of its additions when it goes, or the odds drift from one location load to the next.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"

namespace Core::Generation {

template <class T>
class AddedGeneratorRules {
 public:
  using Generator = WeightedGeneratorBase<T>;
  using RulePtr = typename Generator::RulePtr;

  AddedGeneratorRules() = default;
  AddedGeneratorRules(const AddedGeneratorRules&) = delete;
  AddedGeneratorRules& operator=(const AddedGeneratorRules&) = delete;
  ~AddedGeneratorRules() { RemoveAll(); }

  void Add(Generator* generator, RulePtr rule) {
    if (!generator || !rule) return;
    generator->AddRule(rule);
    for (auto& e : entries) {
      if (e.generator.get() == generator && e.rule == rule) {
        ++e.count;
        return;
      }
    }
    entries.push_back({Engine::Ptr<Generator>(generator), std::move(rule), 1});
  }

  // Takes back one of this owner's additions of the rule, if it made any.
  void Remove(Generator* generator, const RulePtr& rule) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (it->generator.get() != generator || it->rule != rule) continue;
      if (Generator* g = it->generator.get()) g->RemoveRule(rule);
      if (--it->count == 0) entries.erase(it);
      return;
    }
  }

  // Takes back every addition, each generator re-applying once per rule.
  void RemoveAll() {
    auto taken = std::move(entries);
    entries.clear();
    for (auto& e : taken) {
      if (Generator* g = e.generator.get()) g->RemoveRuleOccurrences(e.rule, e.count);
    }
  }

  // How many additions of the rule to the generator are outstanding.
  int Count(const Generator* generator, const RulePtr& rule) const {
    for (auto& e : entries) {
      if (e.generator.get() == generator && e.rule == rule) return e.count;
    }
    return 0;
  }

 private:
  struct Added {
    Engine::Ptr<Generator> generator;
    RulePtr rule;
    int count;
  };
  std::vector<Added> entries;
};

}  // namespace Core::Generation
