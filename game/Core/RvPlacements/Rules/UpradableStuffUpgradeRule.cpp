/*
 * Listens to each listed object that is not yet built and checks the whole list again after every
 * build. Once all are built it drops its own subscriptions and then informs its listeners.
 * Subscribing does not replay a completion, so a late listener has to ask IsComplete.
 */
#include "game/Core/RvPlacements/Rules/UpradableStuffUpgradeRule.h"

#include <algorithm>

namespace Core::RvPlacements::Rules {

void UpradableStuffUpgradeRule::SubscribeOnRuleComplete(const Engine::Object* owner, std::function<void()> handler) {
  OnRuleComplete.Add(std::move(handler), owner);
}

void UpradableStuffUpgradeRule::UnsubscribeOnRuleComplete(const Engine::Object* owner) { OnRuleComplete.RemoveAll(owner); }

bool UpradableStuffUpgradeRule::IsComplete() const {
  // An empty list counts as met, while a null entry keeps the rule unmet.
  return std::all_of(_upgradableStuffs.begin(), _upgradableStuffs.end(),
                     [](const Engine::Ptr<::Core::UpgradableStuff>& s) { return s && s->IsBuilded(); });
}

void UpradableStuffUpgradeRule::Start() {
  SubscribeToEvents();
  // Covers objects that were already built at the start and so were not subscribed to.
  TryComplete();
}

void UpradableStuffUpgradeRule::SubscribeToEvents() {
  for (auto& stuff : _upgradableStuffs)
    if (stuff && !stuff->IsBuilded()) stuff->OnBuildComplete().Add(this, &UpradableStuffUpgradeRule::OnBuildComplete);
}

void UpradableStuffUpgradeRule::UnsubscribeToEvents() {
  for (auto& stuff : _upgradableStuffs)
    if (stuff) stuff->OnBuildComplete().RemoveAll(this);
}

void UpradableStuffUpgradeRule::OnBuildComplete(::Core::IBuildedCallbackOwner* /*stuff*/) { TryComplete(); }

void UpradableStuffUpgradeRule::TryComplete() {
  if (!IsComplete()) return;
  // Comes before the Invoke, so a further build event cannot report completion twice.
  UnsubscribeToEvents();
  OnRuleComplete.Invoke();
}

void UpradableStuffUpgradeRule::OnDestroy() { UnsubscribeToEvents(); }

}  // namespace Core::RvPlacements::Rules
