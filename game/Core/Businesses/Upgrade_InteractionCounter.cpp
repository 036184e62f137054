/*
 * Gives the interactions counter on the same object a new condition when the equipment is
 * displayed. Awake resolves the counter and the equipment and subscribes; the handler then looks
 * up the entry for the current level and style.
 */
#include "game/Core/Businesses/Upgrade_InteractionCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core {

void Upgrade_InteractionCounter::Awake() {
  interactionsCounter = GetComponent<Interactable::InteractionBehavior::InteractionsCounter>();
  // A missing counter is logged but does not stop the setup; the handler checks for it and
  // returns.
  if (!interactionsCounter) Engine::Log::Error(gameObject()->name() + " has no interactions counter to change", this);
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<UpgradableStuff>(true);
  subscribed = upgradableStuff;
  if (subscribed) subscribed->onStuffDisplayed.Add(this, &Upgrade_InteractionCounter::UpgradableStuff_OnStuffDisplayed);
}

void Upgrade_InteractionCounter::OnDestroy() {
  if (subscribed) subscribed->onStuffDisplayed.Remove(this, &Upgrade_InteractionCounter::UpgradableStuff_OnStuffDisplayed);
  subscribed = nullptr;
}

void Upgrade_InteractionCounter::UpgradableStuff_OnStuffDisplayed(bool shown) {
  if (!shown || !interactionsCounter || !subscribed || !subscribed->CurrentUpgrade() || !subscribed->CurrentSettings()) return;
  auto entry = UpgradableNode<InteractionCounterUpgrade>::GetUpgradableNode(upgrades, subscribed->CurrentUpgrade()->level,
                                                                          subscribed->CurrentSettings()->style);
  // With no matching entry the counter keeps the condition it had.
  if (entry) interactionsCounter->SetCondition(entry->Condition.Operation, entry->Condition.ConditionCount);
}

}  // namespace Core
