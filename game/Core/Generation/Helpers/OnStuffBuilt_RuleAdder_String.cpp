/*
 * Finds the stuff builder to follow and passes both of its build reports to the base's Built.
 */
#include "game/Core/Generation/Helpers/OnStuffBuilt_RuleAdder_String.h"

#include <memory>

void OnStuffBuilt_RuleAdder_String::OnValidate() { stuffBuilder = GetComponentInChildren<Core::StuffBuilder>(true); }

void OnStuffBuilt_RuleAdder_String::StuffBuilder_OnBuildComplete(Core::IBuildedCallbackOwner* /*owner*/) { Built(); }

void OnStuffBuilt_RuleAdder_String::StuffBuilder_OnBuildImmediately(Core::IBuildedCallbackOwner* /*owner*/) { Built(); }

void OnStuffBuilt_RuleAdder_String::CopyCloseRuleToOpenRule() {
  // Copies the rule object, not the pointer, so the two rules stay distinct in the base's record.
  if (closeRule) openRule = std::make_shared<Generator::Rule>(*closeRule);
}
