/*
 * Puts the close rule into the shared generator on waking and the open rule once the builder
 * reports that it is built, in time or at once. The open rule joins the close rule, which stays
 * in. addedRules_ records both, and OnDestroy takes them out through it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Generation/Helpers/OnStuffBuilt_RuleAdder_ItemType.h"

void OnStuffBuilt_RuleAdder_ItemType::Awake() {
  // Comes before Subscribe, so the close rule goes in even when there is no builder to follow.
  AddRule(closeRuleData);
  Subscribe();
}

void OnStuffBuilt_RuleAdder_ItemType::OnValidate() { stuffBuilder = GetComponentInChildren<Core::StuffBuilder>(true); }

void OnStuffBuilt_RuleAdder_ItemType::OnDestroy() {
  addedRules_.RemoveAll();
  Unsubscribe();
}

void OnStuffBuilt_RuleAdder_ItemType::Subscribe() {
  if (!stuffBuilder) {
    Engine::Log::Error("OnStuffBuilt_RuleAdder_ItemType " + gameObject()->name() + " has no StuffBuilder to follow", this);
    return;
  }
  if (subscribed_) return;
  stuffBuilder->OnBuildComplete().Add(this, &OnStuffBuilt_RuleAdder_ItemType::StuffBuilder_OnBuildComplete);
  stuffBuilder->OnBuildImmediately().Add(this, &OnStuffBuilt_RuleAdder_ItemType::StuffBuilder_OnBuildImmediately);
  subscribed_ = true;
}

void OnStuffBuilt_RuleAdder_ItemType::Unsubscribe() {
  // A build report has already unsubscribed, so the later call from OnDestroy ends here.
  if (!subscribed_) return;
  subscribed_ = false;
  if (!stuffBuilder) return;
  stuffBuilder->OnBuildComplete().Remove(this, &OnStuffBuilt_RuleAdder_ItemType::StuffBuilder_OnBuildComplete);
  stuffBuilder->OnBuildImmediately().Remove(this, &OnStuffBuilt_RuleAdder_ItemType::StuffBuilder_OnBuildImmediately);
}

void OnStuffBuilt_RuleAdder_ItemType::StuffBuilder_OnBuildComplete(Core::IBuildedCallbackOwner* /*owner*/) {
  Unsubscribe();
  AddRule(openRuleData);
}

void OnStuffBuilt_RuleAdder_ItemType::StuffBuilder_OnBuildImmediately(Core::IBuildedCallbackOwner* /*owner*/) {
  Unsubscribe();
  AddRule(openRuleData);
}

void OnStuffBuilt_RuleAdder_ItemType::CopyCloseRuleToOpenRule() {
  // Makes a separate Rule object, because addedRules_ tells rules apart by pointer; a shared one
  // would count as two additions of one rule. Without a close rule, the open rule is left as it
  // was.
  if (closeRuleData) openRuleData = std::make_shared<Generator::Rule>(*closeRuleData);
}

void OnStuffBuilt_RuleAdder_ItemType::AddRule(const RulePtr& rule) {
  if (!targetGenerator || !rule) {
    Engine::Log::Error("OnStuffBuilt_RuleAdder_ItemType " + gameObject()->name() + " has no generator or rule", this);
    return;
  }
  addedRules_.Add(targetGenerator.get(), rule);
}
