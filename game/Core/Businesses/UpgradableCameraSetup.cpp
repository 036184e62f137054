#include "game/Core/Businesses/UpgradableCameraSetup.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core {

void UpgradableCameraSetup::Awake() {
  if (!upgradableStuff) upgradableStuff = GetComponent<UpgradableStuff>();
  if (isUseUpgradableStuff) {
    subscribedStuff = upgradableStuff;
    if (subscribedStuff) subscribedStuff->onStuffDisplayed.Add(this, &UpgradableCameraSetup::UpgradableStuff_OnStuffDisplayed);
    return;
  }
  if (!iBuildedCallbackOwner_editor) return;
  auto owner = iBuildedCallbackOwner_editor->GetComponent<IBuildedCallbackOwner>();
  if (!owner) return;
  subscribedBuilder = owner.get();
  subscribedBuilderLife = Engine::Ptr<Engine::Object>(dynamic_cast<Engine::Object*>(owner.get()));
  subscribedBuilder->OnBuildComplete().Add(this, &UpgradableCameraSetup::Builder_OnBuild);
  if (isInvokeAfterLoad) subscribedBuilder->OnBuildImmediately().Add(this, &UpgradableCameraSetup::Builder_OnBuild);
}

void UpgradableCameraSetup::OnDestroy() {
  delayedCall.Kill(false);
  if (subscribedStuff) subscribedStuff->onStuffDisplayed.Remove(this, &UpgradableCameraSetup::UpgradableStuff_OnStuffDisplayed);
  if (subscribedBuilder && subscribedBuilderLife) {
    subscribedBuilder->OnBuildComplete().Remove(this, &UpgradableCameraSetup::Builder_OnBuild);
    subscribedBuilder->OnBuildImmediately().Remove(this, &UpgradableCameraSetup::Builder_OnBuild);
  }
  subscribedStuff = nullptr;
  subscribedBuilder = nullptr;
}

void UpgradableCameraSetup::UpgradableStuff_OnStuffDisplayed(bool shown) {
  if (shown) Apply();
}

void UpgradableCameraSetup::Builder_OnBuild(IBuildedCallbackOwner*) { Apply(); }

void UpgradableCameraSetup::Apply() {
  if (!upgradableStuff || !upgradableStuff->CurrentUpgrade() || !upgradableStuff->CurrentSettings()) return;
  auto entry = UpgradableNode<CameraSetup>::GetUpgradableNode(upgrades, upgradableStuff->CurrentUpgrade()->level,
                                                             upgradableStuff->CurrentSettings()->style);
  if (!entry) return;
  delayedCall = Engine::Tweening::DOVirtual::DelayedCall(delay, [entry] {
    for (const CameraSetupNode& node : entry->Cameras)
      if (node.VrCamera) node.VrCamera->lens.orthographicSize = node.OrthoSize;
  });
}

}  // namespace Core
