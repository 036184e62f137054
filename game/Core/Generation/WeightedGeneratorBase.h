#pragma once
// A shared data asset that makes a weighted random choice among authored values. Rules added
// while the game runs change the working weights; the authored entries never change.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Core/Generation/Helpers/WeightedRoll.h"
#include "game/Core/Generation/IPlayModeChanged.h"
#include "game/Core/Generation/WeightedGenerationPartBase.h"
#include "game/Core/Generation/WeightedGeneratorRuleBase.h"

namespace Core::Generation {

template <class T>
class WeightedGeneratorBase : public Engine::DataAsset, public IPlayModeChanged {
 public:
  using Entry = WeightedGenerationPartBase<T>;
  using EntryList = std::vector<Entry>;
  using Rule = WeightedGeneratorRuleBase<T>;
  using RulePtr = std::shared_ptr<Rule>;
  using RuleList = std::vector<RulePtr>;

  // A display record for authoring tools.
  struct ChanceVisualizeData {
    T item;
    float weight;
    float chance;
    ChanceVisualizeData(T item, float weight, float chance) : item(std::move(item)), weight(weight), chance(chance) {}
  };

  // Authored entries; SetDefaultData replaces the list object itself.
  std::shared_ptr<EntryList> default_DataToGeneration = std::make_shared<EntryList>();
  // Authored rules; they act from the first AddRule or RemoveRule on.
  RuleList default_GenerationRules;

  ~WeightedGeneratorBase() override = default;

  void PlayModeStateChanged(PlayModeStateChange_Runtime state) override {
    if (state != PlayModeStateChange_Runtime::ExitingPlayMode) return;
    DataToGeneration().clear();
    GenerationRules().clear();
    isInited = false;
  }

  virtual T GetGeneratedValue() {
    if (!isInited) Init();
    const EntryList& entries = DataToGeneration();
    const int index = GetGeneratedIndex(entries);
    if (index < 0 || index >= static_cast<int>(entries.size())) {
      // Nothing authored to choose from: the value type's empty value rather than a bad index.
      Engine::Log::Error("Weighted generator " + name() + " has no entries to choose from", this);
      return T{};
    }
    return entries[static_cast<size_t>(index)].value;
  }

  // Every working entry with its working weight, in list order, non-positive weights included.
  virtual std::vector<std::pair<T, float>> GetGeneratedValues() {
    if (!isInited) Init();
    std::vector<std::pair<T, float>> out;
    for (const Entry& e : DataToGeneration()) out.emplace_back(e.value, e.weight);
    return out;
  }

  // Appends without a check for duplicates: a rule added twice acts twice.
  virtual void AddRule(RulePtr rule) {
    if (!isInited) Init();
    GenerationRules().push_back(std::move(rule));
    ApplyRules();
  }

  // Removes the first occurrence of that very rule object, then re-applies all rules.
  virtual void RemoveRule(const RulePtr& rule) { RemoveRuleOccurrences(rule, 1); }

  // Removes up to `count` occurrences (every one when count < 0) and re-applies once, so an
  // owner that added a rule several times can take all of its additions back.
  void RemoveRuleOccurrences(const RulePtr& rule, int count) {
    if (!isInited) Init();
    RuleList& rules = GenerationRules();
    for (auto it = rules.begin(); it != rules.end() && count != 0;) {
      if (*it == rule) {
        it = rules.erase(it);
        --count;
      } else {
        ++it;
      }
    }
    ApplyRules();
  }
  void RemoveRuleFully(const RulePtr& rule) { RemoveRuleOccurrences(rule, -1); }

  // Takes the list object as the authored entries; the working entries follow at the next
  // lazy set-up or the next re-application of rules.
  virtual void SetDefaultData(std::shared_ptr<EntryList> data) {
    SetDefault_DataToGeneration(data ? std::move(data) : std::make_shared<EntryList>());
  }

  virtual void OnValidateCallback() {}

  std::vector<T> GetDefaultGeneratorKeys() const { return {}; }

  // The rule acting last, or none.
  RulePtr LastRule() {
    if (!isInited) Init();
    const RuleList& rules = GenerationRules();
    return rules.empty() ? RulePtr() : rules.back();
  }
  size_t RuleCount() {
    if (!isInited) Init();
    return GenerationRules().size();
  }
  // For an owner that changed the parts of a rule the generator holds: the change acts now.
  void ReapplyRules() {
    if (!isInited) Init();
    ApplyRules();
  }

  bool IsInited() const { return isInited; }

 protected:
  WeightedGeneratorBase() = default;

  virtual EntryList& Default_DataToGeneration() {
    if (!default_DataToGeneration) default_DataToGeneration = std::make_shared<EntryList>();
    return *default_DataToGeneration;
  }
  virtual void SetDefault_DataToGeneration(std::shared_ptr<EntryList> value) { default_DataToGeneration = std::move(value); }
  virtual RuleList& Default_GenerationRules() { return default_GenerationRules; }
  virtual void SetDefault_GenerationRules(RuleList value) { default_GenerationRules = std::move(value); }
  virtual EntryList& DataToGeneration() { return dataToGeneration; }
  virtual void SetDataToGeneration(EntryList value) { dataToGeneration = std::move(value); }
  virtual RuleList& GenerationRules() { return generationRules; }
  virtual void SetGenerationRules(RuleList value) { generationRules = std::move(value); }

  // The weighted choice; 0 for fewer than two entries (no roll) and when no weight is above 0.
  int GetGeneratedIndex(const EntryList& entries) {
    if (entries.size() < 2) return 0;
    std::vector<float> weights;
    weights.reserve(entries.size());
    for (const Entry& e : entries) weights.push_back(e.weight);
    WeightedRoll::RollTable table;
    if (!WeightedRoll::BuildRollTable(weights, table)) {
      Engine::Log::Error("All weight <= 0!");
      return 0;
    }
    const float roll = Engine::Random::Range(0.0f, 100.0f);
    return WeightedRoll::PickIndex(table, roll);
  }

 private:
  // Fills the working lists from the defaults without applying any rule.
  void Init() {
    EntryList& working = DataToGeneration();
    for (const Entry& e : Default_DataToGeneration()) working.push_back(Entry(e));
    SetGenerationRules(RuleList(Default_GenerationRules()));
    isInited = true;
  }

  // Rebuilds the working entries from the defaults and runs every rule over them in order.
  void ApplyRules() {
    EntryList& working = DataToGeneration();
    const EntryList& defaults = Default_DataToGeneration();
    working.clear();
    for (const Entry& e : defaults) working.push_back(Entry(e));
    const RuleList& rules = GenerationRules();
    for (Entry& entry : working) {
      for (const RulePtr& rule : rules) {
        if (!rule) continue;
        const float prev = FirstWithValue(working, entry.value)->weight;
        const float def = FirstWithValue(defaults, entry.value)->weight;
        entry.weight = rule->AddRuleWeightToValue(entry.value, prev, def);
      }
    }
  }

  template <class List>
  static auto FirstWithValue(List& list, const T& value) {
    return std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.value == value; });
  }

  EntryList dataToGeneration;
  RuleList generationRules;
  bool isInited = false;
};

}  // namespace Core::Generation
