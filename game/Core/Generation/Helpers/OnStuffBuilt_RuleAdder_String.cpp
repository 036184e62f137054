#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Generation/Helpers/OnStuffBuilt_RuleAdder_String.h"

void OnStuffBuilt_RuleAdder_String::Awake() {
  AddRule(closeRule);
  Subscribe();
}

void OnStuffBuilt_RuleAdder_String::OnValidate() { stuffBuilder = GetComponentInChildren<Core::StuffBuilder>(true); }

void OnStuffBuilt_RuleAdder_String::OnDestroy() {
  addedRules_.RemoveAll();
  Unsubscribe();
}

void OnStuffBuilt_RuleAdder_String::Subscribe() {
  if (!stuffBuilder) {
    Engine::Log::Error("OnStuffBuilt_RuleAdder_String " + gameObject()->name() + " has no StuffBuilder to follow", this);
    return;
  }
  if (subscribed_) return;
  stuffBuilder->OnBuildComplete().Add(this, &OnStuffBuilt_RuleAdder_String::StuffBuilder_OnBuildComplete);
  stuffBuilder->OnBuildImmediately().Add(this, &OnStuffBuilt_RuleAdder_String::StuffBuilder_OnBuildImmediately);
  subscribed_ = true;
}

void OnStuffBuilt_RuleAdder_String::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (!stuffBuilder) return;
  stuffBuilder->OnBuildComplete().Remove(this, &OnStuffBuilt_RuleAdder_String::StuffBuilder_OnBuildComplete);
  stuffBuilder->OnBuildImmediately().Remove(this, &OnStuffBuilt_RuleAdder_String::StuffBuilder_OnBuildImmediately);
}

void OnStuffBuilt_RuleAdder_String::StuffBuilder_OnBuildComplete(Core::IBuildedCallbackOwner* /*owner*/) {
  Unsubscribe();
  AddRule(openRule);
}

void OnStuffBuilt_RuleAdder_String::StuffBuilder_OnBuildImmediately(Core::IBuildedCallbackOwner* /*owner*/) {
  Unsubscribe();
  AddRule(openRule);
}

void OnStuffBuilt_RuleAdder_String::CopyCloseRuleToOpenRule() {
  if (closeRule) openRule = std::make_shared<Generator::Rule>(*closeRule);
}

void OnStuffBuilt_RuleAdder_String::AddRule(const RulePtr& rule) {
  if (!targetGenerator || !rule) {
    Engine::Log::Error("OnStuffBuilt_RuleAdder_String " + gameObject()->name() + " has no generator or rule", this);
    return;
  }
  addedRules_.Add(targetGenerator.get(), rule);
}
