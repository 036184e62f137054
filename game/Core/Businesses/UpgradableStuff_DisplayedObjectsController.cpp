#include "game/Core/Businesses/UpgradableStuff_DisplayedObjectsController.h"

#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core {

void UpgradableStuff_DisplayedObjectsController::StuffUpgradeStyleData::Apply() const {
  for (const auto& go : enableObjects)
    if (go) go->SetActive(true);
  for (const auto& go : disableObjects)
    if (go) go->SetActive(false);
  for (const auto& c : enableBehavior)
    if (c) c->SetEnabled(true);
  for (const auto& c : disableBehavior)
    if (c) c->SetEnabled(false);
}

void UpgradableStuff_DisplayedObjectsController::StuffUpgradeStyleData::Revert() const {
  for (const auto& go : enableObjects)
    if (go) go->SetActive(false);
  for (const auto& go : disableObjects)
    if (go) go->SetActive(true);
  for (const auto& c : enableBehavior)
    if (c) c->SetEnabled(false);
  for (const auto& c : disableBehavior)
    if (c) c->SetEnabled(true);
}

const UpgradableStuff_DisplayedObjectsController::StuffUpgradeStyleData* UpgradableStuff_DisplayedObjectsController::Find(
    const std::vector<StuffUpgrade>& table, int level, StyleType style, const StuffUpgrade** entry) {
  for (const StuffUpgrade& upgrade : table) {
    if (upgrade.level != level) continue;
    if (entry) *entry = &upgrade;
    for (const StuffUpgradeStyleData& data : upgrade.styleSettings)
      if (data.style == style) return &data;
    return nullptr;
  }
  return nullptr;
}

void UpgradableStuff_DisplayedObjectsController::Awake() {
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<UpgradableStuff>(true);
  subscribed = upgradableStuff;
  if (subscribed) subscribed->onStuffDisplayed.Add(this, &UpgradableStuff_DisplayedObjectsController::UpgradableStuff_OnStuffDisplayed);
}

void UpgradableStuff_DisplayedObjectsController::OnDestroy() {
  if (subscribed)
    subscribed->onStuffDisplayed.Remove(this, &UpgradableStuff_DisplayedObjectsController::UpgradableStuff_OnStuffDisplayed);
  subscribed = nullptr;
}

void UpgradableStuff_DisplayedObjectsController::UpgradableStuff_OnStuffDisplayed(bool shown) {
  if (!shown || !subscribed || !subscribed->CurrentUpgrade() || !subscribed->CurrentSettings()) return;
  if (const auto* data = Find(stuffUpgrades, subscribed->CurrentUpgrade()->level, subscribed->CurrentSettings()->style))
    data->Apply();
}

}  // namespace Core
