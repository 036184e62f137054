#pragma once
// A piece of business equipment raised level by level, each level shown in one of its styles.
// Places, machines and rule adders follow it through its display and upgrade events. An upgrade
// saves the new level at once, credits the stars of the saved style in advance, shows the upgrade
// camera and opens the style-selection window; applying a style completes it and settles the
// stars to the applied style's.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Businesses/RoomBuildStage.h"
#include "game/Core/Businesses/StuffUpgrade.h"

namespace Engine {
class VirtualCamera;
}
namespace Core::Stars {
class PlayerLevelController;
}

namespace Core {

class UpgradableStuff : public Engine::Behaviour, public IBuildedCallbackOwner {
 public:
  struct SaveData {
    int level = 0;
    StyleType stuffStyle = StyleType::Style_1;
    ENGINE_JSON_FIELDS(SaveData, level, stuffStyle)
  };

  Engine::Ptr<Engine::VirtualCamera> upgradeCamera;
  std::string uniqueID;
  int defaultLevel = 0;
  bool isAutoBuildWithRoom = false;
  std::vector<std::shared_ptr<StuffUpgrade>> upgrades;

  // Shown (true) or not built (false); raised at set-up and when an upgrade completes.
  Engine::Event<bool> onStuffDisplayed;
  Engine::Event<StyleType> onVisualChanged;
  Engine::Event<> onUpgradeStart;
  // The stars of the chosen style's settings.
  Engine::Event<int> onUpgradeComplete;

  SaveData saveData;
  // The entry of the saved level; none at level 0.
  std::shared_ptr<StuffUpgrade> currentUpgrade;
  // The player's level controller; the created player's unless set.
  Engine::Ptr<::Core::Stars::PlayerLevelController> levelController;

  Engine::Event<IBuildedCallbackOwner*>& OnBuildComplete() override { return onBuildComplete_; }
  Engine::Event<IBuildedCallbackOwner*>& OnBuildImmediately() override { return onBuildImmediately_; }

  // The settings of the current level and saved style; none when the level does not offer it.
  const StuffSettings* CurrentSettings() const { return currentSettings_; }
  const StuffUpgrade* CurrentUpgrade() const { return currentUpgrade.get(); }
  bool IsUpgradeProceed() const { return isUpgradeProceed_; }
  bool IsBuilded() const { return currentUpgrade && currentUpgrade->level > defaultLevel; }

  // Loads the record, applies the default level and selects the current upgrade and settings.
  virtual void Init();
  // Shows the equipment as it stands and reports it (display false at level 0).
  virtual void Build();
  virtual void ManualStart() { Build(); }
  // Raises the level by one and previews the remote default style until one is applied.
  virtual void StartUpgrade();
  // Starts an upgrade when the equipment follows its room; the stage is not looked at.
  virtual bool TryAutoBuild(RoomBuildStage buildStage = RoomBuildStage::Complete);
  virtual void ChangeVisualStyle(StyleType style, bool withSave);
  virtual void SetVisualStyleImmediately(StyleType style);
  virtual void CompleteUpgrade(StyleType stuffStyle);

  std::shared_ptr<StuffUpgrade> GetUpgradeForLevel(int level) const;
  // Every hideAfterUpgrade object of all levels, then every enableOnUpgrade, then every showAfterUpgrade.
  std::vector<Engine::Ptr<Engine::Transform>> GetInteractiveObjects() const;

 protected:
  void OnDestroy() override;

 private:
  void SelectSettings();
  // The stars of the current settings that the buffer takes (none below 0).
  int SettingsStars() const;
  void Save();
  void StuffVisualSelection_OnStuffUpgradeSelected(StyleType style);
  void StuffVisualSelection_OnStuffUpgradeApplied(StyleType style);
  void UnsubscribeSelection();

  const StuffSettings* currentSettings_ = nullptr;
  bool isUpgradeProceed_ = false;
  // The stars buffered when the running upgrade started, before a style was applied.
  int advancedStars_ = 0;
  Engine::Event<IBuildedCallbackOwner*> onBuildComplete_;
  Engine::Event<IBuildedCallbackOwner*> onBuildImmediately_;
};

}  // namespace Core
