/*
 * Listens to an upgradable object from Awake to OnDestroy and applies a set of gate states when it
 * is displayed. The handler asks CurrentStyle for the states, which combines the object's current
 * upgrade level with the style from its current settings to search the authored list.
 */
#include "game/Core/Interactable/InteractionBehavior/OnUpgradeStuffDisplayedTransistorStateChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core::Interactable::InteractionBehavior {

void OnUpgradeStuffDisplayedTransistorStateChanger::Awake() {
  if (!targetUpgradableStuff) {
    Engine::Log::Error("Gate changer " + gameObject()->name() + " has no upgradable stuff to follow", this);
    return;
  }
  targetUpgradableStuff->onStuffDisplayed.Add(this, &OnUpgradeStuffDisplayedTransistorStateChanger::UpgradableStuff_OnStuffDisplayed);
  listening_ = true;
}

void OnUpgradeStuffDisplayedTransistorStateChanger::OnDestroy() {
  // Awake leaves listening_ false when there was nothing to subscribe to; the object may also be
  // gone by now.
  if (listening_ && targetUpgradableStuff)
    targetUpgradableStuff->onStuffDisplayed.Remove(this, &OnUpgradeStuffDisplayedTransistorStateChanger::UpgradableStuff_OnStuffDisplayed);
  listening_ = false;
}

const UpgradeStuffTransistorStateStyle* OnUpgradeStuffDisplayedTransistorStateChanger::CurrentStyle() const {
  if (!targetUpgradableStuff) return nullptr;
  const ::Core::StuffUpgrade* upgrade = targetUpgradableStuff->CurrentUpgrade();
  const ::Core::StuffSettings* settings = targetUpgradableStuff->CurrentSettings();
  if (!upgrade || !settings) return nullptr;
  return Node::GetUpgradableNode(transistors, upgrade->level, settings->style).get();
}

void OnUpgradeStuffDisplayedTransistorStateChanger::UpgradableStuff_OnStuffDisplayed(bool displayed) {
  // Hiding applies nothing, so this handler leaves the last applied states in place.
  if (!displayed) return;
  if (const UpgradeStuffTransistorStateStyle* style = CurrentStyle()) style->Apply();
}

}  // namespace Core::Interactable::InteractionBehavior
