#pragma once
// Changes the lens size of virtual cameras when the equipment is shown, or when a builder reports
// its build, after a delay.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/ISupportUpgradableStyle.h"
#include "game/Core/Businesses/UpgradableNode.h"
#include "game/Core/Businesses/UpgradeReactionSource.h"

namespace Engine {
class VirtualCamera;
}

namespace Core {

class IBuildedCallbackOwner;
class UpgradableStuff;

class UpgradableCameraSetup : public Engine::Behaviour {
 public:
  struct CameraSetupNode {
    Engine::Ptr<Engine::VirtualCamera> VrCamera;
    float OrthoSize = 9.0f;
  };
  struct CameraSetup : ISupportUpgradableStyle {
    StyleType Style = StyleType::None;
    std::vector<CameraSetupNode> Cameras;
    StyleType StyleKey() const override { return Style; }
  };

  bool isUseUpgradableStuff = true;
  bool isInvokeAfterLoad = false;
  Engine::Ptr<Engine::GameObject> iBuildedCallbackOwner_editor;
  // Its own object's equipment when unset; the level and style of the lookup in both modes.
  Engine::Ptr<UpgradableStuff> upgradableStuff;
  float delay = 0.0f;
  std::vector<UpgradableNode<CameraSetup>> upgrades;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpgradableStuff_OnStuffDisplayed(bool shown);
  void Builder_OnBuild(IBuildedCallbackOwner* owner);
  void Apply();

  UpgradeReactionSource source_;
  Engine::Tweening::Tween delayedCall;
};

}  // namespace Core
