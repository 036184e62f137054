#pragma once
// Adds rules to generators on the five item events of the holder on its own object; every
// occurrence of an event adds its rules again. Everything this adder added to the shared
// generators is taken out when it is destroyed, so odds never drift from one load to the next.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Generation/Helpers/AddedGeneratorRules.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable {

template <class T>
class ItemHolderRuleAdderT : public Engine::Behaviour {
 public:
  using Generator = Core::Generation::WeightedGeneratorBase<T>;
  using RulePtr = typename Generator::RulePtr;
  using Holder = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;

  // Rules for one generator, so one event can change several.
  class AddRulePart {
   public:
    Engine::Ptr<Generator> targetGenerator;
    std::vector<RulePtr> ruleToAdd;
  };

  Engine::Ptr<Holder> itemsHolderBase;
  std::vector<AddRulePart> onFirstItemAdded_Rules;
  std::vector<AddRulePart> onItemAdded_Rules;
  std::vector<AddRulePart> onItemAvailable_Rules;
  std::vector<AddRulePart> onItemRemoved_Rules;
  std::vector<AddRulePart> onLastItemRemoved_Rules;

  void Awake() override {
    auto& adders = Adders();
    adders.erase(std::remove_if(adders.begin(), adders.end(), [](const auto& a) { return !a; }), adders.end());
    adders.emplace_back(this);
    itemsHolderBase = GetComponent<Holder>();
    if (!itemsHolderBase) {
      Engine::Log::Error("Rule adder " + gameObject()->name() + " has no item holder on its object", this);
      return;
    }
    itemsHolderBase->OnFirstItemAdded.Add(this, &ItemHolderRuleAdderT::ItemsHolderBase_OnFirstItemAdded);
    itemsHolderBase->OnItemAdded.Add(this, &ItemHolderRuleAdderT::ItemsHolderBase_OnItemAdded);
    itemsHolderBase->OnItemAvailable.Add(this, &ItemHolderRuleAdderT::ItemsHolderBase_OnItemAvailable);
    itemsHolderBase->OnItemRemoved.Add(this, &ItemHolderRuleAdderT::ItemsHolderBase_OnItemRemoved);
    itemsHolderBase->OnLastItemRemoved.Add(this, &ItemHolderRuleAdderT::ItemsHolderBase_OnLastItemRemoved);
  }

  void OnDestroy() override {
    if (itemsHolderBase) {
      itemsHolderBase->OnFirstItemAdded.Remove(this, &ItemHolderRuleAdderT::ItemsHolderBase_OnFirstItemAdded);
      itemsHolderBase->OnItemAdded.Remove(this, &ItemHolderRuleAdderT::ItemsHolderBase_OnItemAdded);
      itemsHolderBase->OnItemAvailable.Remove(this, &ItemHolderRuleAdderT::ItemsHolderBase_OnItemAvailable);
      itemsHolderBase->OnItemRemoved.Remove(this, &ItemHolderRuleAdderT::ItemsHolderBase_OnItemRemoved);
      itemsHolderBase->OnLastItemRemoved.Remove(this, &ItemHolderRuleAdderT::ItemsHolderBase_OnLastItemRemoved);
    }
    // Every addition, not one per listed rule: an event heard n times added its rules n times.
    addedRules_.RemoveAll();
    auto& adders = Adders();
    adders.erase(std::remove_if(adders.begin(), adders.end(),
                                [this](const Engine::Ptr<ItemHolderRuleAdderT>& a) { return !a || a.get() == this; }),
                 adders.end());
  }

  void ItemsHolderBase_OnFirstItemAdded(Holder*, Item*) { AddRule(onFirstItemAdded_Rules); }
  void ItemsHolderBase_OnItemAdded(Holder*, Item*) { AddRule(onItemAdded_Rules); }
  void ItemsHolderBase_OnItemAvailable(Holder*, Item*) { AddRule(onItemAvailable_Rules); }
  void ItemsHolderBase_OnItemRemoved(Holder*, Item*) { AddRule(onItemRemoved_Rules); }
  void ItemsHolderBase_OnLastItemRemoved(Holder*, Item*) { AddRule(onLastItemRemoved_Rules); }

  // Each part in order, each of its rules in order.
  void AddRule(const std::vector<AddRulePart>& parts) {
    for (const AddRulePart& part : parts) {
      if (!part.targetGenerator) {
        Engine::Log::Error("Rule adder " + gameObject()->name() + " has a rule part without a generator", this);
        continue;
      }
      for (const RulePtr& rule : part.ruleToAdd)
        if (rule) addedRules_.Add(part.targetGenerator.get(), rule);
    }
  }

  // Takes one occurrence of each listed rule out of its part's generator. An occurrence an adder
  // added is taken back through that adder's record (the first live adder holding one), so the
  // adder does not take it a second time when it is destroyed.
  static void RemoveRule(const std::vector<AddRulePart>& parts) {
    for (const AddRulePart& part : parts) {
      Generator* generator = part.targetGenerator.get();
      if (!generator) continue;
      for (const RulePtr& rule : part.ruleToAdd) {
        if (!rule) continue;
        ItemHolderRuleAdderT* owner = nullptr;
        for (const auto& adder : Adders()) {
          if (adder && adder->addedRules_.Count(generator, rule) > 0) {
            owner = adder.get();
            break;
          }
        }
        if (owner) owner->addedRules_.Remove(generator, rule);
        else generator->RemoveRule(rule);
      }
    }
  }

  int AddedCount(const Generator* generator, const RulePtr& rule) const { return addedRules_.Count(generator, rule); }

 protected:
  ItemHolderRuleAdderT() = default;

 private:
  // The live adders of this kind, in order of creation.
  static std::vector<Engine::Ptr<ItemHolderRuleAdderT>>& Adders() {
    static std::vector<Engine::Ptr<ItemHolderRuleAdderT>> adders;
    return adders;
  }

  Core::Generation::AddedGeneratorRules<T> addedRules_;
};

}  // namespace Core::Interactable
