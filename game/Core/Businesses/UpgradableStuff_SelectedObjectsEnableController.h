#pragma once
// Switches objects and components while a style is previewed on the style window, and withdraws
// them when the equipment is shown (unless told to ignore that), so a preview leaves nothing behind.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/UpgradableStuff_DisplayedObjectsController.h"

namespace Core {

class UpgradableStuff_SelectedObjectsEnableController : public Engine::Behaviour {
 public:
  using StuffUpgradeStyleData = UpgradableStuff_DisplayedObjectsController::StuffUpgradeStyleData;
  using StuffUpgrade = UpgradableStuff_DisplayedObjectsController::StuffUpgrade;

  // The parents' equipment when unset.
  Engine::Ptr<UpgradableStuff> upgradableStuff;
  // Set: the chosen style's objects stay once the upgrade completes.
  bool isIgnoreStuffDisplayedEvent = false;
  std::vector<StuffUpgrade> stuffUpgrades;

  // The entry and style data applied last; kept after a revert.
  const StuffUpgrade* lastUpgrade = nullptr;
  const StuffUpgradeStyleData* lastStyle = nullptr;

  void RevertLast();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpgradableStuff_OnVisualChanged(StyleType style);
  void UpgradableStuff_OnStuffDisplayed(bool shown);

  Engine::Ptr<UpgradableStuff> subscribed;
};

}  // namespace Core
