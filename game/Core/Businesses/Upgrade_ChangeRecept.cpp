/*
 * Sets the item counts of a recipe machine when its equipment is displayed. The handler looks up
 * the entry for the current level and style and passes each change on to the machine's input side,
 * output side or both. Without a matching entry the machine keeps its counts.
 */
#include "game/Core/Businesses/Upgrade_ChangeRecept.h"

#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/InteractableItems/ItemData.h"

namespace Core {

void Upgrade_ChangeRecept::Awake() {
  subscribed = upgradableStuff;
  if (subscribed) subscribed->onStuffDisplayed.Add(this, &Upgrade_ChangeRecept::UpgradableStuff_OnStuffDisplayed);
}

void Upgrade_ChangeRecept::OnDestroy() {
  if (subscribed) subscribed->onStuffDisplayed.Remove(this, &Upgrade_ChangeRecept::UpgradableStuff_OnStuffDisplayed);
  subscribed = nullptr;
}

void Upgrade_ChangeRecept::UpgradableStuff_OnStuffDisplayed(bool shown) {
  if (!shown || !subscribed || !subscribed->CurrentUpgrade() || !subscribed->CurrentSettings() || !receptProduceMachine) return;
  auto data = UpgradableNode<ReceptCountUpgradeStyleData>::GetUpgradableNode(upgrades, subscribed->CurrentUpgrade()->level,
                                                                           subscribed->CurrentSettings()->style);
  if (!data) return;
  for (const ReceptCountUpgrade& change : data->Upgrades) {
    // The sides are tested as separate bits, so a combined value of 3 (Input 1 plus Output 2)
    // changes both counts, and None changes neither.
    const auto flags = static_cast<int32_t>(change.receptType);
    if (flags & static_cast<int32_t>(ReceptType::Input)) receptProduceMachine->ChangeInputItemCount(change.item.get(), change.Count);
    if (flags & static_cast<int32_t>(ReceptType::Output)) receptProduceMachine->ChangeOutputItemCount(change.item.get(), change.Count);
  }
}

}  // namespace Core
