/*
 * Keeps the list of machine slots in use in step with the level and style of an upgradable object.
 * Its first display event hides the slots and shows those for the current level at once; later
 * visual changes switch slots and update their machines, and upgrade completion is passed to the
 * machines in use. Records are looked up by level first, then by style, and the chosen record's
 * slots become the working list that the availability queries read.
 */
#include "engine/core/GameObject.h"
#include "game/Core/Interactions/AnimatedMachineHolder.h"

#include <algorithm>

namespace Core::Interactions {

namespace {

// The first record listing the style wins, so list order matters when two records share one. Null
// records are skipped, and no match gives null.
std::shared_ptr<StylizedAnimatedMachineUpgrade> FirstWithStyle(
    const std::vector<std::shared_ptr<StylizedAnimatedMachineUpgrade>>& records, StyleType style) {
  for (const auto& record : records) {
    if (record && record->HasStyle(style)) return record;
  }
  return nullptr;
}

void SetSlotsActive(const StylizedAnimatedMachineUpgrade& record, bool active) {
  for (const auto& slot : record.Slots) {
    if (slot) slot->gameObject()->SetActive(active);
  }
}

}  // namespace

bool StylizedAnimatedMachineUpgrade::HasStyle(StyleType style) const {
  return std::find(SupportedStyles.begin(), SupportedStyles.end(), style) != SupportedStyles.end();
}

void AnimatedMachineHolder::Validate() {
  // Filled only when unset, so an assigned reference is kept.
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<Core::UpgradableStuff>(true);
}

void AnimatedMachineHolder::Awake() { Subscribe(); }

void AnimatedMachineHolder::OnDestroy() { Unsubscribe(); }

void AnimatedMachineHolder::Subscribe() {
  // Remembered so that Unsubscribe removes the handlers from this same object even if
  // upgradableStuff changes later.
  subscribedStuff_ = upgradableStuff;
  if (!subscribedStuff_) return;
  subscribedStuff_->onStuffDisplayed.Add(this, &AnimatedMachineHolder::UpgradableStuff_OnStuffDisplayed);
  subscribedStuff_->onVisualChanged.Add(this, &AnimatedMachineHolder::UpgradableStuff_OnVisualChanged);
  subscribedStuff_->onUpgradeComplete.Add(this, &AnimatedMachineHolder::UpgradableStuff_OnUpgradeComplete);
}

void AnimatedMachineHolder::Unsubscribe() {
  if (!subscribedStuff_) return;
  subscribedStuff_->onStuffDisplayed.Remove(this, &AnimatedMachineHolder::UpgradableStuff_OnStuffDisplayed);
  subscribedStuff_->onVisualChanged.Remove(this, &AnimatedMachineHolder::UpgradableStuff_OnVisualChanged);
  subscribedStuff_->onUpgradeComplete.Remove(this, &AnimatedMachineHolder::UpgradableStuff_OnUpgradeComplete);
  subscribedStuff_ = nullptr;
}

const std::vector<Engine::Ptr<AnimatedMachineSlot>>& AnimatedMachineHolder::Slots() const { return slots; }

// Replaces the whole list with a copy; slots of the earlier record are dropped from it but not
// deactivated here.
void AnimatedMachineHolder::SetWorkingSlots(const StylizedAnimatedMachineUpgrade& record) { slots = record.Slots; }

// Empty means that no slot is available, so a holder whose slots are all null or unavailable
// counts as empty, as does one without slots.
bool AnimatedMachineHolder::IsEmpty() const {
  return std::none_of(Slots().begin(), Slots().end(), [](const auto& slot) { return slot && slot->IsAvailable(); });
}

bool AnimatedMachineHolder::TryGetFirstAvailableMachine(Engine::Ptr<AnimatedMachineBase>& machine) const {
  for (const auto& slot : Slots()) {
    if (slot && slot->IsAvailable()) {
      machine = slot->AnimatedMachine();
      return true;
    }
  }
  // The output is cleared on failure, so a caller's earlier machine does not survive a false
  // result.
  machine = nullptr;
  return false;
}

// Needs an exact match: with entries for levels 1 and 3, level 2 gives null. The result points
// into upgrades and is valid only while that vector is not changed.
const AnimatedMachineUpgrade* AnimatedMachineHolder::GetUpgradeForLevel(int level) const {
  for (const auto& upgrade : upgrades) {
    if (upgrade.Level == level) return &upgrade;
  }
  return nullptr;
}

// Gives 0 when there is no upgradable object or no current upgrade, so only an entry with Level 0
// would then match.
int AnimatedMachineHolder::CurrentLevel() const {
  return upgradableStuff && upgradableStuff->currentUpgrade ? upgradableStuff->currentUpgrade->level : 0;
}

void AnimatedMachineHolder::HideAllVisual() {
  // Goes through the enable lists of all levels and styles, so whatever was left active in the
  // scene starts hidden. Slots named only in disable lists are not touched.
  for (const auto& upgrade : upgrades) {
    for (const auto& record : upgrade.EnableOnUpgrade) {
      if (record) SetSlotsActive(*record, false);
    }
  }
}

void AnimatedMachineHolder::UpgradableStuff_OnStuffDisplayed(bool displayed) {
  // Only the first display is handled; upgrades arrive through the other two events.
  if (subscribedStuff_) {
    subscribedStuff_->onStuffDisplayed.Remove(this, &AnimatedMachineHolder::UpgradableStuff_OnStuffDisplayed);
  }
  // A second guard beside the removal above, so the hiding pass cannot run twice.
  if (displayHandled_) return;
  displayHandled_ = true;
  HideAllVisual();
  if (!displayed || !upgradableStuff) return;
  const auto* upgrade = GetUpgradeForLevel(CurrentLevel());
  if (!upgrade) return;
  const auto* settings = upgradableStuff->CurrentSettings();
  // Without settings the lookup uses StyleType::None, which matches only records that list it.
  StyleType style = settings ? settings->style : StyleType::None;
  if (auto disable = FirstWithStyle(upgrade->DisableOnUpgrade, style)) SetSlotsActive(*disable, false);
  auto enable = FirstWithStyle(upgrade->EnableOnUpgrade, style);
  if (!enable) return;
  for (const auto& slot : enable->Slots) {
    if (!slot) continue;
    slot->gameObject()->SetActive(true);
    // The slot is activated before its machine gets the immediate update, which takes the
    // upgradable object itself instead of a level and style.
    if (slot->AnimatedMachine()) slot->AnimatedMachine()->UpgradeVisualImmediately(*upgradableStuff);
  }
  SetWorkingSlots(*enable);
}

void AnimatedMachineHolder::UpgradableStuff_OnVisualChanged(StyleType style) {
  // With no entry for the level, both the visible slots and the working list stay as they were.
  const auto* upgrade = GetUpgradeForLevel(CurrentLevel());
  if (!upgrade) return;
  // Slots are switched first, so the machines are already on active objects when UpgradeVisual
  // reaches them.
  UpgradeSlots(*upgrade, style);
  UpgradeVisual(*upgrade, style);
}

void AnimatedMachineHolder::UpgradeSlots(const AnimatedMachineUpgrade& upgrade, StyleType style) {
  // Disabling comes before enabling, so a slot named in both records ends up active; the reverse
  // order would hide it.
  if (auto disable = FirstWithStyle(upgrade.DisableOnUpgrade, style)) SetSlotsActive(*disable, false);
  if (auto enable = FirstWithStyle(upgrade.EnableOnUpgrade, style)) {
    SetSlotsActive(*enable, true);
    SetWorkingSlots(*enable);
  }
}

void AnimatedMachineHolder::UpgradeVisual(const AnimatedMachineUpgrade& upgrade, StyleType style) {
  auto enable = FirstWithStyle(upgrade.EnableOnUpgrade, style);
  if (!enable) return;
  const int level = CurrentLevel();
  for (const auto& slot : enable->Slots) {
    if (slot && slot->AnimatedMachine()) slot->AnimatedMachine()->UpgradeVisual(level, style);
  }
  SetWorkingSlots(*enable);
}

// The star count is ignored; machines receive the level read from the upgradable object.
void AnimatedMachineHolder::UpgradableStuff_OnUpgradeComplete(int /*stars*/) {
  const int level = CurrentLevel();
  // A copy: a model's visuals may not change the working list, but guard against it.
  auto working = Slots();
  for (const auto& slot : working) {
    if (slot && slot->AnimatedMachine()) slot->AnimatedMachine()->CompleteUpgrade(level);
  }
}

}  // namespace Core::Interactions
