/*
 * On every display, looks up the entry for the equipment's current level and style and hands its
 * rule to stringRuleAdder. It touches no generator itself and keeps no record of rules, so
 * OnDestroy only stops listening.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Generation/Helpers/OnUpgradeStuffDisplayedRuleChanger_String.h"

namespace Core::Interactable {

void OnUpgradeStuffDisplayedRuleChanger_String::Awake() {
  if (!targetUpgradableStuff) {
    Engine::Log::Error("Rule changer " + gameObject()->name() + " has no upgradable stuff to follow", this);
    return;
  }
  targetUpgradableStuff->onStuffDisplayed.Add(this, &OnUpgradeStuffDisplayedRuleChanger_String::OnStuffDisplayed);
  listening_ = true;
}

void OnUpgradeStuffDisplayedRuleChanger_String::OnDestroy() {
  if (listening_ && targetUpgradableStuff)
    targetUpgradableStuff->onStuffDisplayed.Remove(this, &OnUpgradeStuffDisplayedRuleChanger_String::OnStuffDisplayed);
  listening_ = false;
}

void OnUpgradeStuffDisplayedRuleChanger_String::OnStuffDisplayed(bool displayed) {
  if (!displayed || !targetUpgradableStuff) return;
  // Shares the adder template's static lookup, which warns and returns null when the equipment has
  // no current upgrade or settings; the previous rule is then left alone.
  auto entry = OnUpgradeStuffDisplayedRuleAdderT<std::string>::LookUp(*targetUpgradableStuff, rules);
  if (!entry) return;
  if (!stringRuleAdder) {
    Engine::Log::Error("Rule changer " + gameObject()->name() + " has no rule-adding step", this);
    return;
  }
  stringRuleAdder->ChangeRule(entry->Rules);
}

}  // namespace Core::Interactable
