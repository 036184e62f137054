/*
 * Adds the close rule on waking, then waits for the first display of the equipment to add the open
 * rule beside it. After that it stops listening, so at most one open rule goes in.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Generation/Helpers/OnStuffDisplayedRuleAdder_ItemType.h"

namespace Core::Interactable {

void OnStuffDisplayedRuleAdder_ItemType::Awake() {
  AddRule(closeRuleData);
  if (!targetUpgradableStuff) {
    Engine::Log::Error("OnStuffDisplayedRuleAdder_ItemType " + gameObject()->name() + " has no upgradable stuff to follow", this);
    return;
  }
  targetUpgradableStuff->onStuffDisplayed.Add(this, &OnStuffDisplayedRuleAdder_ItemType::OnStuffDisplayed);
  listening_ = true;
}

void OnStuffDisplayedRuleAdder_ItemType::OnDestroy() {
  addedRules_.RemoveAll();
  StopListening();
}

void OnStuffDisplayedRuleAdder_ItemType::OnStuffDisplayed(bool displayed) {
  // A report of false leaves the adder listening, with only the close rule added.
  if (!displayed) return;
  AddRule(openRuleData);
  StopListening();
}

void OnStuffDisplayedRuleAdder_ItemType::StopListening() {
  // listening_ stays false when Awake found no equipment, and is cleared after the first display,
  // so OnDestroy can call this in either case.
  if (!listening_) return;
  listening_ = false;
  if (targetUpgradableStuff) targetUpgradableStuff->onStuffDisplayed.Remove(this, &OnStuffDisplayedRuleAdder_ItemType::OnStuffDisplayed);
}

void OnStuffDisplayedRuleAdder_ItemType::AddRule(const RulePtr& rule) {
  if (!targetGenerator || !rule) {
    Engine::Log::Error("OnStuffDisplayedRuleAdder_ItemType " + gameObject()->name() + " has no generator or rule", this);
    return;
  }
  addedRules_.Add(targetGenerator.get(), rule);
}

}  // namespace Core::Interactable
