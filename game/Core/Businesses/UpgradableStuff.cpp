#include "game/Core/Businesses/UpgradableStuff.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/Haptics.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core {

using ::Core::UI::Providers::StuffVisualSelectionUIProvider;
using ::Infrastructure::Services::Service;

namespace {
::Infrastructure::Services::CameraController* Cameras() {
  return Service::Has<::Infrastructure::Services::CameraController>()
             ? Service::Get<::Infrastructure::Services::CameraController>()
             : nullptr;
}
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

int UpgradableStuff::SettingsStars() const { return currentSettings_ ? std::max(currentSettings_->stars, 0) : 0; }

void UpgradableStuff::Save() { ::Core::Infrastructure::Saves::SaveLoadSystem::Save(uniqueID, saveData); }

std::vector<Engine::Ptr<Engine::Transform>> UpgradableStuff::GetInteractiveObjects() const {
  std::vector<Engine::Ptr<Engine::Transform>> objects;
  for (auto member : {&StuffUpgrade::hideAfterUpgrade, &StuffUpgrade::enableOnUpgrade, &StuffUpgrade::showAfterUpgrade})
    for (const auto& u : upgrades)
      if (u) objects.insert(objects.end(), ((*u).*member).begin(), ((*u).*member).end());
  return objects;
}

void UpgradableStuff::Init() {
  if (!levelController && Service::Has<::Infrastructure::Services::GameFactory>()) {
    auto hero = Service::Get<::Infrastructure::Services::GameFactory>()->Player();
    if (hero) levelController = Engine::Ptr<::Core::Stars::PlayerLevelController>(hero->LevelController());
  }
  if (Engine::PlayerPrefs::HasKey(uniqueID)) saveData = ::Core::Infrastructure::Saves::SaveLoadSystem::Load<SaveData>(uniqueID);
  if (saveData.level <= 0 && defaultLevel != 0) {
    saveData.level = defaultLevel;
    Save();
  }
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
  // Credited in advance with the saved style, so a game closed before a style is applied keeps
  // the stars of the level it shows; completion settles them to the applied style's.
  advancedStars_ = SettingsStars();
  if (levelController && currentSettings_) levelController->AddProgressToBuffer(currentSettings_->stars);
  Save();
  if (auto* cameras = Cameras()) cameras->ChangeCamera(upgradeCamera.get(), false);
  StuffVisualSelectionUIProvider::StuffUpgradeStart(currentUpgrade ? currentUpgrade->settings : std::vector<StuffSettings>{},
                                                    currentUpgrade ? currentUpgrade->level : saveData.level);
  UnsubscribeSelection();
  StuffVisualSelectionUIProvider::OnStuffUpgradeSelected.Add(this, &UpgradableStuff::StuffVisualSelection_OnStuffUpgradeSelected);
  StuffVisualSelectionUIProvider::OnStuffUpgradeApplied.Add(this, &UpgradableStuff::StuffVisualSelection_OnStuffUpgradeApplied);
  onUpgradeStart.Invoke();
  Engine::Haptics::Medium();
}

void UpgradableStuff::StuffVisualSelection_OnStuffUpgradeSelected(StyleType style) { ChangeVisualStyle(style, false); }

void UpgradableStuff::StuffVisualSelection_OnStuffUpgradeApplied(StyleType style) { CompleteUpgrade(style); }

void UpgradableStuff::UnsubscribeSelection() {
  StuffVisualSelectionUIProvider::OnStuffUpgradeSelected.RemoveAll(this);
  StuffVisualSelectionUIProvider::OnStuffUpgradeApplied.RemoveAll(this);
}

void UpgradableStuff::OnDestroy() { UnsubscribeSelection(); }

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
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::Stuff_Visual_Changed_1, transform());
}

void UpgradableStuff::SetVisualStyleImmediately(StyleType style) {
  if (currentUpgrade)
    for (const auto& v : currentUpgrade->stuffVisuals)
      if (v) v->SetVisualImmediately(style);
}

void UpgradableStuff::CompleteUpgrade(StyleType stuffStyle) {
  ChangeVisualStyle(stuffStyle, true);
  Save();
  SelectSettings();
  // Before the level-up check below, which counts the buffered stars.
  if (levelController) levelController->CorrectBufferedStars(SettingsStars() - advancedStars_);
  advancedStars_ = 0;
  if (currentUpgrade) {
    SetActiveAll(currentUpgrade->showWhileUpgrade, false);
    SetActiveAll(currentUpgrade->hideWhileUpgrade, true);
    SetActiveAll(currentUpgrade->showAfterUpgrade, true);
    SetActiveAll(currentUpgrade->hideAfterUpgrade, false);
  }
  if (auto* cameras = Cameras()) cameras->ChangeToDefaultCamera();
  // No advert over a level-up that is still being shown.
  if (::Infrastructure::Services::AdsProvider::IsInterstitialAvailable("int_stuff_purchased", 0) &&
      !(levelController && levelController->IsLevelUpProceed()))
    ::Infrastructure::Services::AdsProvider::ShowInterstitial("int_stuff_purchased");
  UnsubscribeSelection();
  onStuffDisplayed.Invoke(true);
  onUpgradeComplete.Invoke(currentSettings_ ? currentSettings_->stars : 0);
  onBuildComplete_.Invoke(this);
  if (auto* progress = ::Core::Locations::ProgressManager::Current()) progress->ShowNextAreas();
  isUpgradeProceed_ = false;
}

}  // namespace Core
