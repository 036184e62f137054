/*
 * Tweens objects to the position and rotation of their targets when the authored source reports.
 * The equipment's display picks the data by level and style, while a builder uses the first style
 * data of the first entry. Both ways end in Move.
 */
#include "game/Core/Businesses/Upgrade_ObjectMover.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core {

void Upgrade_ObjectMover::Awake() {
  if (!upgradableStuff) upgradableStuff = GetComponent<UpgradableStuff>();
  source_.ListenAsAuthored(
      isUseUpgradableStuff, upgradableStuff.get(), iBuildedCallbackOwner_editor.get(), isInvokeAfterLoad, this,
      [this](bool shown) { UpgradableStuff_OnStuffDisplayed(shown); },
      [this](IBuildedCallbackOwner* owner) { Builder_OnBuild(owner); });
}

void Upgrade_ObjectMover::OnDestroy() { source_.Stop(); }

void Upgrade_ObjectMover::UpgradableStuff_OnStuffDisplayed(bool shown) {
  if (!shown || !upgradableStuff || !upgradableStuff->CurrentUpgrade() || !upgradableStuff->CurrentSettings()) return;
  const int level = upgradableStuff->CurrentUpgrade()->level;
  const StyleType style = upgradableStuff->CurrentSettings()->style;
  for (const StuffUpgrade& upgrade : stuffUpgrades) {
    // The first entry with this level decides, and the search ends with it even if the style is
    // not found there. If level 2 is listed twice, the second entry is never searched.
    if (upgrade.level != level) continue;
    for (const StuffUpgradeStyleData& data : upgrade.styleSettings)
      if (data.style == style) {
        Move(data);
        return;
      }
    return;
  }
}

void Upgrade_ObjectMover::Builder_OnBuild(IBuildedCallbackOwner*) {
  if (stuffUpgrades.empty() || stuffUpgrades.front().styleSettings.empty()) {
    Engine::Log::Error("Object mover " + gameObject()->name() + " has no first entry to move by", this);
    return;
  }
  Move(stuffUpgrades.front().styleSettings.front());
}

void Upgrade_ObjectMover::Move(const StuffUpgradeStyleData& data) {
  for (const MoveingSettingsPart& part : data.moveObjects) {
    // A part missing its object or its target is skipped, and the others still move.
    if (!part.moveObject || !part.moveTarget) continue;
    Engine::Tweening::DOMove(*part.moveObject, part.moveTarget->position(), part.moveTime);
    // Runs alongside the move with the same duration, so both finish together.
    Engine::Tweening::DORotateQuaternion(*part.moveObject, part.moveTarget->rotation(), part.moveTime);
  }
}

}  // namespace Core
