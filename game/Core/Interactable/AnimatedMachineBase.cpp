/*
 * Switches a machine model's scene objects and equipment visuals between upgrade levels, and runs
 * the owner's start and completion callbacks. A visible upgrade takes two calls for the same
 * level: UpgradeVisual shows the work in progress, CompleteUpgrade the finished look.
 * UpgradeVisualImmediately goes straight to the finished look.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/Interactable/AnimatedMachineBase.h"

namespace Core::Interactable {

namespace {

void SetActive(const std::vector<Engine::Ptr<Engine::Transform>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->gameObject()->SetActive(active);
  }
}

}  // namespace

void AnimatedMachineBase::InvokeStart() {
  if (onStart_) onStart_();
}

void AnimatedMachineBase::InvokeComplete() {
  // A copy: the callback may set a new one for the next run.
  if (auto callback = onComplete_) callback();
}

// The first entry with the level wins over later duplicates. A level without an entry gives null,
// which callers take as nothing to change.
std::shared_ptr<Core::StuffUpgrade> AnimatedMachineBase::GetUpgradeForLevel(int level) const {
  for (const auto& upgrade : upgrades) {
    if (upgrade && upgrade->level == level) return upgrade;
  }
  return nullptr;
}

void AnimatedMachineBase::UpgradeVisualImmediately(const Core::UpgradableStuff& stuff) {
  if (!stuff.currentUpgrade) return;
  auto upgrade = GetUpgradeForLevel(stuff.currentUpgrade->level);
  if (!upgrade) return;
  const auto* settings = stuff.CurrentSettings();
  StyleType style = settings ? settings->style : StyleType::None;
  SetActive(upgrade->enableOnUpgrade, true);
  SetActive(upgrade->showAfterUpgrade, true);
  // Hiding comes last, so an object in both the show and hide lists ends up hidden.
  SetActive(upgrade->hideAfterUpgrade, false);
  SetVisualStyleImmediately(*upgrade, style);
}

void AnimatedMachineBase::UpgradeVisual(int level, StyleType style) {
  auto upgrade = GetUpgradeForLevel(level);
  if (!upgrade) return;
  ChangeVisualStyle(*upgrade, style);
  SetActive(upgrade->enableOnUpgrade, true);
  SetActive(upgrade->showWhileUpgrade, true);
  SetActive(upgrade->hideWhileUpgrade, false);
}

void AnimatedMachineBase::CompleteUpgrade(int level) {
  auto upgrade = GetUpgradeForLevel(level);
  if (!upgrade) return;
  SetActive(upgrade->showWhileUpgrade, false);
  SetActive(upgrade->hideWhileUpgrade, true);
  // The after lists are applied last: an object in both hideWhileUpgrade and hideAfterUpgrade is
  // switched on just above and off again here.
  SetActive(upgrade->showAfterUpgrade, true);
  SetActive(upgrade->hideAfterUpgrade, false);
}

void AnimatedMachineBase::SetVisualStyleImmediately(Core::StuffUpgrade& upgrade, StyleType style) {
  for (const auto& visual : upgrade.stuffVisuals) {
    if (visual) visual->SetVisualImmediately(style);
  }
}

void AnimatedMachineBase::ChangeVisualStyle(Core::StuffUpgrade& upgrade, StyleType style) {
  for (const auto& visual : upgrade.stuffVisuals) {
    if (visual) visual->ChangeVisual(style);
  }
}

}  // namespace Core::Interactable
