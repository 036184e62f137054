#include "game/Core/Businesses/Upgrade_ObjectMover.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core {

void Upgrade_ObjectMover::Awake() {
  if (!upgradableStuff) upgradableStuff = GetComponent<UpgradableStuff>();
  if (isUseUpgradableStuff) {
    subscribedStuff = upgradableStuff;
    if (subscribedStuff) subscribedStuff->onStuffDisplayed.Add(this, &Upgrade_ObjectMover::UpgradableStuff_OnStuffDisplayed);
    return;
  }
  if (!iBuildedCallbackOwner_editor) return;
  auto owner = iBuildedCallbackOwner_editor->GetComponent<IBuildedCallbackOwner>();
  if (!owner) return;
  subscribedBuilder = owner.get();
  subscribedBuilderLife = Engine::Ptr<Engine::Object>(dynamic_cast<Engine::Object*>(owner.get()));
  subscribedBuilder->OnBuildComplete().Add(this, &Upgrade_ObjectMover::Builder_OnBuild);
  if (isInvokeAfterLoad) subscribedBuilder->OnBuildImmediately().Add(this, &Upgrade_ObjectMover::Builder_OnBuild);
}

void Upgrade_ObjectMover::OnDestroy() {
  if (subscribedStuff) subscribedStuff->onStuffDisplayed.Remove(this, &Upgrade_ObjectMover::UpgradableStuff_OnStuffDisplayed);
  if (subscribedBuilder && subscribedBuilderLife) {
    subscribedBuilder->OnBuildComplete().Remove(this, &Upgrade_ObjectMover::Builder_OnBuild);
    subscribedBuilder->OnBuildImmediately().Remove(this, &Upgrade_ObjectMover::Builder_OnBuild);
  }
  subscribedStuff = nullptr;
  subscribedBuilder = nullptr;
}

void Upgrade_ObjectMover::UpgradableStuff_OnStuffDisplayed(bool shown) {
  if (!shown || !subscribedStuff || !subscribedStuff->CurrentUpgrade() || !subscribedStuff->CurrentSettings()) return;
  const int level = subscribedStuff->CurrentUpgrade()->level;
  const StyleType style = subscribedStuff->CurrentSettings()->style;
  for (const StuffUpgrade& upgrade : stuffUpgrades) {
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
    if (!part.moveObject || !part.moveTarget) continue;
    Engine::Tweening::DOMove(*part.moveObject, part.moveTarget->position(), part.moveTime);
    Engine::Tweening::DORotateQuaternion(*part.moveObject, part.moveTarget->rotation(), part.moveTime);
  }
}

}  // namespace Core
