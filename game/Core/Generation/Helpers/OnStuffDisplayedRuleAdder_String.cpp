/*
 * Holds a string key at its close rule until the equipment is displayed, then adds the open rule
 * and stops listening. The close rule is not withdrawn at that point: both stay in the shared
 * generator until OnDestroy takes them back through addedRules_.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Generation/Helpers/OnStuffDisplayedRuleAdder_String.h"

namespace Core::Interactable {

void OnStuffDisplayedRuleAdder_String::Awake() {
  // Runs before the equipment check, so a missing equipment still leaves the close rule in place.
  AddRule(closeRule);
  if (!targetUpgradableStuff) {
    Engine::Log::Error("OnStuffDisplayedRuleAdder_String " + gameObject()->name() + " has no upgradable stuff to follow", this);
    return;
  }
  targetUpgradableStuff->onStuffDisplayed.Add(this, &OnStuffDisplayedRuleAdder_String::OnStuffDisplayed);
  listening_ = true;
}

void OnStuffDisplayedRuleAdder_String::OnDestroy() {
  addedRules_.RemoveAll();
  StopListening();
}

void OnStuffDisplayedRuleAdder_String::OnStuffDisplayed(bool displayed) {
  if (!displayed) return;
  AddRule(openRule);
  StopListening();
}

void OnStuffDisplayedRuleAdder_String::StopListening() {
  if (!listening_) return;
  listening_ = false;
  if (targetUpgradableStuff) targetUpgradableStuff->onStuffDisplayed.Remove(this, &OnStuffDisplayedRuleAdder_String::OnStuffDisplayed);
}

void OnStuffDisplayedRuleAdder_String::AddRule(const RulePtr& rule) {
  // A missing generator or rule is logged and skipped; the caller carries on, so a display without
  // an open rule still ends the listening.
  if (!targetGenerator || !rule) {
    Engine::Log::Error("OnStuffDisplayedRuleAdder_String " + gameObject()->name() + " has no generator or rule", this);
    return;
  }
  addedRules_.Add(targetGenerator.get(), rule);
}

}  // namespace Core::Interactable
