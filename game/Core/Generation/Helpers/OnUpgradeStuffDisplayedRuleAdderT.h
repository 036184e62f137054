#pragma once
// Closes a value while an equipment is not shown, and adds the open rule of its level and style on
// every display, after the ones before (which stay). Whatever this adder put into the shared
// generator is taken out when it is destroyed.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Businesses/ISupportUpgradableStyle.h"
#include "game/Core/Businesses/UpgradableNode.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Generation/Helpers/AddedGeneratorRules.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"

namespace Core::Interactable {

template <class T>
class OnUpgradeStuffDisplayedRuleAdderT : public Engine::Behaviour {
 public:
  using Generator = Core::Generation::WeightedGeneratorBase<T>;
  using RulePtr = typename Generator::RulePtr;

  class UpgradeStuffRuleStyle : public Core::ISupportUpgradableStyle {
   public:
    ::StyleType Style = ::StyleType::None;
    RulePtr Rules;

    UpgradeStuffRuleStyle() = default;
    UpgradeStuffRuleStyle(::StyleType style, RulePtr rules) : Style(style), Rules(std::move(rules)) {}
    ::StyleType StyleKey() const override { return Style; }
  };
  using Node = Core::UpgradableNode<UpgradeStuffRuleStyle>;

  Engine::Ptr<Core::UpgradableStuff> targetUpgradableStuff;
  Engine::Ptr<Generator> targetGenerator;
  RulePtr closeRule;
  std::vector<Node> openRules;
  // The open rules added, in the order added.
  std::vector<RulePtr> cachedOpenRules;

  void Awake() override {
    AddRule(closeRule);
    if (!targetUpgradableStuff) {
      Engine::Log::Error("Rule adder " + gameObject()->name() + " has no upgradable stuff to follow", this);
      return;
    }
    targetUpgradableStuff->onStuffDisplayed.Add(this, &OnUpgradeStuffDisplayedRuleAdderT::OnStuffDisplayed);
    listening_ = true;
  }

  void OnDestroy() override {
    cachedOpenRules.clear();
    addedRules_.RemoveAll();
    if (listening_ && targetUpgradableStuff)
      targetUpgradableStuff->onStuffDisplayed.Remove(this, &OnUpgradeStuffDisplayedRuleAdderT::OnStuffDisplayed);
    listening_ = false;
  }

  void OnStuffDisplayed(bool displayed) {
    if (!displayed || !targetUpgradableStuff) return;
    std::shared_ptr<UpgradeStuffRuleStyle> entry = LookUp(*targetUpgradableStuff, openRules);
    if (!entry || !entry->Rules) return;
    if (AddRule(entry->Rules)) cachedOpenRules.push_back(entry->Rules);
  }

  // The entry of the stuff's current level and style; none when the stuff has no current level.
  static std::shared_ptr<UpgradeStuffRuleStyle> LookUp(const Core::UpgradableStuff& stuff, const std::vector<Node>& nodes) {
    const Core::StuffUpgrade* upgrade = stuff.CurrentUpgrade();
    const Core::StuffSettings* settings = stuff.CurrentSettings();
    if (!upgrade || !settings) {
      Engine::Log::Warning("Upgradable stuff " + stuff.gameObject()->name() + " is displayed without current settings",
                           &stuff);
      return nullptr;
    }
    return Node::GetUpgradableNode(nodes, upgrade->level, settings->style);
  }

 protected:
  OnUpgradeStuffDisplayedRuleAdderT() = default;

 private:
  bool AddRule(const RulePtr& rule) {
    if (!targetGenerator || !rule) {
      Engine::Log::Error("Rule adder " + gameObject()->name() + " has no generator or rule", this);
      return false;
    }
    addedRules_.Add(targetGenerator.get(), rule);
    return true;
  }

  Core::Generation::AddedGeneratorRules<T> addedRules_;
  bool listening_ = false;
};

}  // namespace Core::Interactable
