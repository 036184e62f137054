#include "game/Core/Businesses/UpgradableCameraSetup.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core {

void UpgradableCameraSetup::Awake() {
  if (!upgradableStuff) upgradableStuff = GetComponent<UpgradableStuff>();
  source_.ListenAsAuthored(
      isUseUpgradableStuff, upgradableStuff.get(), iBuildedCallbackOwner_editor.get(), isInvokeAfterLoad, this,
      [this](bool shown) { UpgradableStuff_OnStuffDisplayed(shown); },
      [this](IBuildedCallbackOwner* owner) { Builder_OnBuild(owner); });
}

void UpgradableCameraSetup::OnDestroy() {
  delayedCall.Kill(false);
  source_.Stop();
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
