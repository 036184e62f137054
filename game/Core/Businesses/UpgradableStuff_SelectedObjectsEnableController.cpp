/*
 * Applies the objects and components of the style being shown for the equipment's current level,
 * after withdrawing those applied before. Awake finds the equipment and subscribes to its visual
 * change and, unless told to ignore it, its displayed event. Both handlers share the last applied
 * entry and style through RevertLast.
 */
#include "game/Core/Businesses/UpgradableStuff_SelectedObjectsEnableController.h"

#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core {

using Controller = UpgradableStuff_SelectedObjectsEnableController;

void Controller::Awake() {
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<UpgradableStuff>(true);
  // The public pointer can be reassigned later, so OnDestroy unsubscribes through this copy.
  subscribed = upgradableStuff;
  if (!subscribed) return;
  subscribed->onVisualChanged.Add(this, &Controller::UpgradableStuff_OnVisualChanged);
  if (!isIgnoreStuffDisplayedEvent) subscribed->onStuffDisplayed.Add(this, &Controller::UpgradableStuff_OnStuffDisplayed);
}

void Controller::OnDestroy() {
  if (!subscribed) return;
  subscribed->onVisualChanged.Remove(this, &Controller::UpgradableStuff_OnVisualChanged);
  subscribed->onStuffDisplayed.Remove(this, &Controller::UpgradableStuff_OnStuffDisplayed);
  subscribed = nullptr;
}

void Controller::RevertLast() {
  if (lastUpgrade && lastStyle) lastStyle->Revert();
}

void Controller::UpgradableStuff_OnVisualChanged(StyleType style) {
  if (!subscribed || !subscribed->CurrentUpgrade()) return;
  const StuffUpgrade* entry = nullptr;
  const StuffUpgradeStyleData* data =
      UpgradableStuff_DisplayedObjectsController::Find(stuffUpgrades, subscribed->CurrentUpgrade()->level, style, &entry);
  if (!data) return;
  // Withdrawing comes first so that an object touched by both styles ends in the new state.
  RevertLast();
  data->Apply();
  lastUpgrade = entry;
  lastStyle = data;
}

void Controller::UpgradableStuff_OnStuffDisplayed(bool) { RevertLast(); }

}  // namespace Core
