#include "game/Core/Businesses/UpgradableStuff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"

namespace Core {

namespace {
void SetActiveAll(const std::vector<Engine::Ptr<Engine::Transform>>& list, bool active) {
  for (const auto& t : list)
    if (t) t->gameObject()->SetActive(active);
}
// The style previewed when an upgrade starts, from the remote experience settings.
StyleType DefaultPreviewStyle() {
  const int style = ::Infrastructure::Services::UserExperienceData::defaultSelectedVisualStyle();
  if (style < static_cast<int>(StyleType::Style_1) || style > static_cast<int>(StyleType::Style_3)) {
    Engine::Log::Warning("Remote default visual style " + std::to_string(style) + " is not a style; Style_1 is shown");
    return StyleType::Style_1;
  }
  return static_cast<StyleType>(style);
}
}  // namespace

std::shared_ptr<StuffUpgrade> UpgradableStuff::GetUpgradeForLevel(int level) const {
  for (const auto& u : upgrades)
    if (u && u->level == level) return u;
  return nullptr;
}

void UpgradableStuff::SelectSettings() {
  currentSettings_ = currentUpgrade ? currentUpgrade->SettingsFor(saveData.stuffStyle) : nullptr;
}

void UpgradableStuff::Init() {
  if (saveData.level <= 0 && defaultLevel != 0) saveData.level = defaultLevel;
  currentUpgrade = GetUpgradeForLevel(saveData.level);
  currentSettings_ = nullptr;
  if (saveData.level != 0) SelectSettings();
}

void UpgradableStuff::Build() {
  if (!upgrades.empty() && upgrades.back()) SetActiveAll(upgrades.back()->enableOnUpgrade, false);
  if (saveData.level == 0) {
    onStuffDisplayed.Invoke(false);
    return;
  }
  if (currentUpgrade) {
    SetActiveAll(currentUpgrade->enableOnUpgrade, true);
    SetActiveAll(currentUpgrade->showAfterUpgrade, true);
    SetActiveAll(currentUpgrade->hideAfterUpgrade, false);
    for (const auto& v : currentUpgrade->stuffVisuals)
      if (v) v->SetVisualImmediately(saveData.stuffStyle);
  }
  onStuffDisplayed.Invoke(true);
  onBuildImmediately_.Invoke(this);
}

void UpgradableStuff::StartUpgrade() {
  isUpgradeProceed_ = true;
  saveData.level += 1;
  currentUpgrade = GetUpgradeForLevel(saveData.level);
  if (currentUpgrade) {
    SetActiveAll(currentUpgrade->enableOnUpgrade, true);
    SetActiveAll(currentUpgrade->showWhileUpgrade, true);
    SetActiveAll(currentUpgrade->hideWhileUpgrade, false);
  }
  SelectSettings();
  ChangeVisualStyle(DefaultPreviewStyle(), false);
  onUpgradeStart.Invoke();
}

bool UpgradableStuff::TryAutoBuild(RoomBuildStage /*buildStage*/) {
  if (!isAutoBuildWithRoom) return false;
  StartUpgrade();
  return true;
}

void UpgradableStuff::ChangeVisualStyle(StyleType style, bool withSave) {
  if (withSave) saveData.stuffStyle = style;
  if (currentUpgrade)
    for (const auto& v : currentUpgrade->stuffVisuals)
      if (v) v->ChangeVisual(style);
  onVisualChanged.Invoke(style);
}

void UpgradableStuff::SetVisualStyleImmediately(StyleType style) {
  if (currentUpgrade)
    for (const auto& v : currentUpgrade->stuffVisuals)
      if (v) v->SetVisualImmediately(style);
}

void UpgradableStuff::CompleteUpgrade(StyleType stuffStyle) {
  ChangeVisualStyle(stuffStyle, true);
  SelectSettings();
  if (currentUpgrade) {
    SetActiveAll(currentUpgrade->showWhileUpgrade, false);
    SetActiveAll(currentUpgrade->hideWhileUpgrade, true);
    SetActiveAll(currentUpgrade->showAfterUpgrade, true);
    SetActiveAll(currentUpgrade->hideAfterUpgrade, false);
  }
  onStuffDisplayed.Invoke(true);
  onUpgradeComplete.Invoke(currentSettings_ ? currentSettings_->stars : 0);
  onBuildComplete_.Invoke(this);
  isUpgradeProceed_ = false;
}

}  // namespace Core
